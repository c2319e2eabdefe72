/*
 * Checks the status banner two ways: the function statusBannerMessage, which picks a text from the
 * online flag, the link flag and the screen's scope, and BannerWidget, which draws a chosen
 * message as a coloured strip.
 */
#include "widgets/banner_widget.h"

#include <QtTest>

class TestBannerWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesOneBannerFromTheTwoFlags_data()
    {
        QTest::addColumn<bool>("isOnline");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("expected");
        // The scope enum travels through an int data column and is cast back with
        // BannerScope(scope) in the test body.
        const int both = int(BannerScope::NetworkAndLink);
        const int network = int(BannerScope::NetworkOnly);
        // Offline outranks the link: both offline rows expect the internet message whatever linkUp
        // says, and an empty string means no banner.
        QTest::newRow("offline, link down") << false << false << both << "Internet disconnected";
        QTest::newRow("offline, link up") << false << true << both << "Internet disconnected";
        QTest::newRow("online, link down") << true << false << both << "Orvel Disconnected";
        QTest::newRow("online, link up") << true << true << both << "";
        // A network-only screen ignores the link flag, so online with the link down shows nothing
        // there.
        QTest::newRow("network-only screen, link down") << true << false << network << "";
        QTest::newRow("network-only screen, offline") << false << false << network << "Internet disconnected";
    }
    void choosesOneBannerFromTheTwoFlags()
    {
        QFETCH(bool, isOnline);
        QFETCH(bool, linkUp);
        QFETCH(int, scope);
        QFETCH(QString, expected);
        QCOMPARE(statusBannerMessage(isOnline, linkUp, BannerScope(scope)), expected);
    }

    void bannerIsSixtyHighAndCarriesItsMessage()
    {
        BannerWidget banner(QStringLiteral("Internet disconnected"), Qt::red);
        banner.resize(400, 100);
        // Although resized to 100 pixels, the banner still measures 60, so its height is fixed.
        QCOMPARE(banner.height(), 60);
        QCOMPARE(banner.message(), QStringLiteral("Internet disconnected"));
        const QImage image = banner.grab().toImage();
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::red));
        // The divider under the text is red as well.
        QCOMPARE(QColor(image.pixel(2, image.height() - 1)), QColor(Qt::red));
    }
};

QTEST_MAIN(TestBannerWidget)
#include "tst_banner_widget.moc"
