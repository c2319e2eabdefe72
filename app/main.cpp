#include "main.h"

#include "app_entry.h"
#include "cloud/cloud_store.h"
#include "designsystem/app_theme.h"
#include "controllers/language_controller.h"
#include "initialization_helper.h"
#include "service/database_helper.h"
#include "utils/controller_registrations.h"
#include "utils/utils.h"
#include "logger.h"
#include "logger_manager.h"
#include "platform/display_info.h"
#include "platform/plugin_registry.h"
#include "platform/snack_bar.h"
#include "runtime/app_error.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/check_in_screens/picker_dialogs.h"
#include "view/my_app.h"
#include "view/startup/guarded_zone.h"
#include "view/navigation/navigator.h"
#include "view/startup/platform_details.h"
#include "view/startup/startup_probe.h"
#include "view/startup/window_preparation.h"
#include "widgets/snack_bar.h"
#include "widgets/widget_loading_overlay_presenter.h"
#include "widgets/widget_snack_bar_presenter.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace AppMain {
namespace {

QPointer<MyApp> &rootSlot()
{
    static QPointer<MyApp> root;
    return root;
}

// Proves the SQLite library by opening and closing an in-memory database.
void prepareSqlite()
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open(":memory:", &db);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw AppError(QStringLiteral("SQLite is not usable: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace

MyApp *root()
{
    return rootSlot();
}

int main(QWidget *view)
{
    prepareSqlite();
    installZoneErrorHandler();
    spawn(guardedBody(QPointer<QWidget>(view)));
    return 0;
}

QCoro::Task<> guardedBody(QPointer<QWidget> view)
{
    try {
        co_await body(view);
    } catch (...) {
        reportUncaught(std::current_exception());
        if (view)
            view->setProperty(CORVANE_START_FAILED_PROPERTY, 1);
    }
}

QCoro::Task<> body(QPointer<QWidget> view)
{
    // The UI binding: controllers get their ready hook after the next frame, and the core's
    // snack bars are drawn over the window.
    ControllerRegistry::instance().setNextFrameScheduler([](std::function<void()> hook) { QTimer::singleShot(16, std::move(hook)); });
    SnackBarPresenter::setCurrent(std::make_shared<WidgetSnackBarPresenter>());
    LoadingOverlayPresenter::setCurrent(std::make_shared<WidgetLoadingOverlayPresenter>());
    PickerDialogs::registerAll();
    PlatformDetails::instance();

    // The cloud connection: the host opened the store from the project's options (the
    // Firestore store keeps its offline cache and write queue on); a desk without one stops
    // here, before anything could write to a store that is not there.
    defaultCloudStore();

    setupGetIt();
    InitializationHelper::initializeLogger();

    co_await _initializeApp();

    if (!view)
        throw AppError(QStringLiteral("The engine's view is gone"));
    // The desk's own look (style, palette, font) rather than the desktop's, before the first widget.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        applyAppTheme(*application);
        view->setFont(QApplication::font());
    }
    if (!view->layout()) {
        auto *layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *app = new MyApp(view);
    StartupProbe::arm(app->navigator());
    view->layout()->addWidget(app);
    app->show();
    SnackBar::setRootWindow(app);
    rootSlot() = app;
}

QCoro::Task<> _initializeApp()
{
    // Rows 1 to 6, then the rest; each starts at once and its loads run alongside the steps below.
    registerStartupControllers();
    AppUtils::putAllControllers();
    // The stored language of the current call server, applied before the window opens.
    co_await findController<LanguageController>()->getLocalLang();
    co_await DatabaseHelper().database();

    auto window = PluginRegistry::instance().require<WindowControl>(QLatin1String(WindowControl::pluginName));
    auto displays = PluginRegistry::instance().get<DisplayInfo>(QLatin1String(DisplayInfo::pluginName));
    co_await prepareWindow(*window, displays.get());
}

} // namespace AppMain
