/*
 * Reports the machine's network medium by polling its interfaces. currentKind ranks what kindOf
 * makes of each interface, and poll emits changed only when that result differs from the last one
 * reported. startWatching clears the last kind so its first poll always reports, then arms a
 * periodic timer that stopWatching and the destructor cancel.
 */
#include "platform/linux_connectivity.h"

#include <algorithm>

LinuxConnectivity::LinuxConnectivity(QObject *parent) : NetworkConnectivity(parent) {}

LinuxConnectivity::~LinuxConnectivity()
{
    // The periodic callback captures this, so it is cancelled before the object goes away.
    m_timer.cancel();
}

NetworkKind LinuxConnectivity::kindOf(const QNetworkInterface &interface)
{
    const auto flags = interface.flags();
    if (!interface.isValid() || flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
        || !flags.testFlag(QNetworkInterface::IsRunning) || interface.addressEntries().isEmpty())
        return NetworkKind::None;
    const QString name = interface.name();
    // Names are tested before the type, so Bluetooth and tunnel interfaces are not counted by the
    // type Qt reports for them.
    if (name.startsWith(QLatin1String("bnep")))
        return NetworkKind::Bluetooth;
    if (name.startsWith(QLatin1String("tun")) || name.startsWith(QLatin1String("tap")) || name.startsWith(QLatin1String("wg"))
        || name.startsWith(QLatin1String("ppp0vpn")))
        return NetworkKind::Vpn;
    switch (interface.type()) {
    case QNetworkInterface::Ethernet: return NetworkKind::Ethernet;
    case QNetworkInterface::Wifi: return NetworkKind::Wifi;
    case QNetworkInterface::Ppp:
    case QNetworkInterface::Phonet:
    case QNetworkInterface::Ieee80216: return NetworkKind::Mobile;
    case QNetworkInterface::Virtual: return NetworkKind::Vpn;
    default: return NetworkKind::Other;
    }
}

NetworkKind LinuxConnectivity::currentKind()
{
    // One kind per report: the physical medium wins over a tunnel running on top of it.
    static constexpr NetworkKind preference[] = {NetworkKind::Ethernet, NetworkKind::Wifi, NetworkKind::Mobile,
                                                 NetworkKind::Bluetooth, NetworkKind::Vpn, NetworkKind::Other};
    // None is not in the table, so its rank is 6, past every listed kind; e.g. wg0 (Vpn, rank 4)
    // then eth0 (Ethernet, rank 0) leaves Ethernet.
    NetworkKind best = NetworkKind::None;
    auto rank = [](NetworkKind kind) {
        const auto it = std::find(std::begin(preference), std::end(preference), kind);
        return int(it - std::begin(preference));
    };
    for (const auto &interface : QNetworkInterface::allInterfaces()) {
        const NetworkKind kind = kindOf(interface);
        if (kind != NetworkKind::None && rank(kind) < rank(best))
            best = kind;
    }
    return best;
}

void LinuxConnectivity::startWatching()
{
    // A second start while the timer runs neither re-reports nor arms a second timer.
    if (m_timer.isActive())
        return;
    m_last.reset();
    poll();
    m_timer = TimerService::instance().periodic(pollInterval, [this] { poll(); });
}

void LinuxConnectivity::stopWatching()
{
    m_timer.cancel();
}

void LinuxConnectivity::poll()
{
    const NetworkKind kind = currentKind();
    if (m_last == kind)
        return;
    m_last = kind;
    Q_EMIT changed(kind);
}
