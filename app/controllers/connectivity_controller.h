#pragma once

#include "platform/connectivity.h"
#include "controllers/observable_controller.h"
#include "runtime/observable.h"
#include "runtime/timer_service.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The network watcher: follows the platform's connectivity reports (debounced by 2 s), pushes
// what waits for the cloud and reopens the call-server link when the network comes up on
// Wi-Fi or Ethernet, and closes the link when it goes away. Holds the two flags every status
// banner reads.
class ConnectivityController : public ObservableController {
    Q_OBJECT
public:
    ConnectivityController();
    ~ConnectivityController() override;

    std::shared_ptr<NetworkConnectivity> connectivity;
    QMetaObject::Connection streamSubscription;
    // Empty until the first report, so the first report is acted on whatever it says.
    std::optional<NetworkKind> lastResult;
    TimerHandle debounceTimer;
    Millis debounceDuration{2000};
    Observable<bool> isOnline{true};
    Observable<bool> connectionEstablished{false};

    void onInit() override;
    void onClose() override;
    void eventListener();
    QCoro::Task<> _updateState(NetworkKind kind);
    void setConnectionEstablished(bool value);

    // Pushes every row waiting with sync 0 to the cloud store (room ranges, rooms and guests,
    // wake-up calls and pending deletions). Set by the cloud layer; nothing when unset.
    using PushUnsynced = std::function<QCoro::Task<>()>;
    static void setPushUnsynced(PushUnsynced push);
};
