/*
 * These tests read rows through SqliteConnection::queryEach into RoomModel::fromFields and check
 * that the result matches what select() maps give through RoomModel::fromJson. init gives each
 * test a new temporary directory and a database file holding a rooms table; cleanup closes the
 * connection before removing the directory. The cases cover texts that repeat or differ slightly,
 * the storage kinds that each field accepts or refuses, and tables that lack some of the model's
 * columns.
 */
#include "model/room_model.h"
#include "runtime/app_error.h"
#include "service/sqlite_connection.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kCreateRooms = QStringLiteral("CREATE TABLE rooms (id TEXT PRIMARY KEY, roomNumber TEXT, guestName TEXT, "
                                            "ipAddress TEXT, checkInDate TEXT, checkOutDate TEXT, sync INTEGER)");

// Rows are ordered by rowid, so they come back in insertion order, which the index-by-index
// comparisons rely on.
QList<RoomModel> readRooms(SqliteConnection &db, const QString &table = QStringLiteral("rooms"))
{
    QList<RoomModel> rooms;
    db.queryEach(table, {}, {}, QStringLiteral("rowid"), [&](const SqliteRow &row) { rooms << RoomModel::fromFields(row); });
    return rooms;
}
} // namespace

// Rows read in place must give exactly what reading them through a map gives, whatever the
// texts repeat or the values' kinds are.
class TestSqliteConnection : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SqliteConnection> db;

private Q_SLOTS:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<SqliteConnection>(dir->filePath("t.db"));
        db->execute(kCreateRooms);
    }
    void cleanup()
    {
        // The connection is released before the directory that holds its file.
        db.reset();
        dir.reset();
    }

    void repeatedAndAlikeTextsReadBackUnchanged()
    {
        // More distinct names than rows remembered per column, texts of equal length that
        // differ, non-ASCII texts, empty texts and NULL, in an order that revisits them.
        const QStringList names{"vacant", "Anna", "Anne", "Zoë Brontë", "宮崎 駿", "😀 guest", "", "vacant", "Anna",
                                "Zoë Brontë", "vacant", "Ann", "Anna", "Anne", "😀 guest", "宮崎 駿", "vacant"};
        // Row i gets id r<i>, room 100 plus i mod 3, a NULL check-in on odd rows and sync i mod 2.
        // For example, i = 3 gives r3, room 100, a NULL check-in and sync 1.
        for (int i = 0; i < names.size(); ++i) {
            db->execute(QStringLiteral("INSERT INTO rooms VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {QStringLiteral("r%1").arg(i), QString::number(100 + i % 3), names.at(i), QStringLiteral("h"),
                         i % 2 ? QVariant() : QVariant(QStringLiteral("2025-03-07")), QStringLiteral(""), i % 2});
        }
        const QList<RoomModel> rooms = readRooms(*db);
        QCOMPARE(rooms.size(), names.size());
        const QList<QVariantMap> maps = db->select(QStringLiteral("SELECT * FROM rooms ORDER BY rowid"));
        for (int i = 0; i < names.size(); ++i) {
            const RoomModel &room = rooms.at(i);
            QCOMPARE(room.id, QStringLiteral("r%1").arg(i));
            QCOMPARE(room.roomNumber, QString::number(100 + i % 3));
            QCOMPARE(room.guestName, names.at(i));
            QCOMPARE(room.ipAddress, QStringLiteral("h"));
            // A NULL check-in reads as a null QString, not as an empty one.
            QCOMPARE(room.checkInDate, i % 2 ? QString() : QStringLiteral("2025-03-07"));
            QCOMPARE(room.sync, std::optional<qint64>(i % 2));
            // The same row read through a map.
            const RoomModel viaMap = RoomModel::fromJson(maps.at(i));
            QCOMPARE(viaMap.guestName, room.guestName);
            QCOMPARE(viaMap.checkInDate, room.checkInDate);
            QCOMPARE(viaMap.sync, room.sync);
        }
    }

    // A text field accepts only text or NULL. sync accepts NULL and a real with no fraction such
    // as 2.0, and refuses the text '1' and 2.5.
    void kindsOfStoredValues_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::addColumn<bool>("fails");
        QTest::newRow("name NULL") << "guestName" << "NULL" << false;
        QTest::newRow("name integer") << "guestName" << "5" << true;
        QTest::newRow("name real") << "guestName" << "5.5" << true;
        QTest::newRow("name blob") << "guestName" << "x'00ff'" << true;
        QTest::newRow("sync NULL") << "sync" << "NULL" << false;
        QTest::newRow("sync text") << "sync" << "'1'" << true;
        QTest::newRow("sync real whole") << "sync" << "2.0" << false;
        QTest::newRow("sync real part") << "sync" << "2.5" << true;
    }
    void kindsOfStoredValues()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(bool, fails);
        // No declared types: each value keeps the kind it was written with.
        db->execute(QStringLiteral("CREATE TABLE loose (id, roomNumber, guestName, ipAddress, checkInDate, checkOutDate, sync)"));
        db->execute(QStringLiteral("INSERT INTO loose (id, roomNumber, guestName, sync) VALUES ('a', '1', 'A', 1)"));
        // Only the tested column is overwritten with the literal; the other columns keep the valid
        // row.
        db->execute(QStringLiteral("UPDATE loose SET %1 = %2").arg(column, stored));
        const QVariantMap map = db->select(QStringLiteral("SELECT * FROM loose")).first();
        // Both read paths must refuse the same stored kinds with TypeError.
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(TypeError, readRooms(*db, QStringLiteral("loose")));
            QVERIFY_THROWS_EXCEPTION(TypeError, RoomModel::fromJson(map));
            return;
        }
        const RoomModel inPlace = readRooms(*db, QStringLiteral("loose")).first();
        const RoomModel viaMap = RoomModel::fromJson(map);
        QCOMPARE(inPlace.guestName, viaMap.guestName);
        QCOMPARE(inPlace.sync, viaMap.sync);
        // ipAddress was never inserted, so it is NULL and reads as a null string.
        QCOMPARE(inPlace.ipAddress, QString()); // NULL column
    }

    void missingColumnsReadAsAbsent()
    {
        db->execute(QStringLiteral("CREATE TABLE narrow (id TEXT, sync INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO narrow VALUES ('a', 3)"));
        QList<RoomModel> rooms;
        // The table has only id and sync; fromFields leaves the absent fields empty instead of
        // failing.
        db->queryEach(QStringLiteral("narrow"), {}, {}, {}, [&](const SqliteRow &row) { rooms << RoomModel::fromFields(row); });
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().id, QStringLiteral("a"));
        QCOMPARE(rooms.first().guestName, QString());
        QCOMPARE(rooms.first().sync, std::optional<qint64>(3));
    }
};

QTEST_GUILESS_MAIN(TestSqliteConnection)
#include "tst_sqlite_connection.moc"
