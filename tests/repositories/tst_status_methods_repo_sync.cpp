// The status repository's push of waiting rows and its full download of a call server.
#include "cloud/firestore_cloud_store.h"
#include "repositories/status_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/firestore_emulator.h"

#include <QtTest>

namespace {
const QString A = CloudSyncFixture::address;

RoomModel room(const QString &id, const QString &number, qint64 sync, const QString &guest = QStringLiteral("vacant"))
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = guest;
    r.ipAddress = A;
    r.sync = sync;
    return r;
}

GuestInfoModel stay(const QString &roomId, const QString &number, qint64 active, qint64 sync)
{
    GuestInfoModel g;
    g.id = roomId;
    g.isActive = active;
    g.guestName = QStringLiteral("Ann Lee");
    g.roomNumber = number;
    g.ipAddress = A;
    g.sync = sync;
    g.code = QStringLiteral("US");
    g.countryCode = QStringLiteral("+1");
    g.checkInDate = QStringLiteral("2026-03-07");
    g.checkOutDate = QStringLiteral("2026-03-09");
    g.numberOfGuests = QStringLiteral("1");
    return g;
}

RoomRangeModel range(const QString &id, const QString &text, qint64 sync)
{
    RoomRangeModel r;
    r.id = id;
    r.roomRange = text;
    r.ipAddress = A;
    r.sync = sync;
    return r;
}

QMap<QString, qint64> localSync()
{
    QMap<QString, qint64> out;
    for (const auto &r : runTask(DatabaseHelper().getRooms(A)))
        out.insert(r.id, r.sync.value_or(-1));
    return out;
}

std::optional<qint64> stayRowSync(const QString &id)
{
    const auto rows = runTask(DatabaseHelper().rawQuery(QStringLiteral("SELECT sync FROM guestData WHERE id = ?"), {id}));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value("sync").toLongLong();
}
} // namespace

