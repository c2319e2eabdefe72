/*
 * These tests cover the database helper's wake-up calls, pending deletions and queued messages,
 * each test on a fresh DatabaseFixture that init creates and cleanup drops, so no row outlives its
 * test. The helper `call` builds wake-up records that differ only in id, address, sync flag and
 * time, and the two `ids` overloads reduce result lists to ids, so whole results are compared in
 * order. Tests mix the helper's own API with rawQuery, both to plant rows the API would not write
 * (a NULL or text sync) and to read columns the models do not return.
 */
#include "runtime/app_error.h"
#include "support/database_fixture.h"

#include <QtTest>

namespace {
// Date and destination are fixed, so an equality check on a whole record turns only on id,
// address, sync and time; time defaults to 06:30.
WakeUpModel call(const QString &id, const QString &ip, qint64 sync, const QString &time = "06:30")
{
    WakeUpModel w;
    w.id = id;
    w.time = time;
    w.date = "2025-03-07";
    w.destination = "101";
    w.ipAddress = ip;
    w.sync = sync;
    return w;
}

QStringList ids(const QList<WakeUpModel> &calls)
{
    QStringList out;
    for (const auto &c : calls)
        out << c.id;
    return out;
}
// A record without an id becomes -1 in the list rather than being dropped, so a missing id still
// breaks the comparison.
QList<qint64> ids(const QList<MessagesQueuedModel> &records)
{
    QList<qint64> out;
    for (const auto &r : records)
        out << r.id.value_or(-1);
    return out;
}
} // namespace

