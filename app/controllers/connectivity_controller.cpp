/*
 * Follows the platform's network reports once onInit has run. Each report of a new network kind
 * restarts one single-shot debounce timer, so only the kind still current when it fires reaches
 * _updateState. On Wi-Fi or Ethernet, _updateState pushes unsynced rows, points the server manager
 * at the current address and starts the socket; on any other kind it closes the socket. The push
 * hook is one process-wide function, so setPushUnsynced replaces it for every instance.
 */
#include "controllers/connectivity_controller.h"

#include "link/current_server_address.h"
#include "logger.h"
#include "platform/plugin_registry.h"
#include "runtime/spawn.h"
#include "server_manager.h"
#include "socket_managers.h"

namespace {
ConnectivityController::PushUnsynced &pushHook()
{
    static ConnectivityController::PushUnsynced hook;
    return hook;
}
} // namespace

ConnectivityController::ConnectivityController() = default;

ConnectivityController::~ConnectivityController()
{
    // Cancelled so a pending debounce does not run _updateState for a destroyed controller.
    debounceTimer.cancel();
}

void ConnectivityController::setPushUnsynced(PushUnsynced push)
{
    pushHook() = std::move(push);
}

void ConnectivityController::onInit()
{
    eventListener();
}

void ConnectivityController::eventListener()
{
    connectivity = PluginRegistry::instance().get<NetworkConnectivity>(QString::fromLatin1(kNetworkConnectivityPlugin));
    if (!connectivity) {
        Logger::warn(QStringLiteral("No network connectivity service registered; network changes are not followed."));
        return;
    }
    streamSubscription = connect(connectivity.get(), &NetworkConnectivity::changed, this, [this](NetworkKind kind) {
        // lastResult is set when a report arrives, not when the update runs: Wifi, Mobile, Wifi
        // within 2 s cancel twice and end with the Wifi update alone.
        if (lastResult == kind)
            return;
        debounceTimer.cancel();
        debounceTimer = TimerService::instance().singleShot(debounceDuration, [this, kind] { spawn(_updateState(kind)); });
        lastResult = kind;
    });
    connectivity->startWatching();
}

QCoro::Task<> ConnectivityController::_updateState(NetworkKind kind)
{
    // Guards only the final update(); a destroyed controller skips it after the awaits.
    QPointer<ConnectivityController> self(this);
    if (kind == NetworkKind::Wifi || kind == NetworkKind::Ethernet) {
        isOnline = true;
        if (pushHook())
            co_await pushHook()();
        const QString address = currentServerAddress();
        const QString port = preferredServerPort();
        co_await ServerManager::instance().setServerAddress(address, port);
        co_await SocketManager::instance().start();
    } else {
        isOnline = false;
        Logger::info(QStringLiteral("IP Address..."));
        co_await SocketManager::instance().close();
    }
    if (self)
        update();
}

void ConnectivityController::setConnectionEstablished(bool value)
{
    connectionEstablished = value;
    update();
}

void ConnectivityController::onClose()
{
    QObject::disconnect(streamSubscription);
    debounceTimer.cancel();
}
