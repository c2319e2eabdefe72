// The reset of the clerk's data against both cloud backends: only the current call server's
// rooms, stays, room ranges and wake-up calls go, in batches the store accepts, and the local
// database file goes only after every batch is in.
#include "cloud/firestore_cloud_store.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/server_data_reset.h"
#include "support/cloud_sync_fixture.h"
#include "support/firestore_emulator.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <numeric>

namespace {
const QString current = CloudSyncFixture::address;
const QString other = QStringLiteral("10.0.0.2");

struct Seeded {
    QStringList currentPaths;
    QStringList otherPaths;
};

// `rooms` rooms of `address`, each with one stay, plus `ranges` room ranges and `calls`
// wake-up calls; the paths of every document written.
QStringList seed(CloudStore &store, const QString &address, int rooms, int ranges, int calls)
{
    QList<CloudWrite> writes;
    QStringList paths;
    const auto add = [&](const QString &path, CloudFields fields) {
        fields.insert(QStringLiteral("ipAddress"), address);
        writes.append({CloudWrite::Kind::Set, path, fields});
        paths << path;
    };
    for (int i = 0; i < rooms; ++i) {
        const QString id = store.newId();
        add(CloudSync::roomPath(id), {{"id", id}, {"roomNumber", QString::number(100 + i)}, {"guestName", "Ann Lee"}});
        add(CloudSync::guestCollection(id) + QLatin1Char('/') + store.newId(), {{"id", id}, {"guestName", "Ann Lee"}, {"isActive", 1}});
    }
    for (int i = 0; i < ranges; ++i)
        add(QStringLiteral("roomrange/") + store.newId(), {{"roomRange", QStringLiteral("%1-%2").arg(i * 10).arg(i * 10 + 5)}});
    for (int i = 0; i < calls; ++i) {
        const QString id = store.newId();
        add(QStringLiteral("wakeup/") + id, {{"id", id}, {"time", "06:30"}, {"date", "2026-03-07"}, {"destination", "101"}});
    }
    runTask(CloudSync::commitInChunks(store, writes));
    return paths;
}

QStringList missing(CloudStore &store, const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        if (!runTask(store.getDocument(path)))
            out << path;
    return out;
}
QStringList present(CloudStore &store, const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        if (runTask(store.getDocument(path)))
            out << path;
    return out;
}

RoomModel localRoom(const QString &number, const QString &address)
{
    RoomModel room;
    room.id = QStringLiteral("local-") + number;
    room.roomNumber = number;
    room.guestName = QStringLiteral("vacant");
    room.ipAddress = address;
    room.sync = 0;
    return room;
}
} // namespace

class TestServerDataReset : public QObject {
    Q_OBJECT
    FirestoreEmulator m_emulator;
    bool m_emulatorReady = false;
    QString m_skipReason;

    CloudSyncFixture::StoreFactory storeFor(const QString &backend)
    {
        if (backend == QLatin1String("embedded"))
            return {};
        return [this](const QString &folder) -> std::shared_ptr<CloudStore> {
            CloudOptions options;
            options.projectId = m_emulator.projectId();
            options.emulatorHost = m_emulator.host();
            options.retryBaseMs = 20;
            return std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath("firestore_cache.db"));
        };
    }
    bool skipFirestore(const QString &backend)
    {
        if (backend != QLatin1String("firestore"))
            return false;
        if (!m_emulatorReady)
            return true;
        return !m_emulator.clear();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_skipReason = FirestoreEmulator::unavailableReason();
        if (m_skipReason.isEmpty() && !(m_emulatorReady = m_emulator.start()))
            m_skipReason = m_emulator.error();
    }
    void cleanupTestCase() { m_emulator.stop(); }

    void deletesOnlyTheCurrentServersDocuments_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("embedded") << "embedded";
        QTest::newRow("firestore") << "firestore";
    }
    void deletesOnlyTheCurrentServersDocuments()
    {
        QFETCH(QString, backend);
        if (skipFirestore(backend))
            QSKIP(qPrintable(m_skipReason.isEmpty() ? QStringLiteral("emulator could not be cleared") : m_skipReason));
        CloudSyncFixture desk(storeFor(backend));
        CloudStore &store = *desk.cloud;
        // 260 rooms with a stay, 3 ranges and 4 calls: 527 documents, more than one batch holds.
        const QStringList mine = seed(store, current, 260, 3, 4);
        const QStringList theirs = seed(store, other, 5, 2, 2);
        const QString setting = QStringLiteral("display_name/") + store.newId();
        runTask(store.set(setting, {{"message", 1}, {"ipAddress", current}}));
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        desk.cloud->commitSizes.clear();

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::Done);

        QCOMPARE(present(store, mine), QStringList());
        QCOMPARE(missing(store, theirs), QStringList());
        QVERIFY(runTask(store.getDocument(setting)));
        QCOMPARE(std::accumulate(desk.cloud->commitSizes.begin(), desk.cloud->commitSizes.end(), 0), int(mine.size()));
        for (int size : desk.cloud->commitSizes)
            QVERIFY2(size <= CloudWriteBatch::maxWrites, qPrintable(QString::number(size)));
        // The local file is gone, and the next use creates it again, empty.
        QVERIFY(!QFile::exists(DatabaseHelper::databasePath()));
        QVERIFY(runTask(DatabaseHelper().getRooms(QString())).isEmpty());
        QVERIFY(QFile::exists(DatabaseHelper::databasePath()));
    }

    void withoutACurrentServerNothingIsDeleted()
    {
        CloudSyncFixture desk;
        const QStringList mine = seed(*desk.cloud, current, 3, 1, 1);
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        desk.cloud->commitSizes.clear();

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::NoCurrentServer);

        QCOMPARE(missing(*desk.cloud, mine), QStringList());
        QCOMPARE(desk.cloud->commitSizes, QList<int>());
        QCOMPARE(runTask(DatabaseHelper().getRooms(current)).size(), 1);
    }

    void aFailedBatchKeepsTheLocalFile_data()
    {
        QTest::addColumn<bool>("failReads");
        QTest::newRow("commit refused") << false;
        QTest::newRow("read fails") << true;
    }
    void aFailedBatchKeepsTheLocalFile()
    {
        QFETCH(bool, failReads);
        CloudSyncFixture desk;
        seed(*desk.cloud, current, 2, 1, 1);
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        desk.cloud->failWritesTo = failReads ? QString() : QStringLiteral("wakeup/");
        desk.cloud->failReads = failReads;

        QVERIFY_THROWS_EXCEPTION(std::exception, runTask(ServerDataReset().resetAll()));

        QVERIFY(QFile::exists(DatabaseHelper::databasePath()));
        QCOMPARE(runTask(DatabaseHelper().getRooms(current)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerDataReset)
#include "tst_server_data_reset.moc"
