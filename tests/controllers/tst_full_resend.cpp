// The full re-send's records: an opening and closing record around each room's state, a free
// room as checked out, and nothing at all without a current call server.
#include "controllers/full_resend.h"
#include "controllers/socket_controller.h"
#include "runtime/controller_registry.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include <QtTest>

namespace {
RoomModel room(const QString &number, const QString &guestName)
{
    RoomModel r;
    r.id = QStringLiteral("room-") + number;
    r.roomNumber = number;
    r.guestName = guestName;
    r.ipAddress = QStringLiteral("10.0.0.1");
    r.sync = 1;
    return r;
}
// Reads the queued messages in insertion order, by id.
QStringList queued()
{
    return runTask(DatabaseHelper().rawTexts(QStringLiteral("SELECT message FROM queued_message ORDER BY id"), {}));
}
} // namespace

class TestFullResend : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> m_db;

private Q_SLOTS:
    // Each test gets a fresh database, reloaded preferences and a registered SocketController.
    void init()
    {
        m_db = std::make_unique<DatabaseFixture>();
        PreferenceStore::instance().reload();
        ControllerRegistry::instance().reset();
        putController(std::make_unique<SocketController>(), true);
    }
    void cleanup()
    {
        ControllerRegistry::instance().reset();
        m_db.reset();
    }

    void recordsPerRoom_data()
    {
        QTest::addColumn<QList<RoomModel>>("rooms");
        QTest::addColumn<QStringList>("records");
        // With no rooms only the opening "GRS" and closing "END" records are sent, each padded to
        // 10 characters.
        QTest::newRow("no rooms") << QList<RoomModel>{} << QStringList{"GRS       ", "END       "};
        QTest::newRow("occupied") << QList<RoomModel>{room("101", "Ann Lee")}
                                  << QStringList{"GRS       ", "CHK0   101", "NAM1 Ann Lee              101", "END       "};
        QTest::newRow("free room is checked out")
            << QList<RoomModel>{room("7", "vacant")} << QStringList{"GRS       ", "CHK1 7", "END       "};
        QTest::newRow("no guest name stays a check-in")
            << QList<RoomModel>{room("12", "No Guest")} << QStringList{"GRS       ", "CHK0   12", "NAM1 No Guest             12", "END       "};
        // Rooms keep their given order, and "Maria de la Cruz" (16 characters) appears whole with
        // 5 blanks.
        QTest::newRow("order kept, the whole name")
            << QList<RoomModel>{room("205", "Maria de la Cruz"), room("9", "vacant"), room("010", "Bo")}
            << QStringList{"GRS       ", "CHK0   205", "NAM1 Maria de la Cruz     205", "CHK1 9", "CHK0   010",
                           "NAM1 Bo                   010", "END       "};
    }
    void recordsPerRoom()
    {
        QFETCH(QList<RoomModel>, rooms);
        QFETCH(QStringList, records);
        QCOMPARE(FullResend::records(rooms), records);
    }

    void sendAllQueuesTheCurrentServersRooms()
    {
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, QStringLiteral("10.0.0.1"));
        runTask(DatabaseHelper().insertRoom(room("101", "Ann Lee")));
        runTask(DatabaseHelper().insertRoom(room("102", "vacant")));
        RoomModel elsewhere = room("103", "Bo Berg");
        elsewhere.ipAddress = QStringLiteral("10.0.0.2");
        runTask(DatabaseHelper().insertRoom(elsewhere));

        runTask(FullResend::sendAll());

        QCOMPARE(queued(), (QStringList{"GRS       ", "CHK0   101", "NAM1 Ann Lee              101", "CHK1 102", "END       "}));
    }

    // The trigger refuses the "END" record; sendAll then throws and none of the sequence's records
    // stay queued.
    void aSequenceThatCannotBeStoredLeavesNoneOfItsRecords()
    {
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, QStringLiteral("10.0.0.1"));
        runTask(DatabaseHelper().insertRoom(room("101", "Ann Lee")));
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_end BEFORE INSERT ON queued_message WHEN NEW.message LIKE 'END%' "
            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));

        QVERIFY_THROWS_EXCEPTION(std::exception, runTask(FullResend::sendAll()));

        // No "GRS" without its "END" waits for the call server.
        QCOMPARE(queued(), QStringList());
    }

    // With no stored address, sendAll throws and queues nothing.
    void withoutACurrentServerNothingIsQueued()
    {
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(DatabaseHelper().insertRoom(room("101", "Ann Lee")));

        QVERIFY_THROWS_EXCEPTION(std::exception, runTask(FullResend::sendAll()));

        QCOMPARE(queued(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFullResend)
#include "tst_full_resend.moc"
