/*
 * Runs the desk's start-up once, with fake window, display and connectivity plugins and a language
 * index already stored, then checks what it left behind. The checks are that the stored language
 * is applied before the window gets ready, the order of the window calls, the registered
 * controllers, the pickers and overlay, the splash as first screen, and the theme. The window fake
 * keeps each call it receives in `calls`, and the tests read that list in order. All tests share
 * the start-up done in initTestCase and only read its state.
 */
#include "app_localiazation/app_translation.h"
#include "controllers/check_controllers/edit_check_in_controller.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "controllers/socket_controller.h"
#include "main.h"
#include "platform/connectivity.h"
#include "platform/plugin_registry.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "support/embedded_cloud_registration.h"
#include "support/fake_connectivity.h"
#include "support/fake_display_info.h"
#include "support/fake_window_control.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"
#include "view/check_in_screens/picker_dialogs.h"
#include "view/my_app.h"
#include "view/navigation/navigator.h"
#include "view/splash/splash_screen.h"
#include "widgets/widget_loading_overlay_presenter.h"

#include <QApplication>
#include <QtTest>

namespace {
// Notes which language was in use when the window was first asked to get ready.
class LanguageAtWindow : public FakeWindowControl {
public:
    // Empty until the window is asked to get ready; the test expects 3.
    std::optional<int> indexAtReady;
    QCoro::Task<> waitUntilReadyToShow() override
    {
        // Read before awaiting the base, so it records the language at the moment the window is
        // asked.
        indexAtReady = findController<LanguageController>()->languageIndex.value();
        co_await FakeWindowControl::waitUntilReadyToShow();
    }
};
} // namespace

// The whole start-up, once, in a fresh data folder whose local store holds Czech for the
// desk's (empty) call-server address.
class TestMain : public QObject {
    Q_OBJECT
    TempDataDir m_data;
    EmbeddedCloudRegistration m_cloud;
    // Kept as a member so the tests can read its calls after it has been handed to the registry.
    std::shared_ptr<LanguageAtWindow> m_window = std::make_shared<LanguageAtWindow>();
    QWidget m_view;

private Q_SLOTS:
    void initTestCase()
    {
        // Stored before any plugin is registered and before AppMain::main runs, so the start-up
        // finds it.
        runTask(DatabaseHelper().insertLanguageIndex(3, QString()));
        auto &plugins = PluginRegistry::instance();
        plugins.add<WindowControl>(QLatin1String(WindowControl::pluginName), m_window);
        plugins.add<DisplayInfo>(QLatin1String(DisplayInfo::pluginName), std::make_shared<FakeDisplayInfo>());
        plugins.add<NetworkConnectivity>(QString::fromLatin1(kNetworkConnectivityPlugin), std::make_shared<FakeConnectivity>());
        m_view.resize(1150, 750);
        m_view.show();
        // main must return 0; the root may come later, so it is polled for up to 10 s.
        QCOMPARE(AppMain::main(&m_view), 0);
        QTRY_VERIFY_WITH_TIMEOUT(AppMain::root(), 10000);
    }

    void storedLanguageIsAppliedBeforeTheWindowOpens()
    {
        // Index 3 must already be active when the window is asked to get ready, and it corresponds
        // to cs_CZ.
        QCOMPARE(m_window->indexAtReady, std::optional<int>(3));
        QCOMPARE(findController<LanguageController>()->activeLocale.value(), QStringLiteral("cs_CZ"));
        // The root starts in the split form of the same language.
        QCOMPARE(Translations::instance().locale(), std::optional<UiLocale>(UiLocale{QStringLiteral("cs"), QStringLiteral("CZ")}));
        // A translated key proves the Czech texts are loaded, not just the locale set.
        QCOMPARE(trKey(QStringLiteral("Language")), QString::fromUtf8("jazyky"));
    }

    void windowIsPreparedThenShownAndFocused()
    {
        const QStringList &calls = m_window->calls;
        // If "show" were missing its index would be -1 and the next check would fail; a missing
        // "focus" fails the one after in the same way.
        QVERIFY(calls.contains(QStringLiteral("setTitle Tessavane")));
        const qsizetype shown = calls.indexOf(QStringLiteral("show"));
        QVERIFY(shown > calls.indexOf(QStringLiteral("setTitle Tessavane")));
        QVERIFY(calls.indexOf(QStringLiteral("focus")) > shown);
        // The aspect ratio must be the very last call, after show and focus.
        QCOMPARE(calls.last(), QStringLiteral("setAspectRatio 0.4666666666666667"));
    }

    void everyStartUpControllerIsRegistered()
    {
        auto &registry = ControllerRegistry::instance();
        QVERIFY(registry.isRegistered<ConnectivityController>());
        QVERIFY(registry.isRegistered<SocketController>());
        QVERIFY(registry.isRegistered<ProfileController>());
        QVERIFY(registry.isRegistered<EditCheckInController>());
    }

    // The forms reach their pickers, and the longer writes their overlay, through the platform.
    void pickersAndOverlayAreTheWindowsOwn()
    {
        // dynamic_cast gives null, and the check fails, when any other picker or presenter is
        // installed.
        QVERIFY(dynamic_cast<DialogTimePicker *>(Pickers::timePicker().get()));
        QVERIFY(dynamic_cast<DialogDatePicker *>(Pickers::datePicker().get()));
        QVERIFY(dynamic_cast<WidgetLoadingOverlayPresenter *>(LoadingOverlayPresenter::current()));
    }

    void rootShowsTheSplashFirst()
    {
        Navigator *nav = AppMain::root()->navigator();
        QVERIFY(nav);
        // The splash must still be the only screen, since these checks run right after the root
        // appears.
        QCOMPARE(nav->depth(), 1);
        QVERIFY(qobject_cast<SplashScreen *>(nav->top()));
    }

    void theDesksOwnLookIsApplied()
    {
        QVERIFY(AppMain::root());
        // The theme sets the palette's highlight and window colours and the Roboto font on the
        // view.
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(0x21, 0x96, 0xF3));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(m_view.font().family(), QStringLiteral("Roboto"));
    }
};

// QTEST_MAIN builds the QApplication that the widgets need and runs the slots in order.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
