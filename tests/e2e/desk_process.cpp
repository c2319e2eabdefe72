// A minimal desk for the end-to-end tests: connects the link to a call server, optionally
// sends records through the sender, and prints "STORED <text>" after each one is stored and
// "SYNCED" (then exits 0) once no record of its call server waits in the table.
//   e2e-desk --port N --tenant ADDRESS [--send TEXT]...
// Time scale from CORVANE_TIME_SCALE, data folder from CORVANE_DATA_DIR.
#include "controllers/connectivity_controller.h"
#include "controllers/socket_controller.h"
#include "link/queued_message_store.h"
#include "log_sink.h"
#include "runtime/controller_registry.h"
#include "runtime/service_locator.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "server_manager.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "socket_managers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace std::chrono_literals;

namespace {
void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QCoro::Task<> run(QString tenant, QStringList records)
{
    auto *watcher = findController<ConnectivityController>();
    spawn(SocketManager::instance().start());
    while (!watcher->connectionEstablished.value())
        co_await TimerService::instance().sleep(100ms);
    SocketController sender;
    for (const auto &text : records) {
        co_await sender.sendMessage(text);
        say(QStringLiteral("STORED ") + text);
    }
    for (;;) {
        const auto waiting = co_await QueuedMessageStore::instance().getUnsyncMsgs(tenant);
        if (waiting.isEmpty())
            break;
        co_await TimerService::instance().sleep(1s);
    }
    say(QStringLiteral("SYNCED"));
    QCoreApplication::exit(0);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Call-server port."), QStringLiteral("N"));
    const QCommandLineOption tenant(QStringLiteral("tenant"), QStringLiteral("Current call-server address."), QStringLiteral("ADDRESS"));
    const QCommandLineOption send(QStringLiteral("send"), QStringLiteral("A record to send."), QStringLiteral("TEXT"));
    parser.addOptions({port, tenant, send});
    parser.process(app);

    ServiceLocator::instance().registerSingleton<LogSink>(std::make_shared<LogSink>(500, stderr));
    PreferenceStore::instance().setString(PreferenceKeys::ipAddress, parser.value(tenant));
    ServerManager::instance().host = QStringLiteral("127.0.0.1");
    ServerManager::instance().port = parser.value(port).toInt();
    putController(std::make_unique<ConnectivityController>(), true);
    spawn(run(parser.value(tenant), parser.values(send)));
    return app.exec();
}
