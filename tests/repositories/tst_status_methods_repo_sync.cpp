// The status repository's push of waiting rows and its full download of a call server.
#include "cloud/firestore_cloud_store.h"
#include "repositories/settings_methods_repo.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/firestore_emulator.h"
#include "support/started_task.h"
#include "support/sync_records.h"

#include <QtTest>

namespace {
// Call-server address of the fixture's desk: local reads below take it as their address, and cloud
// documents made by hand carry it as "ipAddress" so that the download and the group reads filtered
// on it pick them up.
const QString A = CloudSyncFixture::address;

using SyncRecords::localRoom;
using SyncRecords::range;
using SyncRecords::room;
using SyncRecords::stay;

// Checks a guest into the room with this number through a fresh StatusRepo with fixed guest
// details, and yields the bool that addGuestData returns. Whether the check-in is written to the
// cloud or only stored for the push depends on what the test last passed to f->setOnline.
QCoro::Task<bool> checkIn(const QString &number, const QString &guest = QStringLiteral("Ann Lee"))
{
    StatusRepo repo;
    co_return co_await repo.addGuestData(number, guest, QStringLiteral("ann@example.com"), QStringLiteral("US"),
                                         QStringLiteral("2025550100"), QStringLiteral("+1"), QStringLiteral("2026-03-07"),
                                         QStringLiteral("2026-03-09"), QStringLiteral("14:00"), QStringLiteral("2"),
                                         QStringLiteral("11:00"), testWriteContext());
}

// Maps every local room id of address A to its sync value, with -1 for a null one, so one QMap
// comparison checks both which rooms exist and their state; rooms R1 at 1 and R2 at 0 give {R1: 1,
// R2: 0}.
QMap<QString, qint64> localSync()
{
    QMap<QString, qint64> out;
    for (const auto &r : runTask(DatabaseHelper().getRooms(A)))
        out.insert(r.id, r.sync.value_or(-1));
    return out;
}

// Takes the desk lock that CloudSync hands out; a test that holds the returned guard stands in for
// a clerk's write under way, so a push started meanwhile queues behind it and shows up in
// deskLock().waiting().
QCoro::Task<AsyncMutex::Guard> lockDesk()
{
    co_return co_await CloudSync::deskLock().lock();
}

// Stay rows carry their room's id as "id", so this reads the sync value of that room's stay row:
// nullopt when there is no row at all, 0 when it waits for the push, 1 once pushed. Only the first
// matching row is looked at.
std::optional<qint64> stayRowSync(const QString &id)
{
    const auto rows = runTask(DatabaseHelper().rawQuery(QStringLiteral("SELECT sync FROM guestData WHERE id = ?"), {id}));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value("sync").toLongLong();
}
} // namespace

// Each test starts from the fixture built in init() and drives StatusRepo pushes and downloads
// against f->cloud, which counts commits and reads, or against f->gate, which can hold or fail the
// next commit or read so that a local change can be made while a push or download is half done.
class TestStatusMethodsRepoSync : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    // Reads and writes the local database directly, to seed rows and to check them after a push or
    // download.
    DatabaseHelper db;
    std::unique_ptr<FirestoreEmulator> m_emulator; // started by the first test that needs it

    // Swaps the test's desk for one whose cloud store is `backend`; false when it cannot run here.
    bool useBackend(const QString &backend)
    {
        // Any backend other than "firestore" keeps the fixture init() built, with its default
        // store.
        if (backend != QLatin1String("firestore"))
            return true;
        // A non-empty reason means the emulator cannot be used on this machine, and the caller
        // skips the test.
        if (!FirestoreEmulator::unavailableReason().isEmpty())
            return false;
        // The emulator is started once, on first use, and reused by later tests; cleanupTestCase()
        // stops it.
        if (!m_emulator) {
            m_emulator = std::make_unique<FirestoreEmulator>();
            if (!m_emulator->start())
                return false;
        }
        // Clearing removes the documents an earlier test left in the shared emulator, so the
        // counts checked afterwards start from an empty cloud.
        if (!m_emulator->isRunning() || !m_emulator->clear())
            return false;
        // The fixture from init() is destroyed before its replacement is built, so the two never
        // exist at the same time.
        f.reset();
        // The factory gets the fixture's folder and returns a Firestore store pointed at the
        // emulator, keeping its cache file in that folder.
        f = std::make_unique<CloudSyncFixture>([this](const QString &folder) {
            CloudOptions options;
            options.projectId = m_emulator->projectId();
            options.emulatorHost = m_emulator->host();
            auto store = std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath(QStringLiteral("cache.db")));
            // With a page size of 2, a group read of even a dozen stays comes back over several
            // pages.
            store->setGroupPageSize(2);
            return store;
        });
        return true;
    }


    // `count` rooms R0000.. (numbers 1000..) that the cloud has, each with a stay stored offline
    // for guest "Bo Chan" and waiting for the push. The cloud writes go below the counting store.
    void seedWaitingStays(int count)
    {
        QList<RoomModel> rooms;
        QList<GuestInfoModel> stays;
        QList<CloudWrite> cloudRooms;
        for (int i = 0; i < count; ++i) {
            // Zero-padded to four digits: i = 5 gives id "R0005" and room number "1005", the names
            // the tests below refer to.
            const QString id = QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString number = QString::number(1000 + i);
            // Local rooms are stored with sync 1, so only the stays wait; stay(id, number, 1, 0,
            // ...) is an active stay with sync 0.
            rooms << room(id, number, 1, "Bo Chan");
            stays << stay(id, number, 1, 0, "Bo Chan");
            cloudRooms.append({CloudWrite::Kind::Set, CloudSync::roomPath(id), CloudSync::roomFields(room(id, number, 1, "Bo Chan"))});
        }
        runTask(db.insertRoomsBatch(rooms));
        runTask(db.insertGuestsBatch(stays));
        runTask(CloudSync::commitInChunks(*f->gate, cloudRooms));
    }
    // Counts stay rows of any address whose sync is 0, that is, still waiting for the push.
    int waitingStays() { return int(runTask(db.rawQuery(QStringLiteral("SELECT id FROM guestData WHERE sync = 0"), {})).size()); }
    // One group read over every room's "guestData" subcollection, filtered on address A, made
    // through the gate like the seeding writes.
    int cloudStays() { return int(runTask(f->gate->getGroup(CloudQuery("guestData").whereEqual("ipAddress", A))).size()); }

    // Both stores hold range "160" once and room 160 once, under the same ids on this desk, and
    // nothing waits.
    void verifyOneRange160AndOneRoom160()
    {
        // Filtered on the range text alone, so a second range "160" under any id would make the
        // count 2.
        const auto cloudRanges = runTask(f->cloud->get(CloudQuery("roomrange").whereEqual("roomRange", "160")));
        QCOMPARE(cloudRanges.size(), 1);
        const auto cloudRooms = runTask(f->cloud->get(CloudQuery("rooms").whereEqual("roomNumber", "160")));
        QCOMPARE(cloudRooms.size(), 1);
        const auto localRanges = runTask(db.getRoomRange(A));
        QCOMPARE(localRanges.size(), 1);
        // The local range must have taken the cloud range's id instead of keeping the one it was
        // made with offline.
        QCOMPARE(localRanges.first().id, cloudRanges.first().id());
        // The only local room left is the cloud's room 160, under the cloud's id and with sync 1.
        QCOMPARE(localSync(), (QMap<QString, qint64>{{cloudRooms.first().id(), 1}}));
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
    }