class TestStatusMethodsRepoSync : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    DatabaseHelper db;
    std::unique_ptr<FirestoreEmulator> m_emulator; // started by the first test that needs it

    // Swaps the test's desk for one whose cloud store is `backend`; false when it cannot run here.
    bool useBackend(const QString &backend)
    {
        if (backend != QLatin1String("firestore"))
            return true;
        if (!FirestoreEmulator::unavailableReason().isEmpty())
            return false;
        if (!m_emulator) {
            m_emulator = std::make_unique<FirestoreEmulator>();
            if (!m_emulator->start())
                return false;
        }
        if (!m_emulator->isRunning() || !m_emulator->clear())
            return false;
        f.reset();
        f = std::make_unique<CloudSyncFixture>([this](const QString &folder) {
            CloudOptions options;
            options.projectId = m_emulator->projectId();
            options.emulatorHost = m_emulator->host();
            auto store = std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath(QStringLiteral("cache.db")));
            store->setGroupPageSize(2);
            return store;
        });
        return true;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }
    void cleanupTestCase()
    {
        if (m_emulator)
            m_emulator->stop();
    }

    // --- push ------------------------------------------------------------------------------------

    void nothingWaitingWritesNothing()
    {
        runTask(db.insertRoom(room("R1", "101", 1)));
        runTask(StatusRepo().syncRoomRange());
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(f->cloud->commits, 0);
        QVERIFY(f->database.log->contains("syncRoomRange called"));
    }

    void aRangeMadeOfflineIsPushedWithItsRoomsAndStays()
    {
        runTask(db.insertRoomRange(range("U-1", "101-102", 0)));
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertRoom(room("R2", "102", 0)));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        runTask(StatusRepo().syncRoomRange());
        const auto ranges = runTask(f->cloud->get(CloudQuery("roomrange")));
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first().fields.value("id").toString(), QStringLiteral("U-1"));
        QCOMPARE(ranges.first().fields.value("sync").toLongLong(), 1);
        QVERIFY(runTask(f->cloud->getDocument("rooms/R1")));
        QVERIFY(runTask(f->cloud->getDocument("rooms/R2")));
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData"))).size(), 1);
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R2", 1}}));
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
        QVERIFY(runTask(db.getRoomRangeWithZero(A)).isEmpty());
        QVERIFY(f->database.log->contains("Room ranges to sync: 1"));
    }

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

    void aPushThatFailsLeavesTheRowsWaiting_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<qint64>("roomSync");
        QTest::addColumn<qint64>("staySync");
        QTest::newRow("room write fails") << "rooms/R1" << qint64(0) << qint64(0);
        QTest::newRow("stay write fails") << "guestData" << qint64(1) << qint64(0);
    }
    void aPushThatFailsLeavesTheRowsWaiting()
    {
        QFETCH(QString, failing);
        QFETCH(qint64, roomSync);
        QFETCH(qint64, staySync);
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertGuest(stay("R1", "101", 1, 0)));
        f->cloud->failWritesTo = failing;
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(localSync().value("R1"), roomSync);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(staySync));
        QVERIFY(f->database.log->all().join('\n').contains("Error syncing unsynced data: "));

        f->cloud->failWritesTo.clear();
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(runTask(f->cloud->get(CloudQuery("rooms/R1/guestData"))).size(), 1);
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(1));
    }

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

    // --- download --------------------------------------------------------------------------------

    void downloadCopiesTheCallServersData()
    {
        auto &c = *f->cloud;
        runTask(c.set("rooms/R1", {{"id", "R1"}, {"roomNumber", "101"}, {"guestName", "Ann Lee"}, {"ipAddress", A},
                                   {"checkInDate", "2026-03-07"}, {"checkOutDate", "2026-03-09"}, {"sync", 1}}));
        runTask(c.set("rooms/R2", {{"id", "R2"}, {"roomNumber", "102"}, {"guestName", "vacant"}, {"ipAddress", A},
                                   {"checkInDate", ""}, {"checkOutDate", ""}, {"sync", 1}}));
        runTask(c.set("rooms/X", {{"id", "X"}, {"roomNumber", "101"}, {"guestName", "vacant"}, {"ipAddress", "10.0.0.2"}, {"sync", 1}}));
        runTask(c.add("rooms/R1/guestData", CloudSync::guestFields(stay("R1", "101", 1, 1))));
        runTask(c.add("rooms/R2/guestData", CloudSync::guestFields(stay("R2", "102", 0, 1))));
        runTask(c.add("roomrange", {{"id", "G1"}, {"roomRange", "101-102"}})); // no address or sync
        runTask(c.add("roomrange", {{"id", "G2"}, {"roomRange", "101-102"}, {"ipAddress", A}}));
        runTask(c.add("wakeup", {{"id", "W1"}, {"time", "06:30"}, {"date", "2026-03-08"}, {"destination", "101"}, {"ipAddress", A}, {"sync", 1}}));
        runTask(c.add("display_name", {{"message", 1}, {"ipAddress", A}}));
        runTask(c.add("mandatory_fields", {{"keys", "[\"First Name\",\"Phone\"]"}, {"ipAddress", A}}));
        // Read in document-id order: "lang-a" first, "lang-b" last.
        runTask(c.set("language_index/lang-a", {{"language", 3}, {"ipAddress", A}}));
        runTask(c.set("language_index/lang-b", {{"language", 12}, {"ipAddress", A}})); // no such language
        int wakeUpReloads = 0, languageApplied = 0;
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
        QCOMPARE(ranges.first().sync, 0);
        QCOMPARE(runTask(db.getWakeUpCalls(A)).size(), 1);
        QCOMPARE(wakeUpReloads, 1);
        QCOMPARE(runTask(db.getDisplayName(A)), std::optional<qint64>(1));
        QCOMPARE(runTask(db.getMandatoryFields(A))->value("keys").toStringList(), QStringList({"First Name", "Phone"}));
        // Both language documents are stored in turn; the one outside 0..8 is stored as 0.
        QCOMPARE(runTask(db.getLanguageIndex(A)), std::optional<qint64>(0));
        QVERIFY(f->database.log->contains("Synced language selections from Firestore: 3"));
        QVERIFY(f->database.log->contains("Synced language selections from Firestore: 0"));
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
        const QString B = QStringLiteral("10.0.0.2");
        auto stayOf = [](const QString &roomId, qint64 active, const QString &name, const QString &address) {
            GuestInfoModel g = stay(roomId, "1", active, 1);
            g.guestName = name;
            g.ipAddress = address;
            return CloudSync::guestFields(g);
        };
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
        QCOMPARE(expected, (QMap<QString, QString>{{"R1", "Second"}}));
        f->cloud->reads = 0;

        runTask(StatusRepo().syncAllData());

        QMap<QString, QString> stored;
        for (const QVariantMap &row : runTask(db.rawQuery(QStringLiteral("SELECT id, guestName FROM guestData"), {})))
            stored.insert(row.value("id").toString(), row.value("guestName").toString());
        QCOMPARE(stored, expected);
        QCOMPARE(localSync(), (QMap<QString, qint64>{{"R1", 1}, {"R2", 1}, {"R4", 1}}));
        // "rooms" is read once; the stays of all rooms come from one group read.
        QCOMPARE(f->cloud->groupReads, 1);
        QCOMPARE(f->cloud->reads, 6);
    }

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
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1, "Cloud Guest"))));
        runTask(f->cloud->add("rooms/R1/guestData", CloudSync::guestFields(stay("R1", "101", 1, 1))));
        // Checked out offline: the local rows say vacant and ended, and wait for the push.
        runTask(db.insertRoom(room("R1", "101", 0)));
        runTask(db.insertGuest(stay("R1", "101", 0, 0)));
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(db.getRooms(A)).first().guestName, QStringLiteral("vacant"));
        QCOMPARE(stayRowSync("R1"), std::optional<qint64>(0));
        QVERIFY(runTask(db.getGuests(A)).isEmpty());
    }

    void aRemovedRowComesBackWithTheDownload()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        runTask(StatusRepo().syncAllData());
        runTask(db.deleteRoomByRoomNumber("101", A));
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(db.getRooms(A)).size(), 1);
    }

    void badDocumentsAreSkippedNotFatal()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        runTask(f->cloud->set("rooms/bad", {{"id", 7}, {"roomNumber", QVariantList{}}, {"ipAddress", A}}));
        runTask(f->cloud->add("language_index", {{"language", "three"}, {"ipAddress", A}}));
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(db.getRooms(A)).size(), 1);
        QVERIFY(!runTask(db.getLanguageIndex(A)).has_value());
        QVERIFY(f->database.log->texts(LogLevel::Warning).size() >= 2);
    }

    void aFailingPartFailsTheDownloadAfterTheOthersEnd()
    {
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        f->cloud->failReads = true;
        QVERIFY_THROWS_EXCEPTION(CloudError, runTask(StatusRepo().syncAllData()));
    }
};

QTEST_GUILESS_MAIN(TestStatusMethodsRepoSync)
#include "tst_status_methods_repo_sync.moc"
