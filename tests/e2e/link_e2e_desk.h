#pragma once
// The desk side of the end-to-end link runs: a fresh link on scaled Qt timers against the real
// simulator, the local database in the test's data folder, one current call-server address.
#include "controllers/connectivity_controller.h"
#include "controllers/socket_controller.h"
#include "link/queued_message_store.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "server_manager.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "socket_managers.h"
#include "support/log_capture.h"

#include <QtTest>

namespace e2e {
constexpr double kScale = 0.02;
constexpr int kWaitMs = 20000;

inline QString nameField(const QString &name)
{
    return name.leftJustified(21, QLatin1Char(' '), true);
}

// The desk's records of one check-in, a name, a check-out and a wake-up set and cancel.
inline QStringList deskRecords()
{
    return {
        QStringLiteral("CHK0   101"),
        QStringLiteral("NAM1 ") + nameField(QStringLiteral("Anna Lind")) + QStringLiteral("101"),
        QStringLiteral("CHK0   102"),
        QStringLiteral("NAM1 ") + nameField(QString::fromUtf8("Zoë Ångström-Øvergaard")) + QStringLiteral("102"),
        QStringLiteral("WKP0630205"),
        QStringLiteral("CHK1 101"),
        QStringLiteral("WKP    205"),
        QStringLiteral("CHK1 102"),
    };
}

// Consecutive repeats folded into one: what the call server saw, minus re-sends.
inline QStringList collapse(const QStringList &records)
{
    QStringList out;
    for (const auto &record : records)
        if (out.isEmpty() || out.last() != record)
            out << record;
    return out;
}

// The desk side of one case: a fresh link on scaled Qt timers, the local database in a
// temporary data folder, and the current call-server address of the case.
struct Desk {
    LogCapture log;
    QtTimerService timers{kScale};
    TimerService *previousTimers = TimerService::install(&timers);
    QString tenant;
    ConnectivityController *watcher = nullptr;

    explicit Desk(const QString &caseName, quint16 port) : tenant(QStringLiteral("127.0.0.1#") + caseName)
    {
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(nullptr);
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, tenant);
        ServerManager::instance().host = QStringLiteral("127.0.0.1");
        ServerManager::instance().port = port;
        watcher = putController(std::make_unique<ConnectivityController>(), true);
    }
    ~Desk()
    {
        // The timers go with their service, so no flow of this case runs into the next one.
        TimerService::install(previousTimers);
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
    }
    bool isUp() const { return watcher->connectionEstablished.value(); }

    void start() { spawn(SocketManager::instance().start()); }

    // Sends the records in order, each after the one before is stored.
    bool sendAll(const QStringList &records)
    {
        bool done = false;
        auto run = [](QStringList texts, bool *flag) -> QCoro::Task<> {
            SocketController sender;
            for (const auto &text : texts)
                co_await sender.sendMessage(text);
            *flag = true;
        };
        spawn(run(records, &done));
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done;
    }

    // Starts the link, sends the records once it is up and waits until none of them waits in
    // the table.
    bool deliver(const QStringList &records)
    {
        start();
        return waitFor([this] { return isUp(); }) && sendAll(records) && waitFor([this] { return waiting() == 0; });
    }

    static bool waitFor(const std::function<bool()> &condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    int waiting()
    {
        auto task = QueuedMessageStore::instance().getUnsyncMsgs(tenant);
        return int(QCoro::waitFor(task).size());
    }
};
} // namespace e2e