class TestDatabaseHelperWakeUp : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void wakeUpReadsByAddressAndSync()
    {
        // Rows a and b are unsynced (sync 0) and c is synced (sync 1); a and c share address h1.
        runTask(f->db.insertWakeUpsBatch({call("a", "h1", 0), call("b", "h2", 0), call("c", "h1", 1)}));
        runTask(f->db.database());
        // The positional values follow the wakeup table's column order. The sync value is NULL,
        // which is neither 0 nor 1.
        runTask(f->db.rawQuery("INSERT INTO wakeup VALUES ('n', '101', '2025-03-07', 'h1', '07:00', NULL)"));
        // Only a and b come back: c is synced, and the NULL-sync row n is not counted as unsynced.
        QCOMPARE(ids(runTask(f->db.getUnsyncWakeUpCalls())), QStringList({"a", "b"}));
        // Row n also has address h1, so it is deleted here to keep the address reads below to the
        // three batch rows.
        runTask(f->db.deleteWakeUp("n"));
        QCOMPARE(ids(runTask(f->db.getWakeUpCalls("h1"))), QStringList({"a", "c"}));
        // An empty address matches every row, returned in insertion order.
        QCOMPARE(ids(runTask(f->db.getWakeUpCalls(""))), QStringList({"a", "b", "c"}));
        // Comparing the toMap forms checks that every field makes the round trip, not only the id.
        QCOMPARE(runTask(f->db.getWakeUpCalls("h1")).first().toMap(), call("a", "h1", 0).toMap());
    }

    void sameIdTwiceKeepsTheSecond()
    {
        // The second insert with id a replaces the first rather than adding a row, so one row
        // remains and it holds 07:45.
        runTask(f->db.insertWakeUp(call("a", "h", 0, "06:30")));
        runTask(f->db.insertWakeUp(call("a", "h", 1, "07:45")));
        const auto calls = runTask(f->db.getWakeUpCalls(""));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().time, QStringLiteral("07:45"));
        runTask(f->db.updateWakeUpCall(call("a", "h", 0, "08:00")));
        // Updating an id that is not stored adds no row: the count stays at 1.
        runTask(f->db.updateWakeUpCall(call("ghost", "h", 0)));
        QCOMPARE(runTask(f->db.getWakeUpCalls("")).first().time, QStringLiteral("08:00"));
        QCOMPARE(runTask(f->db.getWakeUpCalls("")).size(), 1);
    }

    void wrongKindOfSyncFailsTheRead()
    {
        runTask(f->db.database());
        // The sync column holds the text 'soon', and the read throws TypeError instead of coercing
        // it.
        runTask(f->db.rawQuery("INSERT INTO wakeup VALUES ('x', '101', '2025-03-07', 'h', '07:00', 'soon')"));
        QVERIFY_THROWS_EXCEPTION(TypeError, runTask(f->db.getWakeUpCalls("h")));
    }

    void pendingDeletions()
    {
        QCOMPARE(runTask(f->db.getPendingDeletions()), QStringList{});
        runTask(f->db.insertPendingDeletion("w1"));
        // A repeated id is stored once, so the list holds w1 and w2 only.
        runTask(f->db.insertPendingDeletion("w1"));
        runTask(f->db.insertPendingDeletion("w2"));
        QCOMPARE(runTask(f->db.getPendingDeletions()), QStringList({"w1", "w2"}));
        runTask(f->db.deletePendingDeletion("w1"));
        QCOMPARE(runTask(f->db.getPendingDeletions()), QStringList{"w2"});
    }

    void queuedRecordLife()
    {
        runTask(f->db.insertQueueMessage("CHK0   101", "h"));
        // Identical text and address give two rows with ids 1 and 2; the latest look-up returns id
        // 2, and a different address finds nothing.
        runTask(f->db.insertQueueMessage("CHK0   101", "h"));
        const auto newest = runTask(f->db.findLatestMessageByContent("CHK0   101", "h"));
        QVERIFY(newest);
        QCOMPARE(newest->id, std::optional<qint64>(2));
        QVERIFY(!runTask(f->db.findLatestMessageByContent("CHK0   101", "other")));

        // After the update, the latest unsynced match for that text is id 1. The raw read shows
        // that row 2 now has sync 1 and a NULL ipAddress.
        runTask(f->db.updateQueuedMessage(*newest));
        QCOMPARE(runTask(f->db.findLatestMessageByContent("CHK0   101", "h"))->id, std::optional<qint64>(1));
        const auto row = runTask(f->db.rawQuery("SELECT sync, ipAddress FROM queued_message WHERE id = 2")).first();
        QCOMPARE(row.value("sync").toInt(), 1);
        QVERIFY(row.value("ipAddress").isNull());

        // A record with id 99 matches no row; the update neither inserts nor throws, and the count
        // stays at 2.
        MessagesQueuedModel ghost;
        ghost.id = 99;
        ghost.message = "nothing";
        runTask(f->db.updateQueuedMessage(ghost));
        QCOMPARE(runTask(f->db.rawQuery("SELECT COUNT(*) AS n FROM queued_message")).first().value("n").toInt(), 2);
    }

    void unsyncedRecordsOldestFirstOfOneOrEveryAddress()
    {
        runTask(f->db.insertQueueMessage("A", "h1"));
        runTask(f->db.insertQueueMessage("B", "h2"));
        // The empty address is an ordinary value: record 3 appears in the all-address lists but
        // not under h1.
        runTask(f->db.insertQueueMessage("C", ""));
        runTask(f->db.insertQueueMessage("D", "h1"));
        // Calling with no argument and with a null QString both read every address, oldest id
        // first; h1 alone gives 1 and 4.
        QCOMPARE(ids(runTask(f->db.getUnsyncMsgs())), QList<qint64>({1, 2, 3, 4}));
        QCOMPARE(ids(runTask(f->db.getUnsyncMsgs(QString()))), QList<qint64>({1, 2, 3, 4}));
        QCOMPARE(ids(runTask(f->db.getUnsyncMsgs(QStringLiteral("h1")))), QList<qint64>({1, 4}));
        MessagesQueuedModel first;
        first.id = 1;
        first.message = "A";
        // An id and a message are enough to mark record 1 as sent, which removes it from the
        // unsynced list.
        runTask(f->db.updateQueuedMessage(first));
        QCOMPARE(ids(runTask(f->db.getUnsyncMsgs())), QList<qint64>({2, 3, 4}));
        const auto record = runTask(f->db.getUnsyncMsgs()).first();
        QCOMPARE(record.message, QStringLiteral("B"));
        QVERIFY(!record.ipAddress); // the reader keeps id and text only
    }

    // Three look-up shapes, each run through SQLite's EXPLAIN QUERY PLAN in the test below.
    void queueLookUpsSeekThroughAnIndex_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("waiting records of one address")
            << "SELECT * FROM queued_message WHERE sync = 0 AND ipAddress = 'h' ORDER BY id ASC";
        QTest::newRow("waiting records of every address") << "SELECT * FROM queued_message WHERE sync = 0 ORDER BY id ASC";
        QTest::newRow("newest waiting row of a text")
            << "SELECT * FROM queued_message WHERE message = 'A' AND sync = 0 AND ipAddress = 'h' ORDER BY id DESC LIMIT 1";
    }
    void queueLookUpsSeekThroughAnIndex()
    {
        // The table keeps every acknowledged record: a look-up must not scan them all.
        QFETCH(QString, query);
        runTask(f->db.insertQueueMessage("A", "h"));
        QStringList plan;
        // Each plan row's detail column describes one step. The steps are joined and searched for
        // the index name, and on failure they are listed with " | " between them.
        for (const auto &row : runTask(f->db.rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + query)))
            plan << row.value("detail").toString();
        QVERIFY2(plan.join(' ').contains(QStringLiteral("USING INDEX queued_message_waiting")), qPrintable(plan.join(" | ")));
    }

    void idsAreNeverReused()
    {
        runTask(f->db.insertQueueMessage("A", "h"));
        // Every row is deleted, yet the next insert gets id 2, not 1: ids continue past the
        // highest ever handed out.
        runTask(f->db.rawQuery("DELETE FROM queued_message"));
        runTask(f->db.insertQueueMessage("B", "h"));
        QCOMPARE(runTask(f->db.findLatestMessageByContent("B", "h"))->id, std::optional<qint64>(2));
    }
};

// GUI-less test main; the .moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestDatabaseHelperWakeUp)
#include "tst_database_helper_wake_up.moc"
