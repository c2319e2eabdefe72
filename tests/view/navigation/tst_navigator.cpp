/*
 * Tests the route table and the Navigator that opens it: each of the twenty routes opens its
 * expected screen with the arguments it was given, names are unique and in a fixed order, back
 * navigation stops at the last screen, and an unknown route opens nothing. It also checks that a
 * controller registered while a screen is on top leaves with that screen, and that no route falls
 * back to a placeholder. The temporary data directory and log capture live as long as the test
 * object. A new DeskEnvironment is built for each test, and a ProfileController is registered
 * after it.
 */
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "runtime/controller_registry.h"
#include "support/log_capture.h"
#include "support/temp_data_dir.h"
#include "view/app_routes.h"
#include "view/desk_environment.h"
#include "view/navigation/navigator.h"
#include "view/navigation/placeholder_screen.h"

#include <QLabel>
#include <QtTest>

namespace {
// The screen a route shows: its class, or for a stand-in the screen it stands in for.
QString shownScreen(Screen *screen)
{
    // A placeholder reports the name of the screen it replaces. Any other screen is compared by
    // its metaobject class name, so the expected column holds class names.
    if (auto *placeholder = qobject_cast<PlaceholderScreen *>(screen))
        return placeholder->screenName();
    return QString::fromLatin1(screen->metaObject()->className());
}

// Has no members of its own. It exists only so the registry can be asked whether this exact type
// is still registered.
class ProbeController : public Controller {
    Q_OBJECT
};
} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
    TempDataDir m_data;
    LogCapture m_log;
    // Held in an optional so init can emplace a fresh environment and cleanup can reset it around
    // every test.
    std::optional<DeskEnvironment> m_desk;
private Q_SLOTS:
    void init()
    {
        // The screens look up the start-up controllers and stores they use.
        m_desk.emplace();
        putController(std::make_unique<ProfileController>(), true);
    }
    void cleanup() { m_desk.reset(); }

    void eachRouteOpensItsScreen_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screen");
        // Several routes expect the same class: both checkout routes expect
        // CheckOutOccupiedScreen, and three wake-up routes expect WakeUpScreen.
        QTest::newRow("1") << "/checkin_vacant_screen" << "CheckInVacantScreen";
        QTest::newRow("2") << "/checkin_occupant_screen" << "CheckInOccupiedScreen";
        QTest::newRow("3") << "/checkout_vacant_screen" << "CheckOutOccupiedScreen";
        QTest::newRow("4") << "/checkout_occupant_screen" << "CheckOutOccupiedScreen";
        QTest::newRow("5") << "/status_screen" << "RoomStatusScreen";
        QTest::newRow("6") << "/wakeup_screen" << "WakeUpScreen";
        QTest::newRow("7") << "/language" << "LanguageScreen";
        QTest::newRow("8") << "/editCheckOut" << "EditCheckOutOccupiedScreen";
        QTest::newRow("9") << "/checkIn" << "CheckInScreen";
        QTest::newRow("10") << "/checkOut" << "CheckOutScreen";
        QTest::newRow("11") << "/wakeUpForm" << "WakeUpScreen";
        QTest::newRow("12") << "/wakeupList" << "WakeUpScreen";
        QTest::newRow("13") << "/roomRange" << "RoomRangeScreen";
        QTest::newRow("14") << "/addProfile" << "AddProfileScreen";
        QTest::newRow("15") << "/searchProfile" << "SearchScreen";
        QTest::newRow("16") << "/nameOrder" << "NamePatternScreen";
        QTest::newRow("17") << "/mandatory" << "MandatoryFieldsScreen";
        QTest::newRow("18") << "/pdfForm" << "PdfFormScreen";
        QTest::newRow("19") << "/aboutUs" << "AboutUsScreen";
        QTest::newRow("20") << "/invoice" << "InvoiceInformation";
    }
    void eachRouteOpensItsScreen()
    {
        QFETCH(QString, route);
        QFETCH(QString, screen);
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        nav.resize(1150, 750);
        nav.show();
        // Every route gets roomNumber "101", and the argument is read back from the opened screen
        // to show that arguments reach it.
        Screen *opened = nav.pushNamed(route, {{QStringLiteral("roomNumber"), QStringLiteral("101")}});
        QVERIFY(opened);
        QCOMPARE(shownScreen(opened), screen);
        QCOMPARE(nav.top(), opened);
        QCOMPARE(opened->routeName(), route);
        QCOMPARE(opened->arguments().value(QStringLiteral("roomNumber")).toString(), QStringLiteral("101"));
        // This holds only because the navigator itself was shown before the push.
        QVERIFY(opened->isVisible());
    }

    void routeTableHasTwentyNamesInOrder()
    {
        QStringList names;
        for (const auto &route : AppRoutes::appRoutes())
            names << route.name;
        QCOMPARE(names.size(), 20);
        QCOMPARE(names.first(), QStringLiteral("/checkin_vacant_screen"));
        QCOMPARE(names.last(), QStringLiteral("/invoice"));
        // A set with as many entries as the list, 20, means no route name repeats.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 20);
    }

    void backReturnsToThePreviousScreenAndStopsAtTheLast()
    {
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        nav.show();
        Screen *first = nav.pushNamed(QStringLiteral("/aboutUs"));
        nav.pushNamed(QStringLiteral("/invoice"));
        QCOMPARE(nav.depth(), 2);
        QVERIFY(nav.maybePop());
        QCOMPARE(nav.top(), first);
        // maybePop refuses to remove the last screen and returns false, so the depth stays at 1.
        QVERIFY(!nav.maybePop());
        QCOMPARE(nav.depth(), 1);
    }

    void unknownRouteOpensNothing()
    {
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        // An unknown name yields null and pushes nothing, so the stack stays empty.
        QVERIFY(!nav.pushNamed(QStringLiteral("/nowhere")));
        QCOMPARE(nav.depth(), 0);
    }

    void controllerRegisteredUnderAScreenGoesWithIt()
    {
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        nav.show();
        nav.pushNamed(QStringLiteral("/aboutUs"));
        nav.pushNamed(QStringLiteral("/searchProfile"));
        // Registered without the true flag that init uses, while /searchProfile is on top. The
        // test expects it to be removed when that screen is popped.
        putController(std::make_unique<ProbeController>());
        QVERIFY(ControllerRegistry::instance().isRegistered<ProbeController>());
        nav.maybePop();
        QVERIFY(!ControllerRegistry::instance().isRegistered<ProbeController>());
    }

    void noRouteShowsAStandIn()
    {
        Navigator nav;
        nav.setRoutes(AppRoutes::appRoutes());
        nav.show();
        // All twenty routes are stacked on one navigator, each with the roomNumber argument that
        // some screens read.
        for (const auto &route : AppRoutes::appRoutes()) {
            Screen *screen = nav.pushNamed(route.name, {{QStringLiteral("roomNumber"), QStringLiteral("101")}});
            QVERIFY2(screen && !qobject_cast<PlaceholderScreen *>(screen), qPrintable(route.name));
            // Checks for the placeholder's text label by its object name as well as checking the
            // screen's type.
            QVERIFY(!screen->findChild<QLabel *>(QStringLiteral("placeholderText")));
        }
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
