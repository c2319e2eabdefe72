/*
 * Checks LinuxConnectivity: loopback and default-constructed interfaces map to NetworkKind::None,
 * startWatching emits changed once with the current kind and then stays quiet while nothing
 * changes, and stopWatching removes its one pending timer. The VirtualClock lets the tests step
 * time and count timers instead of waiting.
 */
#include "platform/linux_connectivity.h"
#include "support/virtual_clock.h"

#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

class TstLinuxConnectivity : public QObject {
    Q_OBJECT
private slots:
    void loopbackIsNoMedium();
    void reportsCurrentKindAtStartThenOnlyChanges();
    void stopEndsPolling();
};

void TstLinuxConnectivity::loopbackIsNoMedium()
{
    for (const auto &interface : QNetworkInterface::allInterfaces())
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            QCOMPARE(LinuxConnectivity::kindOf(interface), NetworkKind::None);
    QCOMPARE(LinuxConnectivity::kindOf(QNetworkInterface()), NetworkKind::None);
}

void TstLinuxConnectivity::reportsCurrentKindAtStartThenOnlyChanges()
{
    VirtualClock clock;
    LinuxConnectivity connectivity;
    QSignalSpy spy(&connectivity, &NetworkConnectivity::changed);
    connectivity.startWatching();
    QCOMPARE(spy.count(), 1);
    // The first report carries what this machine's interfaces give now, so it is compared with
    // currentKind rather than a fixed kind.
    QCOMPARE(spy.first().first().value<NetworkKind>(), LinuxConnectivity::currentKind());
    clock.advance(10s); // the interfaces did not change: nothing more is reported
    QCOMPARE(spy.count(), 1);
}

void TstLinuxConnectivity::stopEndsPolling()
{
    VirtualClock clock;
    LinuxConnectivity connectivity;
    connectivity.startWatching();
    QCOMPARE(clock.pendingTimers(), 1);
    connectivity.stopWatching();
    QCOMPARE(clock.pendingTimers(), 0);
}

QTEST_GUILESS_MAIN(TstLinuxConnectivity)
#include "tst_linux_connectivity.moc"
