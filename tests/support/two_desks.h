#pragma once

#include "cloud/cloud_store.h"
#include "controllers/connectivity_controller.h"
#include "controllers/status_controller.h"
#include "platform/loading_overlay_presenter.h"
#include "platform/plugin_registry.h"
#include "platform/snack_bar.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/holding_cloud_store.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Two front desks of one hotel in one test program: each its own data folder (so its own
// local database and preferences) and its own cloud store client, which may share one store
// (the embedded one) or talk to one server (the emulator). One desk is active at a time: the
// data folder, the registered cloud store and the online flag follow the desk made active,
// and nothing of the other desk may be running then.
class TwoDesks {
public:
    static inline const QString address = QStringLiteral("10.0.0.1");

    struct Desk {
        QString name;
        QTemporaryDir folder;
        std::shared_ptr<HoldingCloudStore> cloud;
        bool online = true;
    };

    using StoreFactory = std::function<std::shared_ptr<CloudStore>(const QString &folder)>;
    explicit TwoDesks(StoreFactory makeStore)
        : m_previousDataDir(qgetenv("CORVANE_DATA_DIR"))
    {
        ControllerRegistry::instance().reset();
        connectivity = putController(std::make_unique<ConnectivityController>(), true);
        rooms = putController(std::make_unique<StatusController>(), true);
        LoadingOverlayPresenter::setCurrent(nullptr);
        SnackBarPresenter::setCurrent(nullptr);
        CloudSync::hooks() = {};
        for (Desk *desk : {&a, &b}) {
            desk->name = desk == &a ? QStringLiteral("A") : QStringLiteral("B");
            desk->cloud = std::make_shared<HoldingCloudStore>(makeStore(desk->folder.path()));
            activate(*desk);
            PreferenceStore::instance().setString(PreferenceKeys::ipAddress, address);
        }
        activate(a);
    }
    ~TwoDesks()
    {
        CloudSync::cancelPushRetry();
        for (Desk *desk : {&a, &b}) {
            activate(*desk);
            runTask(DatabaseHelper().deleteDatabaseFile());
        }
        ControllerRegistry::instance().reset();
        PluginRegistry::instance().remove(kCloudStorePlugin);
        qputenv("CORVANE_DATA_DIR", m_previousDataDir);
        PreferenceStore::instance().reload();
    }

    void activate(Desk &desk)
    {
        // A push waiting to be retried belongs to the desk that was active.
        CloudSync::cancelPushRetry();
        if (m_active)
            m_active->online = connectivity->isOnline.value();
        m_active = &desk;
        qputenv("CORVANE_DATA_DIR", desk.folder.path().toUtf8());
        PreferenceStore::instance().reload();
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, desk.cloud);
        connectivity->isOnline = desk.online;
    }
    Desk &active() { return *m_active; }
    void setOnline(bool online) { connectivity->isOnline = online; }

    LogCapture log;
    Desk a, b;
    ConnectivityController *connectivity = nullptr;
    StatusController *rooms = nullptr;

private:
    QByteArray m_previousDataDir;
    Desk *m_active = nullptr;
};
