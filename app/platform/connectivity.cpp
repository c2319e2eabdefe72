/*
 * Maps each network kind to the lowercase name used for it; the switch has a case for every
 * enumerator.
 */
#include "platform/connectivity.h"

QString networkKindName(NetworkKind kind)
{
    switch (kind) {
    case NetworkKind::Wifi: return QStringLiteral("wifi");
    case NetworkKind::Ethernet: return QStringLiteral("ethernet");
    case NetworkKind::Mobile: return QStringLiteral("mobile");
    case NetworkKind::Vpn: return QStringLiteral("vpn");
    case NetworkKind::Bluetooth: return QStringLiteral("bluetooth");
    case NetworkKind::Other: return QStringLiteral("other");
    case NetworkKind::None: return QStringLiteral("none");
    }
    // Reached only by a value outside the enumerators, which is then named like None.
    return QStringLiteral("none");
}
