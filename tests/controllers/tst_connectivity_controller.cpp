/*
 * Tests ConnectivityController, which waits for network reports to settle and then either opens
 * the call-server link and pushes unsynced data, or marks the desk offline and closes the link.
 * WatcherFixture registers a FakeConnectivity plugin before LinkFixture builds the watcher, counts
 * pushes instead of sending, clears the server manager's host and port, and stores port 5010.
 * Tests send reports through the fake and move LinkFixture's virtual clock so the wait can run
 * out. They then check the online flag, the push count, the log and the in-memory server's
 * connections.
 */
#include "controllers/connectivity_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "platform/plugin_registry.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/fake_connectivity.h"
#include "support/link_fixture.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {
// The watcher with a fake connectivity service, an in-memory call server and a counting push.
struct WatcherFixture {
    // Declared before link, so the fake is registered by the time the watcher inside LinkFixture
    // is built and subscribes.
    std::shared_ptr<FakeConnectivity> network = registered();
    LinkFixture link;
    int pushes = 0;

    WatcherFixture()
    {
        // The push is replaced by a counter, so tests can count how often the online branch ran.
        ConnectivityController::setPushUnsynced([this]() -> QCoro::Task<> {
            ++pushes;
            co_return;
        });
        // Clearing host and port means no link address carries over from an earlier test.
        ServerManager::instance().host.clear();
        ServerManager::instance().port = 0;
        PreferenceStore::instance().setString(PreferenceKeys::port, QStringLiteral("5010"));
    }
    ~WatcherFixture()
    {
        // Restoring an empty push and unregistering the plugin lets the next fixture register its
        // own.
        ConnectivityController::setPushUnsynced({});
        PluginRegistry::instance().remove(QString::fromLatin1(kNetworkConnectivityPlugin));
    }
    static std::shared_ptr<FakeConnectivity> registered()
    {
        auto fake = std::make_shared<FakeConnectivity>();
        PluginRegistry::instance().add<NetworkConnectivity>(QString::fromLatin1(kNetworkConnectivityPlugin), fake);
        return fake;
    }
    ConnectivityController &watcher() { return *link.connectivity; }
};
} // namespace

class TstConnectivityController : public QObject {
    Q_OBJECT
private slots:
    void subscribesAtInit();
    void onlyLastOfQuickReportsIsActedOn();
    void sameKindTwiceCountsOnce();
    void switchingMediumRunsOnlineBranchAgain();
    void firstReport_data();
    void firstReport();
    void offlineClosesLink();
    void savedProfileLetsWatcherReopenLink();
};

// The watcher subscribes when built, and starts out online with no link established.
void TstConnectivityController::subscribesAtInit()
{
    WatcherFixture f;
    QVERIFY(f.network->watching);
    QVERIFY(f.watcher().isOnline.value());
    QVERIFY(!f.watcher().connectionEstablished.value());
}

// Reports arrive at 0 s, 1 s and 2 s, and each restarts a two-second wait, so only the final Wifi
// report is acted on: no push 1999 ms after it, one push at 2000 ms. The None in between never
// takes effect, so the offline log line never appears.
void TstConnectivityController::onlyLastOfQuickReportsIsActedOn()
{
    WatcherFixture f;
    f.network->report(NetworkKind::Wifi);
    f.link.clock.advance(1s);
    f.network->report(NetworkKind::None);
    f.link.clock.advance(1s);
    f.network->report(NetworkKind::Wifi);
    f.link.clock.advance(1999ms);
    QCOMPARE(f.pushes, 0);
    f.link.clock.advance(1ms);
    QCOMPARE(f.pushes, 1);
    QVERIFY(f.watcher().isOnline.value());
    QVERIFY(!f.link.log.contains(QStringLiteral("IP Address...")));
    // Ten more seconds bring no further push, and the server saw exactly one connection.
    f.link.clock.advance(10s);
    QCOMPARE(f.pushes, 1);
    QCOMPARE(f.link.server.connections, 1);
}

// The same kind reported again after it was acted on runs nothing new.
void TstConnectivityController::sameKindTwiceCountsOnce()
{
    WatcherFixture f;
    f.network->report(NetworkKind::Ethernet);
    f.link.clock.advance(3s);
    f.network->report(NetworkKind::Ethernet);
    f.link.clock.advance(10s);
    QCOMPARE(f.pushes, 1);
}

// Wifi then Ethernet counts as a change, so the online branch and its push run twice.
void TstConnectivityController::switchingMediumRunsOnlineBranchAgain()
{
    WatcherFixture f;
    f.network->report(NetworkKind::Wifi);
    f.link.clock.advance(10s);
    f.network->report(NetworkKind::Ethernet);
    f.link.clock.advance(10s);
    QCOMPARE(f.pushes, 2);
    QCOMPARE(f.link.server.connections, 1); // the second start finds the link up
}

// Of these kinds only wifi counts as online; none, mobile and vpn mark the desk offline.
void TstConnectivityController::firstReport_data()
{
    QTest::addColumn<NetworkKind>("kind");
    QTest::addColumn<bool>("online");
    QTest::newRow("none") << NetworkKind::None << false;
    QTest::newRow("mobile") << NetworkKind::Mobile << false;
    QTest::newRow("vpn") << NetworkKind::Vpn << false;
    QTest::newRow("wifi") << NetworkKind::Wifi << true;
}

void TstConnectivityController::firstReport()
{
    QFETCH(NetworkKind, kind);
    QFETCH(bool, online);
    WatcherFixture f;
    // Starting from the opposite state means the check passes only if the report was acted on.
    f.watcher().isOnline = !online;
    // A desk started offline learns it from the first report, "none" included.
    f.network->report(kind);
    f.link.clock.advance(2s);
    QCOMPARE(f.watcher().isOnline.value(), online);
}

// Going offline once the link is up logs "IP Address...", closes the link from the client side and
// does not push again.
void TstConnectivityController::offlineClosesLink()
{
    WatcherFixture f;
    f.network->report(NetworkKind::Wifi);
    f.link.clock.advance(10s);
    QVERIFY(f.watcher().connectionEstablished.value());
    f.network->report(NetworkKind::None);
    f.link.clock.advance(2s);
    QVERIFY(!f.watcher().isOnline.value());
    QVERIFY(f.link.log.contains(QStringLiteral("IP Address...")));
    QVERIFY(f.link.server.all.first()->closedByClient);
    QCOMPARE(f.pushes, 1);
}

void TstConnectivityController::savedProfileLetsWatcherReopenLink()
{
    WatcherFixture f;
    PreferenceStore::instance().remove(PreferenceKeys::port);
    ProfileController profile;
    spawn(profile.saveProfile(ProfileModel{QStringLiteral("Front desk"), QStringLiteral("10.0.0.7"), QStringLiteral("6001")}));
    f.network->report(NetworkKind::Wifi);
    f.link.clock.advance(10s);
    QCOMPARE(f.link.server.connections, 1);
    QCOMPARE(f.link.server.lastHost, QStringLiteral("10.0.0.7"));
    QCOMPARE(f.link.server.lastPort, quint16(6001));
    QVERIFY(f.watcher().connectionEstablished.value());
}

QTEST_GUILESS_MAIN(TstConnectivityController)
#include "tst_connectivity_controller.moc"
