/*
 * Tests the language screen opened over the full application window: a stored language index ticks
 * its row and applies its locale, the nine rows keep a fixed order, tapping a row stores and
 * applies the new language, tapping the ticked row changes nothing, and being offline shows only a
 * banner. Each test builds a fresh cloud registration, database fixture and clock. It also reloads
 * preferences and refills the controller registry before it starts. Cleanup destroys the window
 * first and then puts the shared translations back to en_US, so no test inherits another's
 * language.
 */
#include "app_localiazation/app_translation.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "runtime/controller_registry.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"
#include "support/embedded_cloud_registration.h"
#include "support/virtual_clock.h"
#include "view/language/language_row.h"
#include "view/language/language_screen.h"
#include "view/my_app.h"
#include "view/navigation/navigator.h"
#include "widgets/banner_widget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

// The screen under the real root, so a chosen language reaches the translation service the way
// it does in the program. The splash stays put: its clock never moves.
class TestLanguageScreen : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EmbeddedCloudRegistration> m_cloud;
    std::unique_ptr<DatabaseFixture> m_db;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<MyApp> m_app;

    // Relies on init having registered a LanguageController in the registry.
    LanguageController *languages() { return findController<LanguageController>(); }

    // Builds a new MyApp on every call. It pushes /addProfile first so that a translatable screen
    // lies under the language screen, and returns null if /language does not produce a
    // LanguageScreen.
    LanguageScreen *open()
    {
        m_app = std::make_unique<MyApp>();
        m_app->resize(1150, 750);
        m_app->show();
        m_app->navigator()->pushNamed(QStringLiteral("/addProfile"));
        return qobject_cast<LanguageScreen *>(m_app->navigator()->pushNamed(QStringLiteral("/language")));
    }
    // Looks rows up by the object names languageRow0 to languageRow8 and skips any that are
    // absent. The list can therefore be shorter than nine (empty when offline), and a missing
    // middle row would shift every later index down by one.
    static QList<LanguageRow *> rows(LanguageScreen *screen)
    {
        QList<LanguageRow *> list;
        for (int i = 0; i < 9; ++i)
            if (auto *row = screen->content()->findChild<LanguageRow *>(QStringLiteral("languageRow%1").arg(i)))
                list << row;
        return list;
    }
    // Gives the list index of the first selected row, or -1 when none is selected, so QTRY_COMPARE
    // can poll it until the tick appears.
    static int tickedRow(LanguageScreen *screen)
    {
        const auto list = rows(screen);
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i)->isSelected())
                return i;
        return -1;
    }
    // Every text the screen shows now (its labels and buttons).
    static QStringList shownTexts(Screen *screen)
    {
        QStringList texts;
        for (auto *label : screen->content()->findChildren<QLabel *>())
            texts << label->text();
        for (auto *button : screen->content()->findChildren<QAbstractButton *>())
            texts << button->text();
        return texts;
    }
    // Left-clicks the centre of the row's own rect, in the row's coordinates.
    static void tap(LanguageRow *row) { QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center()); }

