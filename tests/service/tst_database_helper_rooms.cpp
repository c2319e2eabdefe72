/*
 * Exercises the rooms, guestData and roomrange tables through the database helper. QtTest's init
 * and cleanup slots build and destroy a DatabaseFixture around every test function. Each test
 * builds rows with the small factories below, writes them with the helper's insert, update and
 * delete calls, and drives each call to completion with runTask. It then reads rows back to check
 * ordering, address filtering, replace-on-insert behaviour and selection by sync flag. Several
 * tests add a SQLite trigger that raises ABORT on a chosen row or operation, to show that batch
 * and combined writes fail as a whole with a DatabaseError. Others plant a mistyped value through
 * rawQuery to show that a read then throws TypeError.
 */
#include "runtime/app_error.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "service/sqlite_connection.h"
#include "support/database_fixture.h"

#include <QtTest>

namespace {
// Builds a vacant room at the given address with empty dates. sync defaults to 1, so a room counts
// as synced unless the caller passes 0 or std::nullopt.
RoomModel room(const QString &id, const QString &number, const QString &ip, std::optional<qint64> sync = 1)
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = "vacant";
    r.ipAddress = ip;
    r.sync = sync;
    return r;
}

// Builds a stay whose contact and stay fields are fixed. isActive defaults to 1 and sync to 0, so
// a guest is active and unsynced unless the caller says otherwise.
GuestInfoModel guest(const QString &id, const QString &name, const QString &number, const QString &ip, qint64 active = 1,
                     std::optional<qint64> sync = 0)
{
    GuestInfoModel g;
    g.id = id;
    g.guestName = name;
    g.roomNumber = number;
    g.ipAddress = ip;
    g.isActive = active;
    g.sync = sync;
    g.code = "US";
    g.countryCode = "+1";
    g.checkInDate = "2025-03-07";
    g.checkOutDate = "2025-03-09";
    g.numberOfGuests = "2";
    return g;
}

// Builds a room range. Unlike the room and guest factories, sync has no default and must be
// passed.
RoomRangeModel range(const QString &id, const QString &text, const QString &ip, qint64 sync)
{
    RoomRangeModel r;
    r.id = id;
    r.roomRange = text;
    r.ipAddress = ip;
    r.sync = sync;
    return r;
}

// Keeps the order in which the helper returned the rows, so a QCOMPARE against a list checks
// ordering as well as membership.
QStringList numbers(const QList<RoomModel> &rooms)
{
    QStringList out;
    for (const auto &r : rooms)
        out << r.roomNumber;
    return out;
}
QStringList ids(const QList<GuestInfoModel> &guests)
{
    QStringList out;
    for (const auto &g : guests)
        out << g.id;
    return out;
}
} // namespace

