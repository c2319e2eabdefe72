// Per-server settings in the cloud, and room ranges created with their rooms.
#include "repositories/settings_methods_repo.h"
#include "support/cloud_sync_fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Every local and cloud row in this file uses the fixture's address unless a test names another.
const QString A = CloudSyncFixture::address;

// Sorted, so the comparisons do not depend on the order a query returns rooms in.
QStringList numbers(const QList<RoomModel> &rooms)
{
    QStringList out;
    for (const auto &r : rooms)
        out << r.roomNumber;
    out.sort();
    return out;
}
} // namespace

class TestSettingsMethodsRepo : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    DatabaseHelper db;

    // Cloud rooms of A only, so rooms of other addresses never count.
    QList<CloudDocument> cloudRooms() { return runTask(f->cloud->get(CloudQuery("rooms").whereEqual("ipAddress", A))); }

private Q_SLOTS:
    // A fresh fixture per test; cleanup destroys it, so no rows or counters carry over to the next
    // test.
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void settingsUpdateTheAddressDocumentOrAddOne()
    {
        SettingRepo repo;
        // The first write adds the address document; the second updates it, so the count stays
        // one.
        runTask(repo.insertDisplayName(1, A));
        auto docs = runTask(f->cloud->get(CloudQuery("display_name")));
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.first().fields, CloudFields({{"message", qint64(1)}, {"ipAddress", A}}));
        runTask(repo.insertDisplayName(0, A));
        docs = runTask(f->cloud->get(CloudQuery("display_name")));
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.first().fields.value("message").toLongLong(), 0);

        // The key list is stored as JSON text in a single field.
        runTask(repo.insertMandatoryFields({"First Name", "Phone"}, A));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("mandatory_fields"))).first().fields.value("keys").toString(),
                 QStringLiteral("[\"First Name\",\"Phone\"]"));
        // Another address gets its own document, found by its ipAddress field.
        runTask(repo.insertLanguageIndex(4, "10.0.0.2"));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("language_index").whereEqual("ipAddress", "10.0.0.2"))).first().fields.value("language").toLongLong(), 4);
    }

    void aSettingsWriteThatFailsIsLogged()
    {
        // The failure is logged once at error level instead of reaching the caller.
        f->cloud->failWritesTo = QStringLiteral("display_name");
        runTask(SettingRepo().insertDisplayName(1, A));
        QCOMPARE(f->database.log->texts(LogLevel::Error).size(), 1);
    }

    void aRangeOnlineCreatesItsRoomsInOneBatch()
    {
        SettingRepo repo;
        QVERIFY(runTask(repo.addRoomRangeWithRooms("1-3", &f->form)));
        // One commit of four writes: three rooms plus the range.
        QCOMPARE(f->cloud->commits, 1);
        QCOMPARE(f->cloud->commitSizes, QList<int>({4}));
        const auto rooms = cloudRooms();
        QCOMPARE(rooms.size(), 3);
        for (const auto &doc : rooms) {
            QCOMPARE(doc.fields.value("id").toString(), doc.id());
            QCOMPARE(doc.fields.value("guestName").toString(), QStringLiteral("vacant"));
            // Each room id must be 20 letters or digits and equal to the document's id field.
            QVERIFY(QRegularExpression("^[A-Za-z0-9]{20}$").match(doc.id()).hasMatch());
        }
        const auto ranges = runTask(f->cloud->get(CloudQuery("roomrange")));
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first().fields.value("id").toString(), ranges.first().id());
        QCOMPARE(numbers(runTask(db.getRooms(A))), QStringList({"1", "2", "3"}));
        QCOMPARE(runTask(db.getRoomRange(A)).first().sync, 1);
        QCOMPARE(f->rooms->statusData.size(), 3);
        // The overlay is hidden once, when the write has ended.
        QCOMPARE(f->overlay->hidden, 1);
    }

    void roomsTheCloudAlreadyHasAreNotCreatedAgain()
    {
        SettingRepo repo;
        // Rooms 2 and 3 exist after the first call, so the second adds only room 1 but still
        // stores a second range document.
        runTask(repo.addRoomRangeWithRooms("2-3", &f->form));
        runTask(repo.addRoomRangeWithRooms("1-3", &f->form));
        QCOMPARE(cloudRooms().size(), 3);
        QCOMPARE(runTask(f->cloud->get(CloudQuery("roomrange"))).size(), 2);
    }

    void aRangeOfflineWaitsWithLocalIds()
    {
        // Room 2 already exists locally, so the offline range adds only rooms 1 and 3.
        runTask(db.insertRoom([] { RoomModel r; r.id = "R2"; r.roomNumber = "2"; r.guestName = "vacant"; r.ipAddress = A; r.sync = 1; return r; }()));
        f->setOnline(false);
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("1-3", &f->form)));
        QCOMPARE(f->cloud->commits, 0);
        const auto rooms = runTask(db.getRoomsWithSyncZero(A));
        QCOMPARE(numbers(rooms), QStringList({"1", "3"}));
        // Offline rows get UUID ids and sync 0 until the push.
        for (const auto &r : rooms)
            QVERIFY(!QUuid::fromString(r.id).isNull());
        const auto range = runTask(db.getRoomRangeWithZero(A));
        QCOMPARE(range.size(), 1);
        QVERIFY(!QUuid::fromString(range.first().id).isNull());
    }

    void aRangeWithoutRoomNumbersCreatesTheRangeAlone()
    {
        // A descending range yields no room numbers; the range document is still written alone.
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("5-3", &f->form)));
        QVERIFY(cloudRooms().isEmpty());
        QCOMPARE(runTask(f->cloud->get(CloudQuery("roomrange"))).size(), 1);
    }

    void emptyRoomNumbersAreSkipped_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void emptyRoomNumbersAreSkipped()
    {
        QFETCH(bool, online);
        f->setOnline(online);
        // Empty entries are dropped, and the entry with a leading space is read as room 2.
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("1,, 2,", &f->form)));
        QCOMPARE(numbers(runTask(db.getRooms(A))), QStringList({"1", "2"}));
    }

    void aRangeOfMoreThanTwoThousandRoomsIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("2001") << "1-2001";
        // 1500 plus 600 rooms make 2100, over the limit though each range alone is under it.
        QTest::newRow("two ranges") << "1-1500,2001-2600";
        QTest::newRow("huge") << "1-99999999999";
        // A bound too large for a 64-bit integer must be refused as well.
        QTest::newRow("overflow") << "1-99999999999999999999999";
    }
    void aRangeOfMoreThanTwoThousandRoomsIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!runTask(SettingRepo().addRoomRangeWithRooms(text, &f->form)));
        QCOMPARE(f->snackBar->messages, QStringList{SettingRepo::tooManyRoomsMessage()});
        // Refused before the overlay ever shows, and nothing is stored locally.
        QCOMPARE(f->overlay->shown, 0);
        QVERIFY(runTask(db.getRooms(A)).isEmpty());
    }

    void bigRangesAreCommittedInChunksOfFiveHundred()
    {
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("1-600", &f->form)));
        // 600 rooms plus the range make 601 writes, committed as 500 and then 101.
        QCOMPARE(f->cloud->commitSizes, QList<int>({500, 101}));
        QCOMPARE(cloudRooms().size(), 600);
    }

    void aFailedCommitLeavesTheNewRowsForThePush()
    {
        // The range's write fails, and the rooms sharing its batch are not stored either.
        f->cloud->failWritesTo = QStringLiteral("roomrange");
        // Still reported as stored: the rooms and the range wait locally with sync 0.
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("1-2", &f->form)));
        QCOMPARE(numbers(runTask(db.getRoomsWithSyncZero(A))), QStringList({"1", "2"}));
        QCOMPARE(runTask(db.getRoomRangeWithZero(A)).size(), 1);
        QVERIFY(cloudRooms().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsMethodsRepo)
#include "tst_settings_methods_repo.moc"
