// The About page: its English texts in every language, and the link to the web site, which
// opens the configured address or fails with "Could not launch <address>".
#include "view/about/about_us_screen.h"

#include "app_localiazation/app_translation.h"
#include "support/fake_url_opener.h"
#include "utils/app_links.h"
#include "view/front_desk_fixture.h"
#include "view/startup/guarded_zone.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {
// Pushes the About route, shows the navigator and waits for the window to be exposed, so clicks
// and grabs act on a painted widget. qobject_cast yields null if the route is not an
// AboutUsScreen, which callers check.
AboutUsScreen *open(FrontDeskFixture &desk)
{
    auto *screen = qobject_cast<AboutUsScreen *>(desk.navigator->pushNamed(QStringLiteral("/aboutUs")));
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    return screen;
}

// Errors that escape a tap go where the running desk sends them: the log.
struct ZoneHandler {
    // The constructor installs the zone handler, and the destructor resets the last-resort handler
    // to empty, so the next test does not inherit it.
    ZoneHandler() { installZoneErrorHandler(); }
    ~ZoneHandler() { setLastResortHandler({}); }
};

struct Opener {
    // The fake is shared between the registry and the test, which reads what it was asked to open.
    std::shared_ptr<FakeUrlOpener> fake = std::make_shared<FakeUrlOpener>();
    // Registered under the URL opener plugin name for this object's lifetime and removed again in
    // the destructor, so no opener stays registered after a test.
    Opener() { PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), fake); }
    ~Opener() { PluginRegistry::instance().remove(QString::fromLatin1(UrlOpener::pluginName)); }
};
} // namespace

class TestAboutUsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Unset before and after each test, so an address set by one data row cannot leak into the
    // built-in address case.
    void init() { qunsetenv("CORVANE_WEBSITE_URL"); }
    void cleanup() { qunsetenv("CORVANE_WEBSITE_URL"); }

    void textsStayEnglishInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("English") << "en" << "US";
        QTest::newRow("German") << "de" << "DE";
        QTest::newRow("Polish") << "pl" << "PL";
    }
    void textsStayEnglishInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        FrontDeskFixture desk;
        // The locale is set before the screen opens, so the texts are built under that language.
        // It is reset right after reading them, so a failing compare does not leave it changed.
        Translations::instance().setLocale(UiLocale{language, country});
        AboutUsScreen *screen = open(desk);
        QVERIFY(screen);
        const QStringList texts = screen->texts();
        Translations::instance().setLocale(std::nullopt);
        // The screen has 19 texts in all, and the last one is the link's own text.
        QCOMPARE(texts.size(), 19);
        QCOMPARE(texts.first(), QStringLiteral("About Our Corvane Desk"));
        QCOMPARE(texts.at(2), QStringLiteral("Key Features"));
        QCOMPARE(texts.at(3), QStringLiteral("\u2022 Room Status Codes: Easily report the condition of rooms."));
        QCOMPARE(texts.at(9), QStringLiteral("Infrastructure Highlights"));
        QCOMPARE(texts.at(13), QStringLiteral("Why Choose Us?"));
        QCOMPARE(texts.at(17), QStringLiteral("For more information, "));
        QCOMPARE(texts.last(), screen->link()->text());
    }

    void theBarIsPlainWhiteWithBlackIcons()
    {
        FrontDeskFixture desk;
        // Another route is pushed first, so the About page is not the bottom route and shows a
        // back button.
        desk.navigator->pushNamed(QStringLiteral("/status_screen"));
        AboutUsScreen *screen = open(desk);
        QVERIFY(screen);
        auto *bar = screen->findChild<QWidget *>(QStringLiteral("appBar"));
        QVERIFY(bar);
        const QImage shot = bar->grab().toImage();
        // The pixel is sampled 4 px in from the right edge at mid-height, where the bar's own
        // background shows.
        QCOMPARE(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)), QColor(Qt::white));
        auto *back = bar->findChild<QToolButton *>(QStringLiteral("backButton"));
        QVERIFY(back);
        QCOMPARE(back->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }

    void aTapOnTheLinkOpensTheWebSite_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::newRow("built-in address") << "" << "https://www.corvane.com";
        QTest::newRow("the hotel's setting") << "https://desk.example-hotel.com/about" << "https://desk.example-hotel.com/about";
    }
    void aTapOnTheLinkOpensTheWebSite()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        // An empty configured value leaves the variable unset (init cleared it), so the built-in
        // address is expected.
        if (!configured.isEmpty())
            qputenv("CORVANE_WEBSITE_URL", configured.toUtf8());
        FrontDeskFixture desk;
        Opener opener;
        AboutUsScreen *screen = open(desk);
        QVERIFY(screen);
        QTest::mouseClick(screen->link(), Qt::LeftButton);
        // QTRY waits because the click starts asynchronous work. The fake must have been asked
        // about, and then opened, exactly one address.
        QTRY_COMPARE(opener.fake->opened, QList<QUrl>{QUrl(expected)});
        QCOMPARE(opener.fake->asked, QList<QUrl>{QUrl(expected)});
    }

    void withoutABrowserTheTapFailsAndOpensNothing_data()
    {
        QTest::addColumn<bool>("openable");
        QTest::addColumn<bool>("registered");
        // Three ways to fail: the fake says it cannot open the address, it can open it but the
        // open fails, or no opener is registered. Each must give the same error.
        QTest::newRow("nothing can open web addresses") << false << true;
        QTest::newRow("the system refuses to open it") << true << true;
        QTest::newRow("no URL opener at all") << false << false;
    }
    void withoutABrowserTheTapFailsAndOpensNothing()
    {
        QFETCH(bool, openable);
        QFETCH(bool, registered);
        FrontDeskFixture desk;
        ZoneHandler zone;
        std::optional<Opener> opener;
        if (registered) {
            opener.emplace();
            opener->fake->openable = openable;
            // Opening fails in both registered rows, so the "refuses" row gets past the openable
            // check and fails at the open itself.
            opener->fake->opensSucceed = false;
        }
        AboutUsScreen *screen = open(desk);
        QVERIFY(screen);
        try {
            // Calling openWebsite directly hands the AppError to the test; QFAIL is reached only
            // if nothing is thrown.
            runTask(screen->openWebsite());
            QFAIL("the tap should fail");
        } catch (const AppError &e) {
            // The built-in address appears because init cleared the configured one.
            QCOMPARE(e.message(), QStringLiteral("Could not launch https://www.corvane.com"));
        }
        // No failing case may record an opened address.
        if (opener)
            QVERIFY(opener->fake->opened.isEmpty());
        // A real tap hands the failure to the last-resort handler, which logs it.
        QTest::mouseClick(screen->link(), Qt::LeftButton);
        // QTRY waits for the asynchronous tap to reach the log. The route check then shows that
        // the failure does not navigate away.
        QTRY_VERIFY(desk.log.contains(QStringLiteral("Could not launch https://www.corvane.com")));
        QCOMPARE(desk.topRoute(), QStringLiteral("/aboutUs"));
    }
};

QTEST_MAIN(TestAboutUsScreen)
#include "tst_about_us_screen.moc"
