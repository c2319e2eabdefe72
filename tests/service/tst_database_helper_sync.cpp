// The local side of the cloud sync: compare-and-set marks, downloads that keep local changes,
// and a room or range made offline giving way to the cloud's of the same number or text.
#include "support/database_fixture.h"
#include "support/sync_records.h"

#include <QtTest>

namespace {
// The address that the SyncRecords rows carry; the tests pass it to the address-filtered reads.
const QString A = SyncRecords::address;

using SyncRecords::room;
using SyncRecords::wakeUp;

// Builds a stay for room number 101 with the given id, guest name and sync.
GuestInfoModel stay(const QString &id, const QString &name, qint64 sync)
{
    return SyncRecords::stay(id, QStringLiteral("101"), 1, sync, name);
}

// Reads the stored room with this id; an empty id in the result means no such row.
RoomModel stored(const QString &id)
{
    return SyncRecords::localRoom(id);
}
} // namespace

class TestDatabaseHelperSync : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;
    // Every test here goes through this helper, while the fixture is still rebuilt around each
    // test.
    DatabaseHelper db;

private Q_SLOTS:
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void onlyRowsUnchangedSinceTheReadAreMarked()
    {
        runTask(db.insertRoom(room("R1", "101", 0)));
        runTask(db.insertRoom(room("R2", "102", 0)));
        runTask(db.insertRoom(room("R3", "103", 0)));
        // This snapshot is what markRoomsSynced compares against later.
        const QList<RoomModel> read = runTask(db.getRoomsWithSyncZero(A));
        runTask(db.updateRoom(room("R2", "102", 0, "Ann Lee"))); // checked in meanwhile
        runTask(db.deleteRoomByRoomNumber("103", A));            // removed meanwhile
        // Only rows still equal to the snapshot get sync 1 and are returned: R2's guest changed
        // and R3 is gone.
        QCOMPARE(runTask(db.markRoomsSynced(read)), QStringList{"R1"});
        QCOMPARE(stored("R1").sync, std::optional<qint64>(1));
        QCOMPARE(stored("R2").sync, std::optional<qint64>(0));
        QCOMPARE(stored("R2").guestName, QStringLiteral("Ann Lee"));
        QVERIFY(stored("R3").id.isEmpty());
    }

    void marksCoverStaysRangesAndWakeUps()
    {
        runTask(db.insertGuest(stay("R1", "Ann Lee", 0)));
        runTask(db.insertWakeUp(wakeUp("W1", 0)));
        const RoomRangeModel range = SyncRecords::range("U-1", "101", 0);
        runTask(db.insertRoomRange(range));
        // The snapshot of unsynced stays.
        const auto stays = runTask(db.getUnsyncGuests(QString(), A));
        // Reinserting the same id with another name changes the row, so marking the snapshot marks
        // nothing.
        runTask(db.insertGuest(stay("R1", "Bo Chan", 0)));
        QVERIFY(runTask(db.markGuestsSynced(stays)).isEmpty());
        // The wake-up call and the range are unchanged since they were written, so both are
        // marked.
        QCOMPARE(runTask(db.markWakeUpsSynced({wakeUp("W1", 0)})), QStringList{"W1"});
        QCOMPARE(runTask(db.markRoomRangesSynced({range})), QStringList{"U-1"});
        QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
    }

    void aDownloadStoresOnlyRowsNobodyTouched()
    {
        runTask(db.insertRoom(room("SAME", "101", 1)));
        runTask(db.insertRoom(room("WAITS", "102", 0, "Ann Lee")));
        runTask(db.insertRoom(room("CHANGED", "103", 1)));
        runTask(db.insertRoom(room("GONE", "104", 1)));
        // The snapshot against which the download decides which local rows are untouched.
        const QList<RoomModel> before = runTask(db.getRooms(A));
        runTask(db.updateRoom(room("CHANGED", "103", 1, "Bo Chan")));
        runTask(db.deleteRoomByRoomNumber("104", A));
        QList<RoomModel> cloud;
        for (const QString &id : {"SAME", "WAITS", "CHANGED", "GONE", "NEW"})
            cloud << room(id, "1" + id, 1, "Cloud Guest");
        // Only SAME and NEW are stored. WAITS has sync 0 and keeps its local change, CHANGED
        // differs from the snapshot, and GONE was deleted after the snapshot and stays deleted.
        QCOMPARE(runTask(db.storeDownloadedRooms(cloud, before)), 2);
        QCOMPARE(stored("SAME").guestName, QStringLiteral("Cloud Guest"));
        QCOMPARE(stored("NEW").guestName, QStringLiteral("Cloud Guest"));
        QCOMPARE(stored("WAITS").guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(stored("CHANGED").guestName, QStringLiteral("Bo Chan"));
        QVERIFY(stored("GONE").id.isEmpty());
    }

    // Over a thousand rows: the local rows are read a few hundred ids at a time, and the rows
    // stored in runs; the rules hold for rows in every run.
    void aLargeDownloadKeepsTheRulesForEveryRow()
    {
        const int rooms = 1200;
        QList<RoomModel> local;
        for (int i = 0; i < rooms; ++i)
            local << room(QStringLiteral("R%1").arg(i), QString::number(1000 + i), i % 400 == 399 ? 0 : 1);
        runTask(db.insertRoomsBatch(local));
        const QList<RoomModel> before = runTask(db.getRooms(A));
        runTask(db.updateRoom(room("R1150", "2150", 1, "Bo Chan"))); // checked in meanwhile
        // Room number 2100 belongs to R1100, since numbers are 1000 plus the index.
        runTask(db.deleteRoomByRoomNumber("2100", A));                 // removed meanwhile
        QList<RoomModel> cloud;
        for (int i = 0; i < rooms; ++i)
            if (i != 1180)
                cloud << room(QStringLiteral("R%1").arg(i), QString::number(1000 + i), 1, "Cloud Guest");
        // R1190 now appears twice in the list; this second copy is the one expected to be stored.
        cloud << room("R1190", "2190", 1, "Later Guest"); // the server's later row of an id wins
        // 1,200 rows, less three waiting, one changed and one removed meanwhile.
        QCOMPARE(runTask(db.storeDownloadedRooms(cloud, before)), 1195);
        QCOMPARE(stored("R0").guestName, QStringLiteral("Cloud Guest"));
        QCOMPARE(stored("R1000").guestName, QStringLiteral("Cloud Guest"));
        for (const QString waiting : {"R399", "R799", "R1199"}) {
            QCOMPARE(stored(waiting).guestName, QStringLiteral("vacant"));
            QCOMPARE(stored(waiting).sync, std::optional<qint64>(0));
        }
        QCOMPARE(stored("R1150").guestName, QStringLiteral("Bo Chan"));
        QVERIFY(stored("R1100").id.isEmpty());
        QVERIFY(stored("R1180").id.isEmpty()); // the cloud no longer has it
        QCOMPARE(stored("R1190").guestName, QStringLiteral("Later Guest"));
    }

    void aDownloadRemovesSyncedRowsTheCloudNoLongerHas()
    {
        runTask(db.insertRoom(room("KEPT", "101", 1)));
        runTask(db.insertRoom(room("REMOVED", "102", 1)));
        runTask(db.insertRoom(room("WAITS", "103", 0)));
        runTask(db.insertRoom(room("UNREADABLE", "104", 1)));
        runTask(db.insertRoom(room("CHANGED", "105", 1)));
        const QList<RoomModel> before = runTask(db.getRooms(A));
        runTask(db.updateRoom(room("CHANGED", "105", 1, "Bo Chan")));
        // REMOVED is synced, unchanged and absent from the cloud list, so it is deleted. Ids in
        // the third argument are kept even though the cloud list lacks them, and so are WAITS
        // (sync 0) and CHANGED (changed since the snapshot).
        runTask(db.storeDownloadedRooms({room("KEPT", "101", 1)}, before, {"UNREADABLE"}));
        QStringList ids;
        for (const auto &r : runTask(db.getRooms(A)))
            ids << r.id;
        QCOMPARE(ids, (QStringList{"KEPT", "WAITS", "UNREADABLE", "CHANGED"}));
    }

    void aDownloadHonoursPendingWakeUpDeletions()
    {
        // A pending deletion of W1 makes the download skip W1, so only W2 is stored and counted.
        runTask(db.insertPendingDeletion("W1"));
        QCOMPARE(runTask(db.storeDownloadedWakeUps({wakeUp("W1", 1), wakeUp("W2", 1)}, {})), 1);
        const auto calls = runTask(db.getWakeUpCalls(A));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().id, QStringLiteral("W2"));
    }

    void anOfflineRoomGivesWayToTheCloudsRoomOfItsNumber_data()
    {
        QTest::addColumn<QString>("guest");
        QTest::addColumn<bool>("waitingStay");
        // Holds the Adoption value as an int, so QFETCH can carry it as a plain column.
        QTest::addColumn<int>("expected");
        QTest::newRow("new and vacant") << "vacant" << false << int(DatabaseHelper::Adoption::Replaced);
        QTest::newRow("checked in") << "Ann Lee" << true << int(DatabaseHelper::Adoption::Moved);
        QTest::newRow("checked out offline") << "vacant" << true << int(DatabaseHelper::Adoption::Moved);
    }
    void anOfflineRoomGivesWayToTheCloudsRoomOfItsNumber()
    {
        QFETCH(QString, guest);
        QFETCH(bool, waitingStay);
        QFETCH(int, expected);
        const RoomModel local = room("L1", "150", 0, guest);
        runTask(db.insertRoom(local));
        // An offline room L1 with sync 0 and an older cloud copy C1 share room number 150.
        runTask(db.insertRoom(room("C1", "150", 1, "Old Copy")));
        if (waitingStay)
            runTask(db.insertGuest(stay("L1", guest, 0)));
        // With no waiting stay, the cloud row replaces the local one. With a waiting stay, the
        // local guest name and the stay move onto C1, which keeps sync 0.
        const auto adoption = runTask(db.adoptCloudRoom(local, room("C1", "150", 1, "Cloud Guest")));
        QCOMPARE(int(adoption), expected);
        const auto rooms = runTask(db.getRooms(A));
        // Either way, only C1 remains at the address.
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().id, QStringLiteral("C1"));
        if (adoption == DatabaseHelper::Adoption::Moved) {
            QCOMPARE(rooms.first().guestName, guest);
            QCOMPARE(rooms.first().sync, std::optional<qint64>(0));
            QCOMPARE(runTask(db.getUnsyncGuests("C1", A)).size(), 1);
        } else {
            QCOMPARE(rooms.first().guestName, QStringLiteral("Cloud Guest"));
            QCOMPARE(rooms.first().sync, std::optional<qint64>(1));
        }
    }

    void anAdoptionOfARowChangedMeanwhileDoesNothing()
    {
        runTask(db.insertRoom(room("L1", "150", 0, "Ann Lee")));
        // The row passed as local no longer matches the stored L1, so the call returns Changed and
        // writes nothing.
        QCOMPARE(runTask(db.adoptCloudRoom(room("L1", "150", 0), room("C1", "150", 1))), DatabaseHelper::Adoption::Changed);
        QCOMPARE(stored("L1").guestName, QStringLiteral("Ann Lee"));
        QVERIFY(stored("C1").id.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDatabaseHelperSync)
#include "tst_database_helper_sync.moc"
