/*
 * Builds a fresh link for one test. The members set up a temporary data folder, a captured log, a
 * virtual clock, an in-memory call server and an in-memory message queue. The constructor then
 * resets the global controller registry and socket manager, installs the fakes and registers a
 * connectivity controller whose link-established flag is appended to `established` on each change.
 * The destructor undoes that global setup.
 */
#pragma once

#include "controllers/connectivity_controller.h"
#include "link/queued_message_store.h"
#include "runtime/controller_registry.h"
#include "server_manager.h"
#include "socket_managers.h"
#include "support/fake_call_server.h"
#include "support/log_capture.h"
#include "support/temp_data_dir.h"
#include "support/memory_queued_message_store.h"
#include "support/virtual_clock.h"
#include "runtime/spawn.h"

#include <QList>

#include <memory>

// A fresh link against an in-memory call server, in virtual time. Records every value the
// link-established flag takes.
struct LinkFixture {
    // Declared first, so the data folder already points at a temporary directory before any later
    // member or the constructor touches preferences.
    TempDataDir dataDir;
    LogCapture log;
    VirtualClock clock;
    FakeCallServer server;
    std::shared_ptr<MemoryQueuedMessageStore> store = std::make_shared<MemoryQueuedMessageStore>();
    ConnectivityController *connectivity = nullptr;
    QList<bool> established;

    explicit LinkFixture(const QString &address = QStringLiteral("10.0.0.5"))
    {
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(store);
        server.install();
        // The fake server reads the virtual clock, so its timing follows clock.advance() instead
        // of wall time.
        server.clock = [this] { return clock.elapsedMs(); };
        ServerManager::instance().host = QStringLiteral("10.0.0.5");
        ServerManager::instance().port = 5010;
        setCurrentAddress(address);
        connectivity = putController(std::make_unique<ConnectivityController>(), true);
        QObject::connect(&connectivity->connectionEstablished, &ObservableBase::changed, [this] {
            established << connectivity->connectionEstablished.value();
        });
    }
    ~LinkFixture()
    {
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(nullptr);
        setCurrentAddress(QString());
    }

    static void setCurrentAddress(const QString &address);

    SocketManager &link() { return SocketManager::instance(); }
    bool isUp() const { return connectivity->connectionEstablished.value(); }
    int count(const QString &text) const { return int(log.all().count(text)); }

    // Starts the link and lets the handshake finish (ENQ 3 s + AREYUTHERE 3 s).
    void connect()
    {
        spawn(link().start());
        clock.advance(Millis(6000));
    }
};
