#include "designsystem/assets.h"

#include "support/log_capture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
bool flagSetInstalled()
{
    return QFileInfo::exists(Assets::path(QStringLiteral("assets/flags/1x1/de.svg")));
}

// Counts the pixels of `picture` that are drawn at all, and those that are dark (text).
struct Ink {
    int drawn = 0;
    int dark = 0;
};
Ink inkOf(const QPixmap &pixmap)
{
    const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 128) {
                ++ink.drawn;
                if (qGray(pixel) < 110)
                    ++ink.dark;
            }
        }
    return ink;
}
} // namespace

class TestAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regionsWithoutAPictureGetTheirCodeQuietly_data()
    {
        QTest::addColumn<QString>("isoCode");
        QTest::newRow("Ascension") << QStringLiteral("AC");
        QTest::newRow("Tristan da Cunha") << QStringLiteral("TA");
        QTest::newRow("Kosovo") << QStringLiteral("XK");
    }
    // The phone field's country button shows a readable code on a neutral disc, and a normal
    // start writes no warning for it.
    void regionsWithoutAPictureGetTheirCodeQuietly()
    {
        QFETCH(QString, isoCode);
        if (!flagSetInstalled())
            QSKIP("the flag set is not in the data folder");
        LogCapture log;
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QPixmap round = Assets::roundFlag(isoCode, 32);
        QCOMPARE(round.size(), QSize(32, 32));
        const Ink ink = inkOf(round);
        QVERIFY2(ink.drawn > 32 * 32 / 2, "no disc");
        QVERIFY2(ink.dark > 10, "no code on the disc");
        QVERIFY(!round.isNull());
        QCOMPARE(Assets::flag(isoCode, QSize(40, 30)).size(), QSize(40, 30));
        QVERIFY(log.texts(LogLevel::Warning).isEmpty());
    }

    // The three codes are told apart.
    void standInsShowTheirCode()
    {
        const QImage ac = Assets::roundFlag(QStringLiteral("AC"), 24).toImage();
        const QImage xk = Assets::roundFlag(QStringLiteral("XK"), 24).toImage();
        QVERIFY(ac != xk);
    }

    void countriesWithAPictureGetIt()
    {
        if (!flagSetInstalled())
            QSKIP("the flag set is not in the data folder");
        const QImage german = Assets::roundFlag(QStringLiteral("DE"), 32).toImage();
        // Black, red and gold bands: the middle of the top band is black.
        QVERIFY(qGray(german.pixel(16, 4)) < 40);
        QVERIFY(qRed(german.pixel(16, 16)) > 180 && qGreen(german.pixel(16, 16)) < 80);
    }

    // A data folder without flags is a broken installation: that is told, once.
    void aMissingFlagSetIsToldOnce()
    {
        QTemporaryDir empty;
        qputenv("CORVANE_ASSETS_DIR", empty.path().toUtf8());
        LogCapture log;
        QVERIFY(!Assets::roundFlag(QStringLiteral("FR"), 20).isNull());
        QVERIFY(!Assets::roundFlag(QStringLiteral("IT"), 20).isNull());
        QVERIFY(!Assets::flag(QStringLiteral("IT"), QSize(40, 30)).isNull());
        qunsetenv("CORVANE_ASSETS_DIR");
        const QStringList warnings = log.texts(LogLevel::Warning);
        QCOMPARE(warnings.filter(QStringLiteral("1x1")).size(), 1);
        QVERIFY2(warnings.first().startsWith(QStringLiteral("Flag assets missing")), qPrintable(warnings.join('\n')));
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