private Q_SLOTS:
    // Every test gets a new fixture; useBackend() may swap it for one with a different store.
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }
    void cleanupTestCase()
    {
        // Only a test that asked for the "firestore" backend will have started the emulator.
        if (m_emulator)
            m_emulator->stop();
    }

    // --- push ------------------------------------------------------------------------------------

    void nothingWaitingWritesNothing()
    {
        // Room R1 has sync 1, so neither push has anything to send.
        runTask(db.insertRoom(room("R1", "101", 1)));
        runTask(StatusRepo().syncRoomRange());
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(f->cloud->commits, 0);
        // The log line shows the range push really ran, so zero commits is not because the call
        // was skipped.
        QVERIFY(f->database.log->contains("syncRoomRange called"));
    }

    void aRangeMadeOfflineIsPushedWithItsRoomsAndStays()
    {
        // A range made offline (sync 0) covering both rooms, the occupied room R1 with its waiting
        // stay, and the vacant room R2.
        runTask(db.insertRoomRange(range("U-1", "101-102", 0)));
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertRoom(room("R2", "102", 0)));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        // Only the range push is called, yet rooms and stay reach the cloud too: pushing a range
        // also sends its waiting rooms and their stays.
        runTask(StatusRepo().syncRoomRange());
        const auto ranges = runTask(f->cloud->get(CloudQuery("roomrange")));
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first().fields.value("id").toString(), QStringLiteral("U-1"));
        // The range document is stored in the cloud with sync 1, not with the 0 it had locally.
        QCOMPARE(ranges.first().fields.value("sync").toLongLong(), 1);
        QVERIFY(runTask(f->cloud->getDocument("rooms/R1")));
        QVERIFY(runTask(f->cloud->getDocument("rooms/R2")));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData"))).size(), 1);
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R2", 1}}));
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
        QVERIFY(f->database.log->contains("Room ranges to sync: 1"));
    }

    // A stay with isActive 0 must still be pushed although the room no longer shows a guest, so
    // that the cloud also learns of the check-out.
    void aVacantRoomsEndedStayIsPushedWithItsRange()
    {
        // Checked out offline: the room is vacant again, its ended stay waits.
        runTask(db.insertRoomRange(range("U-1", "101", 0)));
        runTask(db.insertRoom(room("R1", "101", 0)));
        runTask(db.insertGuest(stay("R1", "101", 0, 0)));
        runTask(StatusRepo().syncRoomRange());
        runTask(StatusRepo().syncUnsyncedRoomData());
        const auto stays = runTask(f->cloud->get(CloudQuery("rooms/R1/guestData")));
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().fields.value("isActive").toLongLong(), 0);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
    }

    // Range "101-103" has no local room 102; the push must still send both ranges and mark rooms
    // R1, R3 and R4.
    void aRangeRoomRemovedMeanwhileDoesNotStopThePush()
    {
        runTask(db.insertRoomRange(range("U-1", "101-103", 0)));
        runTask(db.insertRoomRange(range("U-2", "201", 0)));
        runTask(db.insertRoom(room("R1", "101", 0)));
        runTask(db.insertRoom(room("R3", "103", 0)));
        runTask(db.insertRoom(room("R4", "201", 0)));
        runTask(StatusRepo().syncRoomRange());
        QCOMPARE(runTask(f->cloud->get(CloudQuery("roomrange"))).size(), 2);
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R3", 1}, {"R4", 1}}));
    }

    // Each row names the cloud path to refuse, then the sync values room R1 and its stay must keep
    // after the failed push.
    void aPushThatFailsLeavesTheRowsWaiting_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<qint64>("roomSync");
        QTest::addColumn<qint64>("staySync");
        // With the room write refused, neither row is marked as sent.
        QTest::newRow("room write fails") << "rooms/R1" << qint64(0) << qint64(0);
        // With only the stay refused, the room is still marked as sent and the stay alone keeps
        // waiting.
        QTest::newRow("stay write fails") << "guestData" << qint64(1) << qint64(0);
    }
    void aPushThatFailsLeavesTheRowsWaiting()
    {
        QFETCH(QString, failing);
        QFETCH(qint64, roomSync);
        QFETCH(qint64, staySync);
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        // The rows use a path fragment ("guestData") rather than a whole document path; writes
        // under a matching path are refused until the field is cleared.
        f->cloud->failWritesTo = failing;
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(localSync().value("R1"), roomSync);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(staySync));
        QVERIFY(f->database.log->all().join('\n').contains("Set aside"));

        // With writes allowed again, the rows set aside by the first push must go out on the next
        // one.
        f->cloud->failWritesTo.clear();
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData"))).size(), 1);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
    }

    // Without a stored call-server address the pushes send nothing and leave the room at 0, so it
    // goes out once an address exists again.
    void pushesWaitForACallServerAddress()
    {
        runTask(db.insertRoomRange(range("U-1", "101", 0)));
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(StatusRepo().syncRoomRange());
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(f->cloud->commits, 0);
        QCOMPARE(localSync().value("R1"), 0);
    }

    // --- many waiting stays ----------------------------------------------------------------------

    void waitingStaysAreLookedUpTogetherAndSentInOneCommit_data()
    {
        // Each backend runs with 3 rooms and with 12; the row names give the read pattern each
        // count should lead to.
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("rooms");
        for (const char *backend : {"embedded", "firestore"}) {
            QTest::addRow("%s, few rooms: a read per room", backend) << QString::fromLatin1(backend) << 3;
            QTest::addRow("%s, many rooms: one read of the current stays", backend) << QString::fromLatin1(backend) << 12;
        }
    }
    void waitingStaysAreLookedUpTogetherAndSentInOneCommit()
    {
        QFETCH(QString, backend);
        QFETCH(int, rooms);
        if (!useBackend(backend))
            QSKIP("Firestore emulator not available");
        seedWaitingStays(rooms);
        // Room R0000 has its current stay in the cloud (checked in online, edited offline since);
        // R0001 only a stay that ended. Another address's current stay stays out of it.
        runTask(f->gate->set("rooms/R0000/guestData/current", CloudSync::guestFields(stay("R0000", "1000", 1, 1, "Ann Lee"))));
        // R0001 has only an ended stay in the cloud; the push must leave it as it is and add the
        // waiting active stay beside it.
        runTask(f->gate->set("rooms/R0001/guestData/ended", CloudSync::guestFields(stay("R0001", "1001", 0, 1, "Ann Lee"))));
        GuestInfoModel elsewhere = stay("R0002", "1002", 1, 1, "Cy Dee");
        elsewhere.ipAddress = QStringLiteral("10.0.0.2");
        runTask(f->gate->set("rooms/R0002/guestData/elsewhere", CloudSync::guestFields(elsewhere)));

        runTask(StatusRepo().syncUnsyncedRoomData());

        // However many rooms there are, all waiting stays go in a single commit.
        QCOMPARE(f->cloud->commits, 1);
        // Above roomReadsAtMost rooms the push finds existing stays with one group read, otherwise
        // with one read per room: 3 rooms expect 0 group reads and 3 reads, 12 rooms expect 1
        // group read and 0 reads.
        const bool oneReadOfAll = rooms > StatusRepo::roomReadsAtMost;
        QCOMPARE(f->cloud->groupReads, oneReadOfAll ? 1 : 0);
        QCOMPARE(f->cloud->reads, oneReadOfAll ? 0 : rooms);
        QCOMPARE(waitingStays(), 0);
        const auto current = runTask(f->gate->get(CloudQuery("rooms/R0000/guestData")));
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.first().id(), QStringLiteral("current"));
        QCOMPARE(current.first().fields.value("guestName").toString(), QStringLiteral("Bo Chan"));
        const auto ended = runTask(f->gate->getDocument("rooms/R0001/guestData/ended"));
        QCOMPARE(ended->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        // Exactly one active stay in R0001: the pushed one, with the ended "Ann Lee" document
        // beside it.
        QCOMPARE(runTask(f->gate->get(CloudQuery("rooms/R0001/guestData").whereEqual("isActive", 1))).size(), 1);
        QCOMPARE(runTask(f->gate->getDocument("rooms/R0002/guestData/elsewhere"))->fields.value("guestName").toString(),
                 QStringLiteral("Cy Dee"));
        // One document per stay of the address, the ended one and the updated record included.
        QCOMPARE(cloudStays(), rooms + 1);
    }

    void manyStaysGoInSeveralCommitsUnderWayTogether()
    {
        // 1001 waiting stays make more commits than may be under way at once.
        seedWaitingStays(1001);
        // While holdCommits is set, every commit the cloud receives is held and counted in
        // heldCommits.
        f->cloud->holdCommits = true;
        StatusRepo pusher;
        StartedTask push(pusher.syncUnsyncedRoomData());
        QElapsedTimer clock;
        clock.start();
        // Event-loop turns until parallelRequests commits are held, giving up after 20 seconds.
        while (f->cloud->heldCommits < CloudSync::parallelRequests && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Some time for a fifth to start, which it must not.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Exactly parallelRequests commits may be under way at once, no more.
        QCOMPARE(f->cloud->heldCommits, CloudSync::parallelRequests);
        f->cloud->holdCommits = false;
        // Releasing the hold lets the queued commits follow.
        QVERIFY(push.finish());
        QList<int> sizes = f->cloud->commitSizes;
        std::sort(sizes.begin(), sizes.end());
        // Sorted sizes must be eight full commits and one holding the single write left over, so
        // the test holds only while 8 × pushWritesPerCommit + 1 equals the 1001 stays.
        QList<int> expected(8, CloudSync::pushWritesPerCommit);
        expected.prepend(1);
        QCOMPARE(sizes, expected);
        QCOMPARE(waitingStays(), 0);
        QCOMPARE(cloudStays(), 1001);
    }

    // A commit is built on the event loop: rooms go in commits of a few writes, not in one of
    // hundreds, so the desk stays responsive during the push.
    void manyWaitingRoomsGoInSmallCommits()
    {
        // Three hundred rooms with sync 0 and no stays, so every write of this push is a room.
        QList<RoomModel> rooms;
        for (int i = 0; i < 300; ++i)
            rooms << room(QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), QString::number(1000 + i), 0);
        runTask(db.insertRoomsBatch(rooms));
        runTask(StatusRepo().syncUnsyncedRoomData());
        // Compared without sorting, so commits arrive in order. With pushWritesPerCommit at 125,
        // as the 1001-stay test requires, the sizes are 125, 125 and 50.
        QCOMPARE(f->cloud->commitSizes, (QList<int>{CloudSync::pushWritesPerCommit, CloudSync::pushWritesPerCommit,
                                                    300 - 2 * CloudSync::pushWritesPerCommit}));
        QVERIFY(!localSync().values().contains(0));
    }

    void aStayChangedWhileItsCommitIsHeldKeepsWaiting()
    {
        // Twelve waiting stays, fewer than one commit holds, so all twelve travel in the commit
        // held below.
        seedWaitingStays(12);
        f->gate->holdNextCommit("guestData");
        StatusRepo pusher;
        StartedTask push(pusher.syncUnsyncedRoomData());
        QVERIFY(f->gate->waitUntilHeld());
        // Offline, the check-in below only changes the local rows and leaves them waiting.
        f->setOnline(false);
        // The check-in replaces room 1005's stay with guest "Cy Dee" while the commit carrying the
        // older "Bo Chan" version is held.
        QVERIFY(runTask(checkIn("1005", "Cy Dee")));
        f->gate->release();
        QVERIFY(push.finish());

        // The push must not mark R0005 as sent, since what it sent is older than the row now
        // stored; the other eleven are marked.
        QCOMPARE(waitingStays(), 1);
        QCOMPARE(stayRowSync("R0005"), std::optional<qint64>(0));
        QCOMPARE(runTask(f->gate->get(CloudQuery("rooms/R0005/guestData"))).first().fields.value("guestName").toString(),
                 QStringLiteral("Bo Chan"));

        // The next push sends the clerk's version over the record it left, not beside it.
        f->setOnline(true);
        // Back online, the next push sends the newer version.
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(waitingStays(), 0);
        const auto record = runTask(f->gate->get(CloudQuery("rooms/R0005/guestData")));
        QCOMPARE(record.size(), 1);
        QCOMPARE(record.first().fields.value("guestName").toString(), QStringLiteral("Cy Dee"));
        // Still twelve: R0005's record was overwritten, not joined by a second document.
        QCOMPARE(cloudStays(), 12);
    }

    void aFailedCommitLeavesOnlyItsStaysWaiting()
    {
        // A thousand stays make several commits; only the commit carrying R0999's stay is written
        // and then reports failure.
        seedWaitingStays(1000);
        // The commit that carries the last room's stay is written but its answer is lost.
        f->gate->failNextCommitAfterWriting("R0999/guestData");
        runTask(StatusRepo().syncUnsyncedRoomData());
        // All stays of that one commit stay waiting, pushWritesPerCommit of them, while those of
        // earlier commits are marked as sent.
        QCOMPARE(waitingStays(), CloudSync::pushWritesPerCommit);
        QCOMPARE(stayRowSync("R0999"), std::optional<qint64>(0));
        QCOMPARE(stayRowSync("R0000"), std::optional<qint64>(1));
        QVERIFY(f->database.log->contains("Error syncing unsynced data: the answer was lost"));

        // Sent again under the same ids: no stay is in the cloud twice.
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(waitingStays(), 0);
        // 1000 and not 1000 plus a commit's worth: the resent stays land on the documents written
        // the first time.
        QCOMPARE(cloudStays(), 1000);
    }

    void aStayTheCloudRefusesIsSetAsideFromItsCommit()
    {
        seedWaitingStays(12);
        // Only the write of R0005's stay is refused; the other writes of the same commit must
        // still go through.
        f->cloud->failWritesTo = QStringLiteral("R0005/guestData");
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(waitingStays(), 1);
        QCOMPARE(stayRowSync("R0005"), std::optional<qint64>(0));
        // Eleven of twelve reached the cloud, so the commit went ahead without the refused write.
        QCOMPARE(cloudStays(), 11);
        QVERIFY(f->database.log->all().join('\n').contains("Set aside the stay of room 1005"));
        // A refused single row is logged as set aside, not reported as an error of the whole push.
        QVERIFY(!f->database.log->all().join('\n').contains("Error syncing unsynced data"));
    }

    void aPushAskedForDuringABatchedPushAddsNoSecondStay()
    {
        // Twelve waiting stays, sent together in the commit the gate holds below.
        seedWaitingStays(12);
        f->gate->holdNextCommit("guestData");
        // CloudSync::pushWaiting is started twice: this first call is held at its stay commit
        // while the second runs.
        StartedTask first(CloudSync::pushWaiting());
        QVERIFY(f->gate->waitUntilHeld());
        // Changed offline while the push is on its way, then the network is reported up again.
        f->setOnline(false);
        QVERIFY(runTask(checkIn("1005", "Cy Dee")));
        f->setOnline(true);
        // Started while the first push is still held, after R0005 was changed offline.
        StartedTask second(CloudSync::pushWaiting());
        // The second push finishes while the first one's commit is still held.
        QVERIFY(second.finish());
        f->gate->release();
        QVERIFY(first.finish());

        // In the end nothing waits, the cloud holds twelve stays, and R0005 has one record with
        // the newer guest name.
        QCOMPARE(waitingStays(), 0);
        QCOMPARE(cloudStays(), 12);
        const auto record = runTask(f->gate->get(CloudQuery("rooms/R0005/guestData")));
        QCOMPARE(record.size(), 1);
        QCOMPARE(record.first().fields.value("guestName").toString(), QStringLiteral("Cy Dee"));
    }

    // --- download --------------------------------------------------------------------------------

    void downloadCopiesTheCallServersData()
    {
        // Cloud data for address A: occupied room R1, vacant room R2, and a room X of another
        // address with the same number 101 that must not be downloaded.
        auto &c = *f->cloud;
        runTask(c.set("rooms/R1", {{"id", "R1"}, {"roomNumber", "101"}, {"guestName", "Ann Lee"}, {"ipAddress", A},
                                   {"checkInDate", "2026-03-07"}, {"checkOutDate", "2026-03-09"}, {"sync", 1}}));
        runTask(c.set("rooms/R2", {{"id", "R2"}, {"roomNumber", "102"}, {"guestName", "vacant"}, {"ipAddress", A},
                                   {"checkInDate", ""}, {"checkOutDate", ""}, {"sync", 1}}));
        runTask(c.set("rooms/X", {{"id", "X"}, {"roomNumber", "101"}, {"guestName", "vacant"}, {"ipAddress", "10.0.0.2"}, {"sync", 1}}));
        runTask(c.add("rooms/R1/guestData", CloudSync::guestFields(stay("R1", "101", 1, 1))));
        // R2's only stay has ended (isActive 0); the download stores only R1's stay.
        runTask(c.add("rooms/R2/guestData", CloudSync::guestFields(stay("R2", "102", 0, 1))));
        // Range G1 has no ipAddress, so the filter on address A never returns it; only G2 is
        // stored.
        runTask(c.add("roomrange", {{"id", "G1"}, {"roomRange", "101-102"}})); // no address or sync
        runTask(c.add("roomrange", {{"id", "G2"}, {"roomRange", "101-102"}, {"ipAddress", A}}));
        runTask(c.add("wakeup", {{"id", "W1"}, {"time", "06:30"}, {"date", "2026-03-08"}, {"destination", "101"}, {"ipAddress", A}, {"sync", 1}}));
        runTask(c.add("display_name", {{"message", 1}, {"ipAddress", A}}));
        runTask(c.add("mandatory_fields", {{"keys", "[\"First Name\",\"Phone\"]"}, {"ipAddress", A}}));
        // Read in document-id order: "lang-a" first, "lang-b" last.
        runTask(c.set("language_index/lang-a", {{"language", 3}, {"ipAddress", A}}));
        runTask(c.set("language_index/lang-b", {{"language", 12}, {"ipAddress", A}})); // no such language
        int wakeUpReloads = 0, languageApplied = 0;
        // The hooks count how often the download asks to reload the wake-up list and to apply the
        // stored language.
        CloudSync::hooks().reloadWakeUpList = [&]() -> QCoro::Task<> { ++wakeUpReloads; co_return; };
        CloudSync::hooks().applyStoredLanguage = [&]() -> QCoro::Task<> { ++languageApplied; co_return; };

        runTask(StatusRepo().syncAllData());

        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R2", 1}}));
        const auto stays = runTask(db.getGuests(A));
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().id, QStringLiteral("R1"));
        const auto ranges = runTask(db.getRoomRange(A));
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first().id, QStringLiteral("G2"));
        // G2's document has no sync field, and it is stored locally with sync 0.
        QCOMPARE(ranges.first().sync, 0);
        QCOMPARE(runTask(db.getWakeUpCalls(A)).size(), 1);
        QCOMPARE(wakeUpReloads, 1);
        QCOMPARE(runTask(db.getDisplayName(A)), std::optional<qint64>(1));
        // Mandatory keys stored in the cloud as JSON text come back locally as a list of strings.
        QCOMPARE(runTask(db.getMandatoryFields(A))->value("keys").toStringList(), QStringList({"First Name", "Phone"}));
        // Both language documents are stored in turn; the one outside 0..8 is stored as 0.
        QCOMPARE(runTask(db.getLanguageIndex(A)), std::optional<qint64>(0));
        QVERIFY(f->database.log->contains("Synced language selections from Firestore: 3"));
        QVERIFY(f->database.log->contains("Synced language selections from Firestore: 0"));
        // Applied once for the whole download, not once per language document.
        QCOMPARE(languageApplied, 1);
    }

    void downloadStoresTheStaysThatRoomByRoomReadsGive_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("embedded") << QStringLiteral("embedded");
        QTest::newRow("firestore") << QStringLiteral("firestore");
    }
    void downloadStoresTheStaysThatRoomByRoomReadsGive()
    {
        QFETCH(QString, backend);
        if (!useBackend(backend))
            QSKIP("Firestore emulator not available");
        // A second call-server address, for documents the download must leave out.
        const QString B = QStringLiteral("10.0.0.2");
        // Builds stay fields with a chosen isActive, guest name and address; every stay carries
        // its room's id as "id" and sync 1.
        auto stayOf = [](const QString &roomId, qint64 active, const QString &name, const QString &address) {
            GuestInfoModel g = stay(roomId, "1", active, 1);
            g.guestName = name;
            g.ipAddress = address;
            return CloudSync::guestFields(g);
        };
        // Room R3 has the same number 101 as R1 but belongs to address B.
        RoomModel other = room("R3", "101", 1);
        other.ipAddress = B;
        CloudWriteBatch batch;
        batch.set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1, "Ann Lee")))
            .set("rooms/R2", CloudSync::roomFields(room("R2", "102", 1)))
            .set("rooms/R3", CloudSync::roomFields(other))
            .set("rooms/R4", CloudSync::roomFields(room("R4", "104", 1)))
            // Two current stays in R1: the store gives them by "isActive", so "Second" comes last.
            .set("rooms/R1/guestData/a", stayOf("R1", 2, "Second", A))
            .set("rooms/R1/guestData/b", stayOf("R1", 1, "First", A))
            .set("rooms/R1/guestData/c", stayOf("R1", 0, "Ended", A))
            .set("rooms/R3/guestData/x", stayOf("R3", 1, "Other server", B))
            .set("rooms/R4/guestData/y", stayOf("R4", 1, "Stay of B", B))
            // A stay whose room document is gone.
            .set("rooms/GONE/guestData/g", stayOf("GONE", 1, "No room", A));
        runTask(f->cloud->commit(batch));

        // What reading each room's stays in turn stores: the last stay read of a room wins.
        QMap<QString, QString> expected;
        for (const CloudDocument &roomDoc : runTask(f->cloud->get(CloudQuery("rooms").whereEqual("ipAddress", A))))
            for (const CloudDocument &doc : runTask(f->cloud->get(CloudQuery(CloudSync::guestCollection(roomDoc.id()))
                                                                      .whereEqual("ipAddress", A)
                                                                      .where("isActive", CloudFilterOp::NotEqual, 0))))
                expected.insert(doc.fields.value("id").toString(), doc.fields.value("guestName").toString());
        // Only R1 has current stays of A ("Ended" has isActive 0); with "Second" read last, R1
        // maps to "Second".
        QCOMPARE(expected, (QMap<QString, QString>{{"R1", "Second"}}));
        // Resets the read count so that only the download's reads are counted, not the look-ups
        // made above for the expected map.
        f->cloud->reads = 0;

        runTask(StatusRepo().syncAllData());

        QMap<QString, QString> stored;
        for (const QVariantMap &row : runTask(db.rawQuery(QStringLiteral("SELECT id, guestName FROM guestData"), {})))
            stored.insert(row.value("id").toString(), row.value("guestName").toString());
        // The download's single group read must end with the same rows as reading each room in
        // turn.
        QCOMPARE(stored, expected);
        // R3 belongs to address B and is not stored; R4 is stored with no stay.
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R2", 1}, {"R4", 1}}));
        // "rooms" is read once; the stays of all rooms come from one group read.
        QCOMPARE(f->cloud->groupReads, 1);
        QCOMPARE(f->cloud->reads, 6);
    }

    // The same keys given once as JSON text and once as a list value.
    void mandatoryKeysAsTextOrArrayGiveTheSameList_data()
    {
        QTest::addColumn<QVariant>("keys");
        QTest::newRow("json text") << QVariant("[\"Email\",\"Phone\"]");
        QTest::newRow("array") << QVariant(QVariantList{"Email", "Phone"});
    }
    void mandatoryKeysAsTextOrArrayGiveTheSameList()
    {
        QFETCH(QVariant, keys);
        runTask(f->cloud->add("mandatory_fields", {{"keys", keys}, {"ipAddress", A}}));
        runTask(StatusRepo().syncMandatoryFieldsFromFirebase());
        QCOMPARE(runTask(db.getMandatoryFields(A))->value("keys").toStringList(), QStringList({"Email", "Phone"}));
    }

    void downloadNeverReplacesRowsThatWaitForThePush()
    {
        // The cloud still shows R1 occupied by "Cloud Guest" with an active stay.
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1, "Cloud Guest"))));
        runTask(f->cloud->add("rooms/R1/guestData", CloudSync::guestFields(stay("R1", "101", 1, 1))));
        // Checked out offline: the local rows say vacant and ended, and wait for the push.
        runTask(db.insertRoom(room("R1", "101", 0)));
        runTask(db.insertGuest(stay("R1", "101", 0, 0)));
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(db.getRooms(A)).first().guestName, QStringLiteral("vacant"));
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(0));
        // The cloud's active stay was not taken in, so no current guest appears locally.
        QVERIFY(runTask(db.getGuests(A)).isEmpty());
    }

    void aRemovedRowComesBackWithTheDownload()
    {
        // The room exists in the cloud and is downloaded once, deleted locally, then downloaded
        // again.
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        runTask(StatusRepo().syncAllData());
        runTask(db.deleteRoomByRoomNumber("101", A));
        runTask(StatusRepo().syncAllData());
        // The deletion only touched local rows, so the cloud copy comes back with the next
        // download.
        QCOMPARE(runTask(db.getRooms(A)).size(), 1);
    }

    void badDocumentsAreSkippedNotFatal()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        // A room document with a numeric id and a list as room number, which cannot be stored as a
        // room.
        runTask(f->cloud->set("rooms/bad", {{"id", 7}, {"roomNumber", QVariantList{}}, {"ipAddress", A}}));
        // A language given as text instead of a number, which is not stored.
        runTask(f->cloud->add("language_index", {{"language", "three"}, {"ipAddress", A}}));
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(db.getRooms(A)).size(), 1);
        QVERIFY(!runTask(db.getLanguageIndex(A)).has_value());
        // At least one warning per bad document; the download itself does not throw.
        QVERIFY(f->database.log->texts(LogLevel::Warning).size() >= 2);
    }

    void downloadedRangesBeyondTheClerksLimitsAreSkipped()
    {
        // Range "ok" has sync 1, so the push called at the end has nothing to expand.
        runTask(f->cloud->set("roomrange/ok", CloudSync::rangeFields(range("ok", "1-3", 1))));
        // Range "1-2001" has too many rooms, "long" a room number too long for the clerk's limits;
        // neither is stored.
        runTask(f->cloud->set("roomrange/many", CloudSync::rangeFields(range("many", "1-2001", 0))));
        runTask(f->cloud->set("roomrange/long", CloudSync::rangeFields(range("long", "0-9223372036854775807", 0))));
        runTask(StatusRepo().syncRoomRangeData());
        const auto stored = runTask(db.getRoomRange(A));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().id, QStringLiteral("ok"));
        const QStringList warnings = f->database.log->texts(LogLevel::Warning).filter("Skipped cloud document");
        QCOMPARE(warnings.size(), 2);
        // The warning names the document path and reuses the same messages SettingRepo gives a
        // clerk.
        QVERIFY(warnings.contains("Skipped cloud document roomrange/many: " + SettingRepo::tooManyRoomsMessage()));
        QVERIFY(warnings.contains("Skipped cloud document roomrange/long: " + SettingRepo::tooLongRoomNumberMessage()));
        // Nothing waits that the push would expand.
        runTask(StatusRepo().syncRoomRange());
        QVERIFY(runTask(db.getRooms(A)).isEmpty());
    }

    void aFailingPartFailsTheDownloadAfterTheOthersEnd()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        // Every read fails from here on.
        f->cloud->failReads = true;
        // The failure reaches the caller as a CloudError instead of being swallowed.
        QVERIFY_THROWS_EXCEPTION(CloudError, runTask(StatusRepo().syncAllData()));
    }

    // --- a change made while the push runs --------------------------------------------------------

    void aCheckInDuringThePushKeepsWaiting_data()
    {
        // Each row names the path whose commit is held, and whether the range push or the room
        // push runs.
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("rangePush");
        QTest::newRow("room push, its room write held") << "rooms/R1" << false;
        QTest::newRow("range push, its range write held") << "roomrange" << true;
    }
    void aCheckInDuringThePushKeepsWaiting()
    {
        QFETCH(QString, held);
        QFETCH(bool, rangePush);
        runTask(db.insertRoomRange(range("U-1", "101", 0)));
        runTask(db.insertRoom(room("R1", "101", 0)));
        f->gate->holdNextCommit(held);
        StatusRepo pusher; // outlives its task
        StartedTask push(rangePush ? pusher.syncRoomRange() : pusher.syncUnsyncedRoomData());
        QVERIFY(f->gate->waitUntilHeld());

        f->setOnline(false); // the network flaps: the check-in is stored for the push
        // The offline check-in changes R1 locally while the push's commit for it is still held.
        QVERIFY(runTask(checkIn("101")));
        f->gate->release();
        QVERIFY(push.finish());

        // After the push, the local room still shows the checked-in guest and its stay row exists;
        // what the push sent did not replace them.
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(stayRowSync("R1").has_value(), true);
        f->setOnline(true);
        // Back online, one more push sends the check-in, after which room and stay both have sync
        // 1.
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData").whereEqual("isActive", 1))).size(), 1);
        QCOMPARE(localSync().value("R1"), 1);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
    }

    void anOnlineCheckInWaitsForThePushsWriteOfItsRoom()
    {
        runTask(db.insertRoom(room("R1", "101", 0)));
        // The push's write of room R1 is held, so the online check-in below runs while that write
        // is on its way.
        f->gate->holdNextCommit("rooms/R1");
        StatusRepo pusher;
        StartedTask push(pusher.syncUnsyncedRoomData());
        QVERIFY(f->gate->waitUntilHeld());
        // Started without waiting; it has to finish after the held room write is released.
        StartedTask checkingIn(checkIn("101"));
        f->gate->release();
        QVERIFY(push.finish());
        QVERIFY(checkingIn.finish());

        // No snack-bar message: the check-in went through without an error shown to the clerk.
        QCOMPARE(f->snackBar->messages, QStringList());
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("Ann Lee"));
        // Room R1 ends with sync 1 and the cloud shows the checked-in guest with one active stay.
        QCOMPARE(localSync().value("R1"), 1);
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData").whereEqual("isActive", 1))).size(), 1);
    }

    void anEndedStayChangedDuringItsPushKeepsWaiting()
    {
        // Checked out offline; while its push is on the way the guest is checked in again offline.
        runTask(db.insertRoom(room("R1", "101", 0)));
        // The ended stay waits with sync 0; its push is held at the stay commit.
        runTask(db.insertGuest(stay("R1", "101", 0, 0)));
        f->gate->holdNextCommit("guestData");
        StatusRepo pusher;
        StartedTask push(pusher.syncUnsyncedRoomData());
        QVERIFY(f->gate->waitUntilHeld());
        f->setOnline(false);
        // Offline, the check-in replaces the ended stay with a current one for "Bo Chan" while the
        // ended one is still on its way.
        QVERIFY(runTask(checkIn("101", "Bo Chan")));
        f->gate->release();
        QVERIFY(push.finish());
        // The stay row keeps sync 0 because the version now stored is not the one the push sent.
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(0));
        QCOMPARE(runTask(db.getGuests(A)).first().guestName, QStringLiteral("Bo Chan"));
    }

    // --- rows the cloud can never take ------------------------------------------------------------

    void aRoomTheCloudCannotTakeIsSetAside_data()
    {
        // Each row adds one room that cannot reach the cloud; "refused" is the path the cloud
        // store refuses, empty for none.
        QTest::addColumn<QString>("badId");
        QTest::addColumn<QString>("refused");
        QTest::newRow("no id (downloaded without one)") << "" << "";
        // An id containing "/" is not a single document name under "rooms".
        QTest::newRow("an id that is no document name") << "a/b" << "";
        QTest::newRow("refused by the server") << "R2" << "rooms/R2";
    }
    void aRoomTheCloudCannotTakeIsSetAside()
    {
        QFETCH(QString, badId);
        QFETCH(QString, refused);
        runTask(db.insertRoom(room("R1", "101", 0)));
        // The bad room sits between two good ones, so the check shows it does not stop either of
        // them.
        runTask(db.insertRoom(room(badId, "102", 0)));
        runTask(db.insertRoom(room("R3", "103", 0, "Ann Lee")));
        runTask(db.insertGuest(stay("R3", "103", 1, 0)));
        f->cloud->failWritesTo = refused;
        runTask(StatusRepo().syncUnsyncedRoomData());
        QVERIFY(runTask(f->cloud->getDocument("rooms/R1")));
        QVERIFY(runTask(f->cloud->getDocument("rooms/R3")));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R3/guestData"))).size(), 1);
        // Only the bad room keeps sync 0; the rooms around it, and R3's stay, are pushed.
        QCOMPARE(localSync().value("R1"), 1);
        QCOMPARE(localSync().value(badId), 0);
        QVERIFY(f->database.log->all().join('\n').contains("Set aside"));
        QVERIFY(!f->database.log->all().join('\n').contains("Error syncing unsynced data"));

        // The next push is not blocked either.
        runTask(db.insertRoom(room("R4", "104", 0)));
        runTask(StatusRepo().syncUnsyncedRoomData());
        QVERIFY(runTask(f->cloud->getDocument("rooms/R4")));
    }

    // --- one room and one range per number and text ----------------------------------------------

    void anOfflineRoomOfANumberTheCloudHasIsAdopted_data()
    {
        QTest::addColumn<bool>("checkedIn");
        QTest::newRow("vacant") << false;
        QTest::newRow("checked in offline") << true;
    }
    void anOfflineRoomOfANumberTheCloudHasIsAdopted()
    {
        QFETCH(bool, checkedIn);
        // Another desk created room 150 and its range while this desk did the same offline.
        runTask(f->cloud->set("rooms/C1", CloudSync::roomFields(room("C1", "150", 1))));
        runTask(f->cloud->set("roomrange/G1", CloudSync::rangeFields(range("G1", "150", 1))));
        // Local range and room both wait with sync 0 and their own ids.
        runTask(db.insertRoomRange(range("U-1", "150", 0)));
        runTask(db.insertRoom(room("L1", "150", 0, checkedIn ? "Ann Lee" : "vacant")));
        if (checkedIn)
            runTask(db.insertGuest(stay("L1", "150", 1, 0)));

        runTask(StatusRepo().syncRoomRange());
        runTask(StatusRepo().syncUnsyncedRoomData());

        const auto rooms = runTask(f->cloud->get(CloudQuery("rooms").whereEqual("roomNumber", "150")));
        // Still a single cloud room 150, with the cloud's id C1: the push did not add L1.
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().id(), QStringLiteral("C1"));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("roomrange").whereEqual("roomRange", "150"))).size(), 1);
        // Locally L1 is gone and C1 is kept with sync 1, so the desk took the cloud's room over.
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"C1", 1}}));
        QCOMPARE(runTask(db.getRoomRange(A)).size(), 1);
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
        if (checkedIn) {
            QCOMPARE(rooms.first().fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
            QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/C1/guestData").whereEqual("isActive", 1))).size(), 1);
            // The offline check-in moved to the adopted room: its stay row now carries C1's id and
            // has been pushed.
            QCOMPARE(stayRowSync("C1"), std::optional<qint64>(1));
        }
    }

    void aRangeAnotherDeskAddsWhileThePushWaitsIsAdopted_data()
    {
        QTest::addColumn<bool>("checkedIn");
        QTest::newRow("vacant") << false;
        QTest::newRow("checked in offline") << true;
    }
    void aRangeAnotherDeskAddsWhileThePushWaitsIsAdopted()
    {
        QFETCH(bool, checkedIn);
        // Range "160" made here offline; the push waits for a clerk's write of this desk while
        // another desk adds the same range online.
        runTask(db.insertRoomRange(range("U-1", "160", 0)));
        runTask(db.insertRoom(room("L1", "160", 0, checkedIn ? "Ann Lee" : "vacant")));
        if (checkedIn)
            runTask(db.insertGuest(stay("L1", "160", 1, 0)));
        // Holds the desk lock as a clerk's write would.
        std::optional<AsyncMutex::Guard> clerk(runTask(lockDesk()));
        StartedTask push(CloudSync::pushWaiting());
        // QTRY_COMPARE turns the event loop until the push is queued on the desk lock, so the
        // writes below happen before it runs.
        QTRY_COMPARE(CloudSync::deskLock().waiting(), 1);
        // Another desk's range and room 160 are written straight to the cloud while the push
        // waits.
        runTask(f->gate->set("roomrange/G1", CloudSync::rangeFields(range("G1", "160", 1))));
        runTask(f->gate->set("rooms/C1", CloudSync::roomFields(room("C1", "160", 1))));
        // Releasing the clerk's lock lets the push run, and it meets the cloud's G1 and C1.
        clerk.reset();
        QVERIFY(push.finish());

        verifyOneRange160AndOneRoom160();
        // The local range took the cloud's id G1, and the only local room is C1.
        QCOMPARE(runTask(db.getRoomRange(A)).first().id, QStringLiteral("G1"));
        QCOMPARE(localSync().firstKey(), QStringLiteral("C1"));
        if (checkedIn) {
            QCOMPARE(runTask(f->cloud->getDocument("rooms/C1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
            QCOMPARE(stayRowSync("C1"), std::optional<qint64>(1));
        }
    }

    void aRangeAddedOnlineDuringThePushOfTheSameRangeIsAddedOnce_data()
    {
        // Each row holds the answer of a different look-up the push makes before writing, once the
        // read itself is done.
        QTest::addColumn<QString>("heldRead");
        QTest::newRow("the push's look-up of ranges") << "roomrange";
        QTest::newRow("the push's look-up of rooms") << "rooms";
    }
    void aRangeAddedOnlineDuringThePushOfTheSameRangeIsAddedOnce()
    {
        QFETCH(QString, heldRead);
        // Added here offline; back online, the clerk adds it again while the push sends it.
        f->setOnline(false);
        SettingRepo offline;
        // The form offline stores range 160 and its room locally, waiting for the push.
        QVERIFY(runTask(offline.addRoomRangeWithRooms("160", &f->form)));
        f->setOnline(true);
        f->gate->holdNextRead(heldRead, HoldingCloudStore::When::AfterWriting);
        StartedTask push(CloudSync::pushWaiting());
        QVERIFY(f->gate->waitUntilHeld());
        SettingRepo online;
        StartedTask adding(online.addRoomRangeWithRooms("160", &f->form));
        // Either the online add already finished or it is queued behind the push on the desk lock;
        // both orders must end with one range and one room.
        QTRY_VERIFY(adding.done() || CloudSync::deskLock().waiting() > 0);
        f->gate->release();
        QVERIFY(push.finish());
        QVERIFY(adding.finish());
        // A last push sends anything the two runs above left waiting.
        runTask(CloudSync::pushWaiting());

        verifyOneRange160AndOneRoom160();
    }

    void aRoomAddedOnlineBetweenTwoCommitsOfThePushIsAdopted()
    {
        // 130 rooms made offline go in two commits; between them the clerk adds the last one's
        // number online.
        f->setOnline(false);
        SettingRepo offline;
        // "1000-1129" is 130 rooms, all waiting after the offline add.
        QVERIFY(runTask(offline.addRoomRangeWithRooms("1000-1129", &f->form)));
        f->setOnline(true);
        // Holds the first commit of room writes, so the online add below comes between the push's
        // two commits.
        f->gate->holdNextCommit("rooms/");
        StartedTask push(CloudSync::pushWaiting());
        QVERIFY(f->gate->waitUntilHeld());
        SettingRepo online;
        StartedTask adding(online.addRoomRangeWithRooms("1129", &f->form));
        // The online add queues on the desk lock behind the push instead of writing room 1129
        // straight away.
        QTRY_COMPARE(CloudSync::deskLock().waiting(), 1);
        f->gate->release();
        QVERIFY(push.finish());
        QVERIFY(adding.finish());

        // Room 1129 exists once in the cloud and the address has all 130 rooms, so the offline and
        // online copies became one.
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms").whereEqual("roomNumber", "1129"))).size(), 1);
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms").whereEqual("ipAddress", A))).size(), 130);
        QCOMPARE(localSync().size(), 130);
        // No room is left waiting afterwards.
        QVERIFY(runTask(db.getRoomsWithSyncZero(A)).isEmpty());
    }

    // --- a push retried after its write went through ---------------------------------------------

    void aPushRetriedAfterALostAnswerAddsNoSecondDocument_data()
    {
        // Each row names the commit whose answer is lost and the collection that must end with a
        // single document.
        QTest::addColumn<QString>("lost");
        QTest::addColumn<QString>("collection");
        QTest::newRow("room range") << "roomrange" << "roomrange";
        QTest::newRow("stay") << "guestData" << "rooms/R1/guestData";
        QTest::newRow("wake-up call") << "wakeup" << "wakeup";
    }
    void aPushRetriedAfterALostAnswerAddsNoSecondDocument()
    {
        QFETCH(QString, lost);
        QFETCH(QString, collection);
        runTask(db.insertRoomRange(range("U-1", "101", 0)));
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        // A waiting wake-up call, so all three pushes have something to send.
        runTask(db.insertWakeUp(SyncRecords::wakeUp("W-1")));
        // Runs the range, room-data and wake-up pushes in that order; the first run loses one
        // commit's answer, the second resends what is still waiting.
        auto pushAll = [] {
            runTask(StatusRepo().syncRoomRange());
            runTask(StatusRepo().syncUnsyncedRoomData());
            runTask(WakeUpRepo().syncWakeUpCalls());
        };
        f->gate->failNextCommitAfterWriting(lost);
        pushAll();
        pushAll();
        // One document: the resend reused the id of the one already written.
        QCOMPARE(runTask(f->cloud->get(CloudQuery(collection))).size(), 1);
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
        // All three kinds of row are marked as sent after the second run.
        QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
    }

    // --- the download beside local changes ------------------------------------------------------------

    void aDownloadKeepsACheckInMadeAfterItBegan()
    {
        // Cloud and local both have R1 vacant with sync 1.
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        runTask(db.insertRoom(room("R1", "101", 1)));
        // The download has read the cloud (room vacant); its answer is held while the clerk
        // checks a guest in online.
        f->gate->holdNextRead("rooms", HoldingCloudStore::When::AfterWriting);
        StatusRepo downloader;
        // syncRoomsData is held after reading the vacant room, before storing what it read.
        StartedTask download(downloader.syncRoomsData());
        QVERIFY(f->gate->waitUntilHeld());
        // Online check-in while the download's answer is held.
        QVERIFY(runTask(checkIn("101")));
        f->gate->release();
        QVERIFY(download.finish());
        // The stale vacant room from the held read does not replace the check-in.
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(localSync().value("R1"), 1);
        // The next download brings nothing older.
        runTask(StatusRepo().syncAllData());
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("Ann Lee"));
    }

    void aDownloadKeepsAStayEndedWhileItRan()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1, "Ann Lee"))));
        runTask(f->cloud->add("rooms/R1/guestData", CloudSync::guestFields(stay("R1", "101", 1, 1))));
        runTask(db.insertRoom(room("R1", "101", 1, "Ann Lee")));
        // The local stay row matches the cloud's active stay, with sync 1.
        runTask(db.insertGuest(stay("R1", "101", 1, 1)));
        f->gate->holdNextRead("guestData", HoldingCloudStore::When::AfterWriting);
        StatusRepo downloader;
        StartedTask download(downloader.syncGuestData());
        QVERIFY(f->gate->waitUntilHeld());
        // Checked out online meanwhile: the local stay row is gone, the cloud's is ended.
        QVERIFY(runTask(StatusRepo().removeGuestNameCheckOut("101", testWriteContext())));
        f->gate->release();
        QVERIFY(download.finish());
        // The active stay that the held read returned is not stored back.
        QVERIFY(runTask(db.getGuests(A)).isEmpty());
    }

    void aWakeUpCallDeletedOfflineStaysDeletedAfterADownload()
    {
        runTask(f->cloud->set("wakeup/W1", {{"id", "W1"}, {"time", "06:30"}, {"date", "2026-03-08"}, {"destination", "101"},
                                            {"ipAddress", A}, {"sync", 1}}));
        // Downloads the cloud's wake-up call so that it exists locally.
        runTask(StatusRepo().syncWakeUpCallsData());
        QCOMPARE(runTask(db.getWakeUpCalls(A)).size(), 1);
        f->setOnline(false);
        // Deleted offline, so the cloud still has the call for now.
        runTask(WakeUpRepo().deleteWakeUpCall("W1"));
        // A download run while offline must not bring the deleted call back.
        runTask(StatusRepo().syncWakeUpCallsData());
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        f->setOnline(true);
        // Back online, the push removes the call from the cloud, and the next download finds
        // nothing to restore.
        runTask(WakeUpRepo().syncWakeUpCalls());
        runTask(StatusRepo().syncWakeUpCallsData());
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        QVERIFY(runTask(f->cloud->get(CloudQuery("wakeup"))).isEmpty());
    }
};

// Creates a QCoreApplication without a GUI, whose event loop the processEvents calls and QTRY
// checks above turn.
QTEST_GUILESS_MAIN(TestStatusMethodsRepoSync)
#include "tst_status_methods_repo_sync.moc"
