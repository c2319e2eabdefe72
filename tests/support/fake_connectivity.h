#pragma once

#include "platform/connectivity.h"

// The connectivity service under a test's control: report() emits one change.
class FakeConnectivity final : public NetworkConnectivity {
    Q_OBJECT
public:
    using NetworkConnectivity::NetworkConnectivity;
    void startWatching() override { watching = true; }
    void stopWatching() override { watching = false; }
    void report(NetworkKind kind) { Q_EMIT changed(kind); }
    bool watching = false;
};
