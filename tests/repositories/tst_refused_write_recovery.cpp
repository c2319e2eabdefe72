// A write the store queued while its server was away and the server later refused: the local
// rows behind it wait for the push again instead of staying marked as in the cloud.
#include "cloud/firestore_cloud_store.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/status_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/fake_http_server.h"
#include "support/tcp_proxy.h"
#include "support/virtual_clock.h"

#include <QtTest>

namespace {
// Every row and document in this file uses the fixture's address.
const QString A = CloudSyncFixture::address;

// This builds a room row occupied by Ann Lee and already marked as in the cloud (sync 1), so a
// later 0 can only come from the recovery.
RoomModel room(const QString &id, const QString &number)
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = QStringLiteral("Ann Lee");
    r.ipAddress = A;
    r.sync = 1;
    return r;
}

// The stay takes the room's id as its own id, so syncOf("guestData", roomId) finds it.
GuestInfoModel stay(const QString &roomId, const QString &number)
{
    GuestInfoModel g;
    g.id = roomId;
    g.isActive = 1;
    g.guestName = QStringLiteral("Ann Lee");
    g.roomNumber = number;
    g.ipAddress = A;
    g.sync = 1;
    g.numberOfGuests = QStringLiteral("1");
    return g;
}

// This returns the row's sync value, or -1 when no row has that id.
qint64 syncOf(const QString &table, const QString &id)
{
    const auto rows = runTask(DatabaseHelper().rawQuery(QStringLiteral("SELECT sync FROM %1 WHERE id = ?").arg(table), {id}));
    return rows.isEmpty() ? -1 : rows.first().value("sync").toLongLong();
}

// One desk on a Firestore store behind a network the test switches, against a scripted server.
struct Desk {
    VirtualClock clock;
    int refuseStatus = 0; // HTTP status the server refuses commits with; 0 takes them
    QByteArray refuseCode;
    QSet<QString> existing; // documents a GET finds
    // Members are initialised in declaration order: the server exists before the proxy reads its
    // port, and the proxy exists before the fixture's factory reads network.port().
    FakeHttpServer server{[this](const FakeHttpServer::Request &r) { return answer(r); }};
    TcpProxy network{server.port()};
    std::shared_ptr<FirestoreCloudStore> store;
    // The factory also keeps the store it makes, so the test can read pendingWrites and call
    // networkReturned.
    CloudSyncFixture f{[this](const QString &folder) {
        CloudOptions o;
        o.projectId = QStringLiteral("desk-test");
        o.emulatorHost = QStringLiteral("127.0.0.1:%1").arg(network.port());
        store = std::make_shared<FirestoreCloudStore>(o, folder + QStringLiteral("/firestore_cache.db"));
        return store;
    }};

    // Commits are refused with refuseStatus and an error body when that is set; queries return no
    // documents; a GET finds only paths in existing; everything else succeeds.
    FakeHttpServer::Answer answer(const FakeHttpServer::Request &r)
    {
        if (r.path.endsWith(":commit") && refuseStatus)
            return {refuseStatus, "{\"error\":{\"message\":\"refused by the test\",\"status\":\"" + refuseCode + "\"}}"};
        if (r.path.endsWith(":runQuery"))
            return {200, "[]"};
        if (r.method == "GET") {
            // The document path is the part after "/documents/"; for example,
            // ".../documents/rooms/R2" gives "rooms/R2".
            const QString path = QString::fromUtf8(r.path).section(QStringLiteral("/documents/"), 1);
            if (!existing.contains(path))
                return {404, "{\"error\":{\"message\":\"no document\",\"status\":\"NOT_FOUND\"}}"};
            return {200, "{\"fields\":{}}"};
        }
        return {200, "{}"};
    }

    // Commits `batch` while the server is out of reach, as a clerk's write does, so it waits.
    void queue(CloudWriteBatch batch)
    {
        // With the proxy offline the commit can't reach the server and stays queued. The network
        // comes back, but the store is told only when the test calls networkReturned.
        network.setOnline(false);
        runTask(f.cloud->commit(std::move(batch)));
        network.setOnline(true);
    }
};
} // namespace

class TestRefusedWriteRecovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four rows marked as synced, plus a deletion of P1, go out in one batch that the server
    // refuses with 403. Every row must fall back to sync 0 and P1 must wait as a pending deletion.
    void rowsBehindARefusedWriteWaitAgain()
    {
        Desk desk;
        DatabaseHelper db;
        runTask(db.insertRoom(room("R1", "101")));
        runTask(db.insertGuest(stay("R1", "101")));
        RoomRangeModel range;
        range.id = QStringLiteral("G1");
        range.roomRange = QStringLiteral("101");
        range.ipAddress = A;
        range.sync = 1;
        runTask(db.insertRoomRange(range));
        WakeUpModel call;
        call.id = QStringLiteral("W1");
        call.destination = QStringLiteral("101");
        call.ipAddress = A;
        call.sync = 1;
        runTask(db.insertWakeUp(call));

        CloudWriteBatch batch;
        batch.setMerge("rooms/R1", CloudSync::roomFields(room("R1", "101")));
        batch.set("rooms/R1/guestData/S1", CloudSync::guestFields(stay("R1", "101")));
        batch.set("roomrange/GEN", CloudSync::rangeFields(range));
        batch.set("wakeup/W1", CloudSync::wakeUpFields(call));
        batch.remove("wakeup/P1");
        desk.queue(batch);
        // The whole batch waits as one queued write.
        QCOMPARE(desk.store->pendingWrites(), 1);

        desk.refuseStatus = 403;
        desk.refuseCode = "PERMISSION_DENIED";
        // Telling the store the network is back makes it send the queued write, which the server
        // now refuses.
        desk.store->networkReturned();
        QTRY_COMPARE_WITH_TIMEOUT(desk.store->pendingWrites(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(runTask(db.getPendingDeletions()), QStringList{"P1"}, 5000);
        QCOMPARE(syncOf("rooms", "R1"), 0);
        QCOMPARE(syncOf("guestData", "R1"), 0);
        QCOMPARE(syncOf("roomrange", "G1"), 0);
        QCOMPARE(syncOf("wakeup", "W1"), 0);

        // The next push sends the room again, and this time the server takes it.
        desk.refuseStatus = 0;
        // With commits accepted again, the normal push sends the room and marks it synced.
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(syncOf("rooms", "R1"), 1);
    }

    void anUpdateOfARemovedDocumentDoesNotBringItBack_data()
    {
        QTest::addColumn<bool>("stillThere");
        QTest::newRow("removed by another desk") << false;
        QTest::newRow("still in the cloud") << true;
    }
    // An update refused with 404 is followed by a GET. If the document is gone, the row stays at
    // sync 1 and "the document is gone" is logged. If it still exists, the row returns to sync 0
    // and waits. Either way, exactly one warning with that text must appear.
    void anUpdateOfARemovedDocumentDoesNotBringItBack()
    {
        QFETCH(bool, stillThere);
        Desk desk;
        DatabaseHelper db;
        runTask(db.insertRoom(room("R2", "102")));
        if (stillThere)
            desk.existing.insert(QStringLiteral("rooms/R2"));
        CloudWriteBatch batch;
        batch.update("rooms/R2", {{"guestName", "vacant"}, {"sync", 1}});
        desk.queue(batch);

        desk.refuseStatus = 404;
        desk.refuseCode = "NOT_FOUND";
        desk.store->networkReturned();
        QTRY_COMPARE_WITH_TIMEOUT(desk.store->pendingWrites(), 0, 5000);
        const QString outcome = stillThere ? QStringLiteral("the local row waits for the next push") : QStringLiteral("the document is gone");
        QTRY_VERIFY_WITH_TIMEOUT(desk.f.database.log->texts(LogLevel::Warning).filter(outcome).size() == 1, 5000);
        QCOMPARE(syncOf("rooms", "R2"), stillThere ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestRefusedWriteRecovery)
#include "tst_refused_write_recovery.moc"
