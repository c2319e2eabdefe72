/*
 * Checks that QrCode sizes its symbol by text length, draws the three corner finder patterns,
 * encodes different texts into different modules, and gives a size-0 symbol for empty or oversized
 * text. finderAt compares one 7 x 7 square module by module against the ring pattern.
 */
#include "pdf/qr_code.h"

#include <QtTest>

#include <algorithm>

namespace {
// The 7 x 7 finder pattern: a dark ring, a light ring and a dark 3 x 3 core.
bool finderAt(const QrCode &code, int left, int top)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // Distance to the square's nearest edge: 0 is the outer ring, 1 the light ring, 2 and
            // 3 the core; for x = 1, y = 3 it is min(1, 3, 5, 3) = 1, so that module must be
            // light.
            const int ring = std::min({x, y, 6 - x, 6 - y});
            if (code.isDark(left + x, top + y) != (ring != 1))
                return false;
        }
    return true;
}
} // namespace

class TestQrCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void symbolSizeGrowsWithTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("invoice number") << QStringLiteral("2026-0001") << 21;
        QTest::newRow("longer text") << QString(40, QLatin1Char('x')) << 29;
    }
    void symbolSizeGrowsWithTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        const QrCode code(text);
        QCOMPARE(code.size(), size);
        QVERIFY(finderAt(code, 0, 0));
        // The other two finders start 7 modules before the far edge: for size 21 at 14, covering
        // 14 to 20.
        QVERIFY(finderAt(code, size - 7, 0));
        QVERIFY(finderAt(code, 0, size - 7));
    }

    void differentTextsGiveDifferentSymbols()
    {
        const QrCode first(QStringLiteral("2026-0001"));
        const QrCode second(QStringLiteral("2026-0002"));
        // Equal sizes let the loops compare module by module; they stop at the first difference.
        QCOMPARE(first.size(), second.size());
        bool differs = false;
        for (int y = 0; y < first.size() && !differs; ++y)
            for (int x = 0; x < first.size() && !differs; ++x)
                differs = first.isDark(x, y) != second.isDark(x, y);
        QVERIFY(differs);
    }

    // Nothing to encode, or more than a symbol holds: an empty symbol, no crash.
    void unencodableTextGivesNoSymbol_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << QString(5000, QLatin1Char('x'));
    }
    void unencodableTextGivesNoSymbol()
    {
        QFETCH(QString, text);
        QCOMPARE(QrCode(text).size(), 0);
    }
};

QTEST_MAIN(TestQrCode)
#include "tst_qr_code.moc"
