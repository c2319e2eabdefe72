#include "runtime/app_error.h"
#include "service/database_schema.h"
#include "service/invoice_numbers.h"
#include "service/sqlite_connection.h"
#include "support/database_fixture.h"

#include <QtTest>

#include <sqlite3.h>

namespace {
// Builds a vacant RoomModel with only the fields the tests compare; ipAddress defaults to "h" and
// sync to 1.
RoomModel room(const QString &id, const QString &number, const QString &ip = "h", std::optional<qint64> sync = 1)
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = "vacant";
    r.ipAddress = ip;
    r.sync = sync;
    return r;
}

// Opens the file directly (outside the program) to look at or prepare it.
QList<QVariantMap> inspect(const QString &path, const QString &sql)
{
    SqliteConnection connection(path);
    return connection.select(sql);
}

// Lists user tables in the order they were made (by rowid) and skips SQLite's internal sqlite_
// tables, so a comparison also checks creation order.
QStringList tablesIn(const QString &path)
{
    QStringList names;
    for (const auto &row : inspect(path, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))
        names << row.value("name").toString();
    return names;
}

// Creates the parent folders first, because the connection opens the same path the helper will use
// later.
void prepareFile(const QString &path, const QStringList &statements)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    SqliteConnection connection(path);
    for (const QString &sql : statements)
        connection.execute(sql);
}
} // namespace

class TestDatabaseHelper : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

