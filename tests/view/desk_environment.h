#pragma once

// What the desk's screens expect around them, for screen tests: a fresh data folder that is
// also the working directory (local database, preferences), the current call-server address,
// the embedded cloud store, the start-up controllers with the watcher, the record sender and the
// room list, a quiet log sink, and the program's snack bars (remembered) and loading overlay.

#include <QPointer>
#include <QWidget>

#include "cloud/cloud_store.h"
#include "cloud/embedded_cloud_store.h"
#include "controllers/connectivity_controller.h"
#include "controllers/socket_controller.h"
#include "controllers/status_controller.h"
#include "platform/loading_overlay_presenter.h"
#include "platform/plugin_registry.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "socket_managers.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"
#include "utils/controller_registrations.h"
#include "utils/utils.h"
#include "widgets/snack_bar.h"
#include "widgets/widget_loading_overlay_presenter.h"
#include "widgets/widget_snack_bar_presenter.h"

#include <QDir>

#include <memory>

// Draws snack bars as the program does and remembers their messages.
class RecordingWidgetSnackBars : public WidgetSnackBarPresenter {
public:
    QStringList shown;
    // The window each message was shown in.
    QList<QPointer<QWidget>> windows;
    void showSnackBar(QObject *context, const QString &message) override
    {
        shown << message;
        auto *widget = qobject_cast<QWidget *>(context);
        windows << QPointer<QWidget>(widget ? widget->window() : nullptr);
        WidgetSnackBarPresenter::showSnackBar(context, message);
    }
};

class DeskEnvironment {
public:
    // An empty `address` leaves the desk without a current call server.
    explicit DeskEnvironment(const QString &address = QStringLiteral("127.0.0.1"))
        : m_address(address), m_previousDir(QDir::currentPath())
    {
        QDir::setCurrent(m_data.path());
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        PreferenceStore::instance().reload();
        if (address.isEmpty())
            PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        else
            PreferenceStore::instance().setString(PreferenceKeys::ipAddress, address);
        runTask(DatabaseHelper().database());
        cloud = std::make_shared<EmbeddedCloudStore>(m_data.path() + QStringLiteral("/cloud.sqlite"));
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, cloud);
        registerStartupControllers();
        AppUtils::putAllControllers();
        putController(std::make_unique<ConnectivityController>(), true);
        putController(std::make_unique<SocketController>(), true);
        putController(std::make_unique<StatusController>(), true);
        SnackBarPresenter::setCurrent(m_snackBars);
        LoadingOverlayPresenter::setCurrent(std::make_shared<WidgetLoadingOverlayPresenter>());
    }

    ~DeskEnvironment()
    {
        SnackBarPresenter::setCurrent(nullptr);
        LoadingOverlayPresenter::setCurrent(nullptr);
        SnackBar::setRootWindow(nullptr);
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        PluginRegistry::instance().remove(kCloudStorePlugin);
        runTask(DatabaseHelper().deleteDatabaseFile());
        QDir::setCurrent(m_previousDir);
    }

    DeskEnvironment(const DeskEnvironment &) = delete;
    DeskEnvironment &operator=(const DeskEnvironment &) = delete;

    QString address() const { return m_address; }
    QString dataPath() const { return m_data.path(); }
    // The messages of the snack bars shown so far (they may be gone already).
    QStringList snackBars() const { return m_snackBars->shown; }
    QList<QPointer<QWidget>> snackBarWindows() const { return m_snackBars->windows; }

    std::shared_ptr<EmbeddedCloudStore> cloud;
    LogCapture log;

private:
    TempDataDir m_data;
    QString m_address;
    QString m_previousDir;
    std::shared_ptr<RecordingWidgetSnackBars> m_snackBars = std::make_shared<RecordingWidgetSnackBars>();
};
