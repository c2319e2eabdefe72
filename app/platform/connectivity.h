#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The network-connectivity service the host provides: one report per change of the medium
// the machine is online through.
enum class NetworkKind { Wifi, Ethernet, Mobile, Vpn, Bluetooth, Other, None };

// The name the host registers the service under in the PluginRegistry.
inline constexpr char kNetworkConnectivityPlugin[] = "network_connectivity";

QString networkKindName(NetworkKind kind);

class NetworkConnectivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~NetworkConnectivity() override = default;

    // Starts the reports; whether the current kind is reported at once is the platform's.
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;

Q_SIGNALS:
    void changed(NetworkKind kind);
};

Q_DECLARE_METATYPE(NetworkKind)