private Q_SLOTS:
    // A new fixture for each slot, so files and log entries do not carry over between slots.
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void firstOpenCreatesFolderAndSchemaUnderTheDataFolder()
    {
        const QString path = runTask(f->db.database());
        QCOMPARE(path, f->dir->path() + "/Corvane/corvanedesk/databases/guest_database_info.db");
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(tablesIn(path), QStringList({"rooms", "guestData", "roomrange", "wakeup", "pending_deletions", "queued_message",
                                              "display_name", "mandatory_fields", "language_selections", "invoice_info",
                                              "invoice_numbers"}));
        // The new file is stamped version 1 and uses write-ahead logging.
        QCOMPARE(inspect(path, "PRAGMA user_version").first().value("user_version").toInt(), 1);
        QCOMPARE(inspect(path, "PRAGMA journal_mode").first().value("journal_mode").toString(), QStringLiteral("wal"));
        // The price columns keep text affinity.
        const QString invoiceSql = inspect(path, "SELECT sql FROM sqlite_master WHERE name = 'invoice_info'").first().value("sql").toString();
        QVERIFY(invoiceSql.contains("hotelPrice Text"));
    }

    void aFileOfTheDeskFromBeforeGetsTheInvoiceNumbers()
    {
        const QString path = DatabaseHelper::databasePath();
        // A version-1 file built from the create statements without invoice_numbers. Asking for
        // the first number of a year must add that table and return the first number.
        prepareFile(path, DatabaseSchema::createStatements() + QStringList{"PRAGMA user_version = 1"});
        QVERIFY(!tablesIn(path).contains("invoice_numbers"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0001"));
        QVERIFY(tablesIn(path).contains("invoice_numbers"));
    }

    void workingDirectoryDoesNotMatter()
    {
        runTask(f->db.insertRoom(room("r1", "101")));
        const QString before = QDir::currentPath();
        QTemporaryDir elsewhere;
        // Changing the current directory must not change where the database is found, and nothing
        // may be created relative to it.
        QDir::setCurrent(elsewhere.path());
        const auto rooms = runTask(f->db.getRooms(""));
        QDir::setCurrent(before);
        QCOMPARE(rooms.size(), 1);
        QVERIFY(!QFileInfo::exists(elsewhere.path() + "/databases"));
    }

    // A file stamped 3 with only a rooms table. Its row is read back and the file is stamped 1,
    // but no other table is added to it.
    void versionThreeFileKeepsItsRowsAndIsStampedOne()
    {
        const QString path = DatabaseHelper::databasePath();
        prepareFile(path, {"CREATE TABLE rooms (id TEXT PRIMARY KEY, roomNumber TEXT, guestName TEXT, ipAddress TEXT, "
                           "checkInDate TEXT, checkOutDate TEXT, sync INTEGER)",
                           "INSERT INTO rooms VALUES ('r9', '909', 'vacant', 'h', '', '', 1)", "PRAGMA user_version = 3"});
        const auto rooms = runTask(f->db.getRooms("h"));
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().roomNumber, QStringLiteral("909"));
        QCOMPARE(tablesIn(path), QStringList{"rooms"});
        QCOMPARE(inspect(path, "PRAGMA user_version").first().value("user_version").toInt(), 1);
    }

    void versionOneFileLackingATableIsUsedAsItIs()
    {
        const QString path = DatabaseHelper::databasePath();
        prepareFile(path, {"CREATE TABLE rooms (id TEXT PRIMARY KEY, roomNumber TEXT, guestName TEXT, ipAddress TEXT, "
                           "checkInDate TEXT, checkOutDate TEXT, sync INTEGER)",
                           "PRAGMA user_version = 1"});
        // The helper does not add missing tables, so reading wake-up calls fails. The low byte of
        // the extended result code is SQLite's primary code, here SQLITE_ERROR, and exactly one
        // error is logged.
        QCOMPARE(runTask(f->db.getRooms("")).size(), 0);
        try {
            runTask(f->db.getWakeUpCalls(""));
            QFAIL("expected a missing-table error");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains("no such table: wakeup"), qPrintable(e.message()));
            QCOMPARE(e.resultCode() & 0xff, SQLITE_ERROR);
        }
        QCOMPARE(f->log->texts(LogLevel::Error).size(), 1);
        QCOMPARE(tablesIn(path), QStringList{"rooms"});
    }

    // The tasks are built interleaved and all writes are awaited before the reads. Each read's
    // size must rise strictly, ending at 20, and the debug log must show the database opened only
    // once.
    void concurrentFirstOpensOpenOnce()
    {
        std::vector<QCoro::Task<QList<RoomModel>>> reads;
        std::vector<QCoro::Task<>> writes;
        for (int i = 0; i < 20; ++i) {
            writes.push_back(f->db.insertRoom(room(QString("r%1").arg(i), QString::number(100 + i))));
            reads.push_back(f->db.getRooms(""));
        }
        for (auto &w : writes)
            runTask(std::move(w));
        int last = -1;
        for (auto &r : reads) {
            const int size = runTask(std::move(r)).size();
            QVERIFY(size > last); // each read sees every write issued before it
            last = size;
        }
        QCOMPARE(last, 20);
        QCOMPARE(f->log->texts(LogLevel::Debug).filter("Local database opened").size(), 1);
    }

    void deleteWhileOpenRemovesFileAndCompanions()
    {
        runTask(f->db.insertRoom(room("r1", "101")));
        const QString path = DatabaseHelper::databasePath();
        QFile journal(path + "-journal"); // a stray companion from an older crash
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.close();
        // Deleting while the connection is open must remove the main file and any -wal, -shm or
        // -journal companion. The next read then creates a new, empty database at the same path.
        runTask(f->db.deleteDatabaseFile());
        for (const QString &suffix : {"", "-wal", "-shm", "-journal"})
            QVERIFY2(!QFileInfo::exists(path + suffix), qPrintable(suffix));
        QCOMPARE(runTask(f->db.getRooms("")).size(), 0);
        QVERIFY(QFileInfo::exists(path));
    }

    void deleteBeforeAnyOpenRaisesNothing()
    {
        runTask(f->db.deleteDatabaseFile());
        QVERIFY(!QFileInfo::exists(DatabaseHelper::databasePath()));
    }

    // 4096 bytes of 'x' is not a SQLite file. Each of two attempts fails with SQLITE_NOTADB and
    // logs its own error, so a failed open fails the same way again.
    void notADatabaseFileGivesAClearErrorEveryTime()
    {
        const QString path = DatabaseHelper::databasePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                runTask(f->db.getRooms(""));
                QFAIL("expected an error");
            } catch (const DatabaseError &e) {
                QCOMPARE(e.resultCode() & 0xff, SQLITE_NOTADB);
            }
        }
        QCOMPARE(f->log->texts(LogLevel::Error).size(), 2);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(4096, 'x')); // the file is left alone
    }

    void unusableDatabasesFolderGivesAClearError()
    {
        // The databases folder cannot be made: a plain file stands where it should be.
        const QString folder = QFileInfo(DatabaseHelper::databasePath()).absolutePath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Opening fails with DatabaseError and one logged error. Once the blocking file is
        // removed, the next insert opens the database normally.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, runTask(f->db.insertRoom(room("r1", "101"))));
        QCOMPARE(f->log->texts(LogLevel::Error).size(), 1);
        // Fixing the folder lets the next operation open the database.
        QFile::remove(folder);
        runTask(f->db.insertRoom(room("r1", "101")));
        QCOMPARE(runTask(f->db.getRooms("")).size(), 1);
    }

    void readOnlyDatabasesFolderGivesAClearError()
    {
        // For the superuser the permission change below has no effect, so the test is skipped.
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        const QString folder = QFileInfo(DatabaseHelper::databasePath()).absolutePath();
        QDir().mkpath(folder);
        // The folder is made read and execute only, so opening must fail with a DatabaseError. The
        // write bit is restored afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, runTask(f->db.getRooms("")));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fullDiskRollsTheBatchBack()
    {
        runTask(f->db.insertRoom(room("keep", "1")));
        // Caps the file at two pages above its current size, so a batch of 2000 rooms with
        // 200-character numbers cannot fit.
        const qint64 pages = runTask(f->db.rawQuery("PRAGMA page_count")).first().value("page_count").toLongLong();
        runTask(f->db.rawQuery(QString("PRAGMA max_page_count = %1").arg(pages + 2)));
        QList<RoomModel> many;
        for (int i = 0; i < 2000; ++i)
            many << room(QString("id-%1").arg(i), QString(200, QChar('a' + i % 26)));
        try {
            // The batch must fail with SQLITE_FULL and be rolled back as a whole. After the cap is
            // lifted, only the room "keep" remains and the connection still accepts inserts.
            runTask(f->db.insertRoomsBatch(many));
            QFAIL("expected a full database");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.resultCode() & 0xff, SQLITE_FULL);
        }
        runTask(f->db.rawQuery("PRAGMA max_page_count = 1073741823"));
        const auto rooms = runTask(f->db.getRooms(""));
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().id, QStringLiteral("keep"));
        // The connection is still usable afterwards.
        runTask(f->db.insertRoom(room("after", "2")));
        QCOMPARE(runTask(f->db.getRooms("")).size(), 2);
    }

    // Texts that break naive quoting, LIKE patterns, statement splitting, multi-unit characters or
    // nul-terminated strings. Each text fills every field, and the search uses it exactly.
    void awkwardTextsRoundTripUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QString("O'Brien \"Jr\"");
        QTest::newRow("like wildcards") << QString("100% _discount_");
        QTest::newRow("sql fragment") << QString("x'; DROP TABLE rooms; --");
        QTest::newRow("semicolons") << QString("a;b;;c");
        QTest::newRow("emoji") << QString::fromUtf8("Zoë 🛎️👨‍👩‍👧");
        QTest::newRow("10,000 characters") << QString(10000, QChar(0x00e9));
        QTest::newRow("embedded newline and nul") << QString("a\nb") + QChar(0) + "c";
    }
    void awkwardTextsRoundTripUnchanged()
    {
        QFETCH(QString, text);
        GuestInfoModel guest;
        guest.id = text;
        guest.guestName = text;
        guest.roomNumber = text;
        guest.email = text;
        guest.ipAddress = text;
        guest.isActive = 1;
        guest.sync = 0;
        runTask(f->db.insertGuest(guest));
        const auto found = runTask(f->db.getGuestByName(text));
        QVERIFY(found);
        QCOMPARE(found->guestName, text);
        QCOMPARE(found->id, text);
        QCOMPARE(runTask(f->db.getGuests(text)).size(), 1);
        // Searching for the text with one extra character appended must find nothing.
        QCOMPARE(runTask(f->db.getGuests(text + "x")).size(), 0);
        QCOMPARE(runTask(f->db.getRooms("")).size(), 0); // the rooms table is still there

        // The same text as both the key and the content of a queued message must come back as the
        // latest match.
        runTask(f->db.insertQueueMessage(text, text));
        const auto queued = runTask(f->db.findLatestMessageByContent(text, text));
        QVERIFY(queued);
        QCOMPARE(queued->message, text);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseHelper)
#include "tst_database_helper.moc"
