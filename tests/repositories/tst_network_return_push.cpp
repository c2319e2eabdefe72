// What the network watcher's push does with a cloud store that kept writes for later.
#include "cloud/firestore_cloud_store.h"
#include "support/cloud_sync_fixture.h"
#include "support/fake_http_server.h"
#include "support/tcp_proxy.h"
#include "support/virtual_clock.h"

#include <QtTest>

class TestNetworkReturnPush : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theNetworkComingBackSendsQueuedWritesAtOnce()
    {
        VirtualClock clock;
        FakeHttpServer fake([](const FakeHttpServer::Request &r) {
            return FakeHttpServer::Answer{200, r.path.endsWith(":runQuery") ? "[]" : "{}"};
        });
        TcpProxy network(fake.port());
        std::shared_ptr<FirestoreCloudStore> store;
        CloudSyncFixture f([&](const QString &folder) {
            CloudOptions o;
            o.projectId = QStringLiteral("desk-test");
            o.emulatorHost = QStringLiteral("127.0.0.1:%1").arg(network.port());
            o.retryBaseMs = 10 * 60 * 1000; // the back-off alone would wait ten minutes
            store = std::make_shared<FirestoreCloudStore>(o, folder + QStringLiteral("/firestore_cache.db"));
            return store;
        });
        network.setOnline(false);
        runTask(f.cloud->set("wakeup/w1", {{"destination", "101"}, {"ipAddress", CloudSyncFixture::address}}));
        QCOMPARE(store->pendingWrites(), 1);

        network.setOnline(true);
        try {
            runTask(f.connectivity->_updateState(NetworkKind::Wifi));
        } catch (const AppError &) {
            // The link cannot reopen without a port; only the push before it matters here.
        }
        QTRY_COMPARE_WITH_TIMEOUT(store->pendingWrites(), 0, 5000);
        QCOMPARE(clock.elapsedMs(), 0);
        bool committed = false;
        for (const auto &request : fake.requests())
            committed = committed || (request.path.endsWith(":commit") && request.body.contains("wakeup/w1"));
        QVERIFY(committed);
    }
};

QTEST_GUILESS_MAIN(TestNetworkReturnPush)
#include "tst_network_return_push.moc"