private Q_SLOTS:
    void init()
    {
        m_cloud = std::make_unique<EmbeddedCloudRegistration>();
        m_db = std::make_unique<DatabaseFixture>();
        m_clock = std::make_unique<VirtualClock>();
        // Preferences are reloaded and the registry is emptied before the three controllers are
        // registered, so each test starts from only these controllers.
        PreferenceStore::instance().reload();
        ControllerRegistry::instance().reset();
        putController(std::make_unique<LanguageController>(), true);
        putController(std::make_unique<ConnectivityController>(), true);
        putController(std::make_unique<ProfileController>(), true);
    }
    void cleanup()
    {
        // The window goes first so its screens are gone before their controllers are removed.
        // qWait then processes events, which includes deferred deletions.
        m_app.reset();
        QTest::qWait(20);
        ControllerRegistry::instance().reset();
        // Choosing a language changes the process-wide Translations singleton, and resetting the
        // registry does not undo that.
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("en_US")));
        m_clock.reset();
        m_db.reset();
        m_cloud.reset();
    }

    void openingTicksTheStoredLanguage()
    {
        // Stores index 4 under the key passed as QString(), the same key the later reads use.
        runTask(m_db->db.insertLanguageIndex(4, QString()));
        LanguageScreen *screen = open();
        QVERIFY(screen);
        // QTRY_COMPARE polls, so the stored index may reach the controller after open() has
        // returned.
        QTRY_COMPARE(languages()->languageIndex.value(), 4);
        QTRY_COMPARE(tickedRow(screen), 4);
        QCOMPARE(rows(screen).at(4)->name(), QStringLiteral("German"));
        // Opening applies the stored language again.
        QCOMPARE(Translations::instance().locale()->language, QStringLiteral("de_DE"));
    }

    void rowsInTheirFixedOrder()
    {
        LanguageScreen *screen = open();
        QTRY_COMPARE(rows(screen).size(), 9);
        QStringList names;
        for (auto *row : rows(screen))
            names << row->name();
        // The order is fixed and not alphabetical: English comes first, then the rest run Dutch to
        // Spanish, which puts German at index 4 and Czech at index 3.
        QCOMPARE(names, (QStringList{"English", "Dutch", "French", "Czech", "German", "Hungarian", "Italian", "Polish", "Spanish"}));
        // With nothing stored, index 0 (English) is ticked.
        QTRY_COMPARE(tickedRow(screen), 0);
    }

    void choosingCzechAppliesItAndRebuildsEveryText()
    {
        LanguageScreen *screen = open();
        QTRY_COMPARE(tickedRow(screen), 0);
        // This is the screen that open() pushed beneath the language screen, found by its object
        // name.
        Screen *profile = m_app->navigator()->findChild<Screen *>(QStringLiteral("AddProfileScreen"));
        QVERIFY(profile);
        // Records the English-state text before the switch, so the later check for the Czech text
        // shows that the screen below was rebuilt.
        QVERIFY(shownTexts(profile).join('|').contains(QStringLiteral("profileName")));

        tap(rows(screen).at(3));
        QTRY_COMPARE(tickedRow(screen), 3);
        QCOMPARE(languages()->languageIndex.value(), 3);
        QCOMPARE(Translations::instance().locale()->language, QStringLiteral("cs_CZ"));
        // The screen below is rebuilt in Czech; the language names stay English.
        QTRY_VERIFY(shownTexts(profile).join('|').contains(QStringLiteral("název profilu")));
        QCOMPARE(rows(screen).at(3)->name(), QStringLiteral("Czech"));
        // Choosing a row does not pop the language screen.
        QCOMPARE(m_app->navigator()->top(), screen);
        // Stored for the current call server, so the next start comes up in Czech.
        QCOMPARE(runTask(m_db->db.getLanguageIndex(QString())), std::optional<qint64>(3));
    }

    void tappingTheTickedRowKeepsTheLanguage()
    {
        runTask(m_db->db.insertLanguageIndex(2, QString()));
        LanguageScreen *screen = open();
        QTRY_COMPARE(tickedRow(screen), 2);
        tap(rows(screen).at(2));
        // QTRY_COMPARE would pass at once, so this wait gives any reaction to the tap time to run
        // before checking that nothing changed.
        QTest::qWait(50);
        QTRY_COMPARE(tickedRow(screen), 2);
        // Index 2 is French, whose locale code here is "fr" and not a language_COUNTRY pair.
        QCOMPARE(Translations::instance().locale()->language, QStringLiteral("fr"));
        QCOMPARE(runTask(m_db->db.getLanguageIndex(QString())), std::optional<qint64>(2));
    }

    void offlineShowsOnlyTheBanner()
    {
        // Goes offline before open(), because the screen reads the flag only when it builds its
        // body.
        findController<ConnectivityController>()->isOnline.set(false);
        LanguageScreen *screen = open();
        QTest::qWait(20);
        QVERIFY(rows(screen).isEmpty());
        auto *banner = screen->content()->findChild<BannerWidget *>();
        QVERIFY(banner);
        QCOMPARE(banner->message(), QStringLiteral("Internet disconnected"));
        // The flag is read when the body is built, not watched.
        findController<ConnectivityController>()->isOnline.set(true);
        QVERIFY(rows(screen).isEmpty());
        // Rebuilding reads the flag again, now true, and so builds all nine rows.
        screen->rebuild();
        QCOMPARE(rows(screen).size(), 9);
    }
};

QTEST_MAIN(TestLanguageScreen)
#include "tst_language_screen.moc"
