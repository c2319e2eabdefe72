#pragma once

#include "cloud/embedded_cloud_store.h"
#include "controllers/connectivity_controller.h"
#include "controllers/status_controller.h"
#include "platform/plugin_registry.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/controller_registry.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"
#include "support/fake_presenters.h"

#include <QTest>
#include "support/holding_cloud_store.h"
#include "support/run_task.h"
#include "support/scripted_cloud_store.h"

#include <QDir>

#include <functional>

// One front desk for the repository tests: a fresh local database and data folder, the
// embedded cloud store (wrapped so tests can make writes fail or hold them) registered as the cloud store,
// the current call-server address set, the network watcher and the room list registered,
// recording stand-ins for the overlay and the snack bar, and a form to start the writes from.
// A form for writes started outside a fixture (their overlay's context).
inline QObject *testWriteContext()
{
    static QObject screen;
    return &screen;
}

class CloudSyncFixture {
public:
    static inline const QString address = QStringLiteral("10.0.0.1");

    // `makeStore` builds the desk's cloud store in the given data folder (default: embedded).
    using StoreFactory = std::function<std::shared_ptr<CloudStore>(const QString &folder)>;
    explicit CloudSyncFixture(StoreFactory makeStore = {})
    {
        const QString folder = database.dir->path();
        auto store = makeStore ? makeStore(folder)
                               : std::make_shared<EmbeddedCloudStore>(QDir(folder).filePath(QStringLiteral("cloud.db")));
        gate = std::make_shared<HoldingCloudStore>(store);
        cloud = std::make_shared<ScriptedCloudStore>(gate);
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, cloud);
        PreferenceStore::instance().reload();
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, address);
        ControllerRegistry::instance().reset();
        connectivity = putController(std::make_unique<ConnectivityController>(), true);
        rooms = putController(std::make_unique<StatusController>(), true);
        LoadingOverlayPresenter::setCurrent(overlay);
        SnackBarPresenter::setCurrent(snackBar);
        CloudSync::hooks() = {};
    }
    ~CloudSyncFixture()
    {
        // A push the test started (say by a retry) may still be on its way: left running, the
        // next test's push would only ask it to run once more and return at once.
        QTest::qWaitFor([] { return !CloudSync::isPushing(); }, 10000);
        CloudSync::cancelPushRetry();
        ControllerRegistry::instance().reset();
        PluginRegistry::instance().remove(kCloudStorePlugin);
        LoadingOverlayPresenter::setCurrent(nullptr);
        SnackBarPresenter::setCurrent(nullptr);
        CloudSync::hooks() = {};
    }

    void setOnline(bool online) { connectivity->isOnline = online; }

    DatabaseFixture database;
    // Holds one commit or read until the test releases it (under `cloud`).
    std::shared_ptr<HoldingCloudStore> gate;
    std::shared_ptr<ScriptedCloudStore> cloud;
    ConnectivityController *connectivity = nullptr;
    StatusController *rooms = nullptr;
    std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
    // The screen the clerk's writes are started from (their overlay's context).
    QObject form;
    std::shared_ptr<RecordingSnackBar> snackBar = std::make_shared<RecordingSnackBar>();
};
