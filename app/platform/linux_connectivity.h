#pragma once

#include "platform/connectivity.h"
#include "runtime/timer_service.h"

#include <QNetworkInterface>

#include <optional>

// Linux connectivity from the interfaces' kinds and link state (the system's reachability
// information carries no medium). Polled through the TimerService; the current kind is
// reported when watching starts, then each change.
class LinuxConnectivity final : public NetworkConnectivity {
    Q_OBJECT
public:
    static constexpr Millis pollInterval{2000};

    explicit LinuxConnectivity(QObject *parent = nullptr);
    ~LinuxConnectivity() override;

    void startWatching() override;
    void stopWatching() override;

    // The medium of the best interface that is up, running and has an address.
    static NetworkKind currentKind();
    // What one interface counts as (None for loopback or an interface that is down).
    static NetworkKind kindOf(const QNetworkInterface &interface);

private:
    void poll();

    TimerHandle m_timer;
    std::optional<NetworkKind> m_last;
};