// Holds the fixture in a unique_ptr so the init and cleanup slots can replace it before and after
// every test function.
class TestDatabaseHelperRooms : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void roomsSortByNumberTextAndFilterByAddress()
    {
        runTask(f->db.insertRoomsBatch({room("a", "9", "h1"), room("b", "10", "h1"), room("c", "101", "h2"), room("d", "11", "h1")}));
        // Sorting is by text, not by numeric value: "10" < "11" < "9" because '1' sorts before
        // '9'.
        QCOMPARE(numbers(runTask(f->db.getRooms("h1"))), QStringList({"10", "11", "9"}));
        // An empty address removes the filter, so room "101" from h2 falls between "10" and "11".
        QCOMPARE(numbers(runTask(f->db.getRooms(""))), QStringList({"10", "101", "11", "9"}));
        // An unknown address gives an empty list, not an error.
        QCOMPARE(runTask(f->db.getRooms("nowhere")).size(), 0);
    }

    void roomRoundTripKeepsEveryField()
    {
        RoomModel r = room("id-1", "101", "h");
        r.guestName = "Anna Lee";
        r.checkInDate = "2025-03-07";
        r.checkOutDate = "2025-03-09";
        // A null sync checks that a NULL column reads back as absent rather than as 0.
        r.sync = std::nullopt;
        runTask(f->db.insertRoom(r));
        const RoomModel back = runTask(f->db.getRooms("h")).first();
        // Comparing the toJson output checks every serialised field at once.
        QCOMPARE(back.toJson(), r.toJson());
    }

    void roomsWithSyncZeroLeaveOutOneAndNull()
    {
        runTask(f->db.insertRoomsBatch({room("a", "1", "h", 0), room("b", "2", "h", 1), room("c", "3", "h", std::nullopt), room("d", "4", "x", 0)}));
        // Only sync exactly 0 qualifies: room 2 (sync 1) and room 3 (NULL) are left out, and room
        // 4 is excluded by its address until the empty address lifts the filter.
        QCOMPARE(numbers(runTask(f->db.getRoomsWithSyncZero("h"))), QStringList{"1"});
        QCOMPARE(numbers(runTask(f->db.getRoomsWithSyncZero(""))), QStringList({"1", "4"}));
    }

    void insertReplacesWholeRowAndUpdateOfUnknownIdChangesNothing()
    {
        RoomModel r = room("a", "1", "h");
        r.checkInDate = "2025-01-01";
        runTask(f->db.insertRoom(r));
        RoomModel replacement = room("a", "1", "h", 0);
        // Inserting an existing id replaces the whole row rather than merging it. The replacement
        // has no check-in date, so the stored date becomes empty and sync becomes 0.
        runTask(f->db.insertRoom(replacement));
        const auto rooms = runTask(f->db.getRooms("h"));
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().checkInDate, QString());
        QCOMPARE(rooms.first().sync, std::optional<qint64>(0));

        // Updating an id with no row neither throws nor inserts, so the count stays 1.
        runTask(f->db.updateRoom(room("ghost", "7", "h")));
        QCOMPARE(runTask(f->db.getRooms("")).size(), 1);
        replacement.guestName = "Bo";
        runTask(f->db.updateRoom(replacement));
        QCOMPARE(runTask(f->db.getRooms("h")).first().guestName, QStringLiteral("Bo"));
    }

    void deletesByRoomNumberKeepOtherServers()
    {
        runTask(f->db.insertRoomsBatch({room("a", "101", "h1"), room("b", "101", "h2")}));
        runTask(f->db.insertGuestsBatch({guest("a", "A", "101", "h1"), guest("b", "B", "101", "h2")}));
        // Deletion by room number is scoped to the address: the room and stay numbered 101 at h2
        // survive, while those at h1 go.
        runTask(f->db.deleteRoomByRoomNumber("101", "h1"));
        runTask(f->db.deleteGuestByRoomNumber("101", "h1"));
        QCOMPARE(runTask(f->db.getRooms("")).first().id, QStringLiteral("b"));
        QCOMPARE(ids(runTask(f->db.getGuests(""))), QStringList{"b"});
        runTask(f->db.deleteGuest("b"));
        QCOMPARE(runTask(f->db.getGuests("")).size(), 0);
    }

    void guestReadsAndFilters()
    {
        runTask(f->db.insertGuestsBatch({guest("a", "Anna Lee", "101", "h1", 1, 0), guest("b", "Anna Lee", "102", "h2", 0, 0),
                                         guest("c", "Bo", "103", "h1", 1, 1)}));
        QCOMPARE(ids(runTask(f->db.getGuests("h1"))), QStringList({"a", "c"}));
        QCOMPARE(ids(runTask(f->db.getGuests(""))), QStringList({"a", "c"})); // only active stays
        // The arguments are an id and then an address, and an empty string disables each filter. c
        // is left out because its sync is 1, while b qualifies even though it is inactive.
        QCOMPARE(ids(runTask(f->db.getUnsyncGuests("", ""))), QStringList({"a", "b"}));
        QCOMPARE(ids(runTask(f->db.getUnsyncGuests("b", ""))), QStringList{"b"});
        // The filters combine: b lives at h2, so asking for it at h1 finds nothing.
        QCOMPARE(ids(runTask(f->db.getUnsyncGuests("b", "h1"))), QStringList{});
        // a and b share this name; the expected row is a, the first inserted.
        QCOMPARE(runTask(f->db.getGuestByName("Anna Lee"))->id, QStringLiteral("a"));
        QVERIFY(!runTask(f->db.getGuestByName("Nobody")));
        // Both the address and the room number must match; 102 exists only at h2.
        QCOMPARE(runTask(f->db.findGuestByIpAndRoomNumber("h2", "102"))->id, QStringLiteral("b"));
        QVERIFY(!runTask(f->db.findGuestByIpAndRoomNumber("h1", "102")));
    }

    void guestSingleWritesAndBatchAgree()
    {
        GuestInfoModel g = guest("a", "Anna", "101", "h");
        g.time = std::nullopt;
        g.checkInTime = "14:00";
        runTask(f->db.insertGuest(g));
        GuestInfoModel viaBatch = guest("b", "Bo", "102", "h");
        viaBatch.time = "11:00";
        runTask(f->db.insertGuestsBatch({viaBatch}));
        // Raw SQL skips the model mapping, so the stored column values themselves are checked.
        const auto rows = runTask(f->db.rawQuery("SELECT id, time, checkoutTime, checkInTime FROM guestData ORDER BY id"));
        // The two write paths differ in how they store a missing value. A missing time becomes an
        // empty string, while a missing checkoutTime stays NULL whether written singly or in a
        // batch.
        QCOMPARE(rows.at(0).value("time").toString(), QString()); // absent time stored as ""
        QVERIFY(rows.at(0).value("checkoutTime").isNull());
        QVERIFY(rows.at(1).value("checkoutTime").isNull());
        QCOMPARE(rows.at(1).value("time").toString(), QStringLiteral("11:00"));

        GuestInfoModel replaced = guest("a", "Anna Maria", "101", "h");
        // The same id again replaces the row, so the earlier 14:00 check-in time is gone and reads
        // back as an empty string rather than as absent.
        runTask(f->db.insertGuest(replaced));
        QCOMPARE(runTask(f->db.findGuestByIpAndRoomNumber("h", "101"))->checkInTime, std::optional<QString>(QString()));
        replaced.email = "a@b.c";
        runTask(f->db.updateGuest(replaced));
        // An update of an unknown id is a no-op, so the count below stays 2.
        runTask(f->db.updateGuest(guest("ghost", "G", "9", "h")));
        QCOMPARE(runTask(f->db.getGuestByName("Anna Maria"))->email, QStringLiteral("a@b.c"));
        QCOMPARE(runTask(f->db.getGuests("h")).size(), 2);
    }

    void roomRanges()
    {
        runTask(f->db.insertRoomsRangeBatch({range("g1", "101-110", "h1", 1), range("g2", "1,5", "h2", 0)}));
        runTask(f->db.insertRoomRange(range("g3", "7", "h1", 0)));
        // h1 holds g1 and g3.
        QCOMPARE(runTask(f->db.getRoomRange("h1")).size(), 2);
        QCOMPARE(runTask(f->db.getRoomRange("")).size(), 3);
        // g2 and g3 are the ranges with sync 0.
        QCOMPARE(runTask(f->db.getRoomRangeWithZero("")).size(), 2);
        // At h1, only g3 has sync 0.
        QCOMPARE(runTask(f->db.getRoomRangeWithZero("h1")).first().id, QStringLiteral("g3"));
        runTask(f->db.updateRoomRange(range("g3", "7-9", "h1", 1)));
        runTask(f->db.updateRoomRange(range("ghost", "1", "h1", 1)));
        // After g3 moves to sync 1, nothing at h1 is unsynced, and the unknown id added no row.
        QCOMPARE(runTask(f->db.getRoomRangeWithZero("h1")).size(), 0);
        QCOMPARE(runTask(f->db.getRoomRange("")).size(), 3);
    }

    void emptyBatchesWriteNothing()
    {
        // Empty batches must return without throwing.
        runTask(f->db.insertRoomsBatch({}));
        runTask(f->db.insertGuestsBatch({}));
        runTask(f->db.insertRoomsRangeBatch({}));
        QCOMPARE(runTask(f->db.getRooms("")).size(), 0);
    }

    void failingBatchLeavesNoneOfItsRows_data()
    {
        // One row per table that has a batch insert, so the same failure check runs for each.
        QTest::addColumn<QString>("table");
        QTest::newRow("rooms") << "rooms";
        QTest::newRow("guestData") << "guestData";
        QTest::newRow("roomrange") << "roomrange";
    }
    void failingBatchLeavesNoneOfItsRows()
    {
        QFETCH(QString, table);
        // The database is opened before raw SQL is run against its tables.
        runTask(f->db.database());
        // The store refuses the last row of the batch.
        runTask(f->db.rawQuery(QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.id = 'bad' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table)));
        try {
            if (table == "rooms")
                runTask(f->db.insertRoomsBatch({room("a", "1", "h"), room("b", "2", "h"), room("bad", "3", "h")}));
            else if (table == "guestData")
                runTask(f->db.insertGuestsBatch({guest("a", "A", "1", "h"), guest("bad", "B", "2", "h")}));
            else
                runTask(f->db.insertRoomsRangeBatch({range("a", "1", "h", 0), range("bad", "2", "h", 0)}));
            // Reached only if the batch did not throw.
            QFAIL("expected the batch to fail");
        } catch (const DatabaseError &e) {
            // The trigger's message travels through into the DatabaseError.
            QVERIFY(e.message().contains("refused"));
        }
        const auto count = runTask(f->db.rawQuery(QString("SELECT COUNT(*) AS n FROM %1").arg(table)));
        // A count of zero shows that the rows ahead of the refused one were undone too, so the
        // batch is all-or-nothing.
        QCOMPARE(count.first().value("n").toInt(), 0);
        // The failure is logged exactly once.
        QCOMPARE(f->log->texts(LogLevel::Error).size(), 1);
    }

    // A check-in or check-out whose stay write fails must leave the room as it was.
    void roomAndStayChangeTogetherOrNotAtAll_data()
    {
        // Holds the timing and event clause pasted into the CREATE TRIGGER statement.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("checkIn");
        QTest::newRow("check-in, stay refused") << "BEFORE INSERT ON guestData" << true;
        QTest::newRow("check-out, stay removal refused") << "BEFORE DELETE ON guestData" << false;
    }
    void roomAndStayChangeTogetherOrNotAtAll()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, checkIn);
        RoomModel before = room("a", "101", "h");
        // For check-in the room starts vacant with no stay; for check-out it holds Ann Lee and has
        // a stay row.
        before.guestName = checkIn ? QStringLiteral("vacant") : QStringLiteral("Ann Lee");
        runTask(f->db.insertRoom(before));
        if (!checkIn)
            runTask(f->db.insertGuest(guest("a", "Ann Lee", "101", "h")));
        runTask(f->db.rawQuery(QString("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(trigger)));

        RoomModel after = before;
        after.guestName = checkIn ? QStringLiteral("Ann Lee") : QStringLiteral("vacant");
        // The trigger refuses the stay insert or delete, so the combined call throws.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, checkIn ? runTask(f->db.updateRoomWithGuest(after, guest("a", "Ann Lee", "101", "h")))
                                                        : runTask(f->db.updateRoomAndDeleteGuest(after, "a")));
        // An unchanged guest name shows that the room update was undone along with the refused
        // stay write. value(0) yields a default room if the list is empty.
        QCOMPARE(runTask(f->db.getRooms("h")).value(0).guestName, before.guestName);
        QCOMPARE(runTask(f->db.getGuests("h")).size(), checkIn ? 0 : 1);

        // With the trigger gone, the same call succeeds and changes room and stay together.
        runTask(f->db.rawQuery("DROP TRIGGER refuse"));
        if (checkIn)
            runTask(f->db.updateRoomWithGuest(after, guest("a", "Ann Lee", "101", "h")));
        else
            runTask(f->db.updateRoomAndDeleteGuest(after, "a"));
        QCOMPARE(runTask(f->db.getRooms("h")).value(0).guestName, after.guestName);
        QCOMPARE(runTask(f->db.getGuests("h")).size(), checkIn ? 1 : 0);
    }

    void roomRemovalTakesItsStaysOrNothing()
    {
        runTask(f->db.insertRoom(room("a", "101", "h")));
        runTask(f->db.insertGuest(guest("a", "Ann Lee", "101", "h")));
        runTask(f->db.rawQuery("CREATE TRIGGER refuse BEFORE DELETE ON guestData BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // Deleting the stays is refused, so the whole removal fails.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, runTask(f->db.deleteRoomWithGuests("101", "h")));
        // The room survives, so the room deletion was undone as well.
        QCOMPARE(runTask(f->db.getRooms("h")).size(), 1);

        runTask(f->db.rawQuery("DROP TRIGGER refuse"));
        runTask(f->db.deleteRoomWithGuests("101", "h"));
        QVERIFY(runTask(f->db.getRooms("h")).isEmpty());
        QVERIFY(runTask(f->db.getGuests("h")).isEmpty());
    }

    void rowOfTheWrongKindFailsTheRead()
    {
        runTask(f->db.database());
        // A well-formed row inserted directly, with an integer isActive, reads back normally.
        runTask(f->db.rawQuery("INSERT INTO guestData (id, isActive, guestName, roomNumber, code, phoneNumber, email, "
                               "checkInDate, checkOutDate, numberOfGuests, ipAddress) "
                               "VALUES ('x', 1, 'A', '1', 'US', '', '', '', '', '2', 'h')"));
        QCOMPARE(runTask(f->db.getGuests("h")).size(), 1);
        // SQLite keeps the text 'yes' in the column, so reads now meet a value of the wrong kind.
        runTask(f->db.rawQuery("UPDATE guestData SET isActive = 'yes' WHERE id = 'x'"));
        QCOMPARE(runTask(f->db.getGuests("h")).size(), 0); // filtered by isActive = 1
        // getGuestByName does not skip the row on isActive, so it reads 'yes' and throws
        // TypeError.
        QVERIFY_THROWS_EXCEPTION(TypeError, runTask(f->db.getGuestByName("A")));
        runTask(f->db.rawQuery("UPDATE guestData SET isActive = 1, email = NULL WHERE id = 'x'"));
        // A NULL email also fails the read, so the model needs text in that column.
        QVERIFY_THROWS_EXCEPTION(TypeError, runTask(f->db.getGuestByName("A")));
        QVERIFY(f->log->texts(LogLevel::Error).size() >= 1);
    }

    void allRoomsGuestNamesFollowTheStoredAddress()
    {
        auto &prefs = PreferenceStore::instance();
        // With no stored address, getAllRoomsGuestNames throws AppError.
        prefs.remove(PreferenceKeys::ipAddress);
        runTask(f->db.insertRoomsBatch({room("a", "1", "h1"), room("b", "2", "h2")}));
        // This room has a NULL guest name and no sync value.
        runTask(f->db.rawQuery("INSERT INTO rooms (id, roomNumber, guestName, ipAddress) VALUES ('c', '3', NULL, 'h1')"));
        QVERIFY_THROWS_EXCEPTION(AppError, runTask(f->db.getAllRoomsGuestNames()));

        prefs.setString(PreferenceKeys::ipAddress, "");
        // A stored empty address matches every room, unlike a missing key, which throws.
        QCOMPARE(runTask(f->db.getAllRoomsGuestNames()).size(), 3);

        prefs.setString(PreferenceKeys::ipAddress, "h1");
        // At h1 this returns room a, then room c.
        const auto rooms = runTask(f->db.getAllRoomsGuestNames());
        QCOMPARE(rooms.size(), 2);
        const RoomModel &noGuest = rooms.at(1);
        // The NULL guest comes back as "No Guest", its check-in date as the text "null", and its
        // sync as absent.
        QCOMPARE(noGuest.guestName, QStringLiteral("No Guest"));
        QCOMPARE(noGuest.checkInDate, QStringLiteral("null"));
        QVERIFY(!noGuest.sync);
        QCOMPARE(rooms.at(0).guestName, QStringLiteral("vacant"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseHelperRooms)
#include "tst_database_helper_rooms.moc"
