/*
 * Runs the splash screen under a virtual clock: it turns for turnMs, holds for holdMs, then
 * replaces itself with the home screen. It also reports its first frame only once and draws its
 * logo on white. init and cleanup give each test a fresh DeskEnvironment.
 */
#include "support/virtual_clock.h"
#include "view/app_routes.h"
#include "view/desk_environment.h"
#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"
#include "view/splash/splash_screen.h"

#include <QtTest>

class TestSplashScreen : public QObject {
    Q_OBJECT
    // The home screen's room-status page looks up the start-up controllers and stores it uses.
    std::optional<DeskEnvironment> m_desk;
private Q_SLOTS:
    void init() { m_desk.emplace(); }
    void cleanup() { m_desk.reset(); }

    void turnsHoldsThenHandsOverToHome()
    {
        VirtualClock clock;
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        nav.resize(1150, 750);
        auto *splash = new SplashScreen;
        nav.push(splash);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));

        clock.advance(Millis(SplashScreen::turnMs));
        QCOMPARE(splash->turn(), 1.0);
        // One millisecond short of holdMs after the turn, the splash is still on top. The next
        // millisecond hands over, so the switch falls exactly at turnMs + holdMs.
        clock.advance(Millis(SplashScreen::holdMs - 1));
        QCOMPARE(nav.top(), splash);
        clock.advance(Millis(1));
        QVERIFY(qobject_cast<HomeScreen *>(nav.top()));
        // A depth of 1 shows that the home screen replaced the splash rather than being pushed
        // above it.
        QCOMPARE(nav.depth(), 1);

        // Back on the home screen does not bring the splash back.
        QVERIFY(!nav.maybePop());
        QVERIFY(qobject_cast<HomeScreen *>(nav.top()));
        QCOMPARE(nav.stackNames().size(), 1);
    }

    void firstFrameIsReportedOnce()
    {
        VirtualClock clock;
        int frames = 0;
        SplashScreen::setFirstFrameObserver([&] { ++frames; });
        SplashScreen splash;
        splash.resize(400, 400);
        splash.grab();
        splash.grab();
        QCOMPARE(frames, 1);
    }

    void logoIsCentredOnWhite()
    {
        VirtualClock clock;
        SplashScreen splash;
        splash.resize(500, 400);
        const QImage image = splash.grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        // Checks either the centre or 30 pixels above it, so either part of the logo is enough.
        QVERIFY(image.pixelColor(250, 200) != QColor(Qt::white) || image.pixelColor(250, 170) != QColor(Qt::white));
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splash_screen.moc"
