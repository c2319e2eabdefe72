// The reset of the clerk's data against both cloud backends: only the current call server's
// rooms, stays, room ranges and wake-up calls go, in batches the store accepts, and its local
// rows go only after every batch is in; other servers' rows and the invoice numbers stay. The
// reset takes its turn with pushes and clerk writes, and refuses to run without the cloud.
#include "cloud/firestore_cloud_store.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/server_data_reset.h"
#include "repositories/settings_methods_repo.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "service/invoice_numbers.h"
#include "support/cloud_sync_fixture.h"
#include "support/fake_http_server.h"
#include "support/firestore_emulator.h"
#include "support/started_task.h"
#include "support/sync_records.h"
#include "support/tcp_proxy.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <numeric>

namespace {
// Equal to the fixture's address, and the only address whose rows the tests expect the reset to
// remove.
const QString current = CloudSyncFixture::address;
// A second call server; its rows must come through every reset untouched, in both stores.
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
    // Each document gets the owning address stamped into its fields, and its path is recorded, so
    // callers can later check every path for presence or absence.
    const auto add = [&](const QString &path, CloudFields fields) {
        fields.insert(QStringLiteral("ipAddress"), address);
        writes.append({CloudWrite::Kind::Set, path, fields});
        paths << path;
    };
    for (int i = 0; i < rooms; ++i) {
        const QString id = store.newId();
        add(CloudSync::roomPath(id), {{"id", id}, {"roomNumber", QString::number(100 + i)}, {"guestName", "Ann Lee"}});
        // Each stay sits in its room's guest collection under a fresh id, while its id field
        // repeats the room's id rather than its own.
        add(CloudSync::guestCollection(id) + QLatin1Char('/') + store.newId(), {{"id", id}, {"guestName", "Ann Lee"}, {"isActive", 1}});
    }
    // Range i covers i*10 to i*10+5, so for example i = 1 gives the text 10-15.
    for (int i = 0; i < ranges; ++i)
        add(QStringLiteral("roomrange/") + store.newId(), {{"roomRange", QStringLiteral("%1-%2").arg(i * 10).arg(i * 10 + 5)}});
    for (int i = 0; i < calls; ++i) {
        const QString id = store.newId();
        add(QStringLiteral("wakeup/") + id, {{"id", id}, {"time", "06:30"}, {"date", "2026-03-07"}, {"destination", "101"}});
    }
    // All writes go through commitInChunks, so seeding more documents than one batch holds still
    // lands in the store before the reset runs.
    runTask(CloudSync::commitInChunks(store, writes));
    return paths;
}

// One document read per path; the result lists the absent paths, so an empty list means every path
// still exists.
QStringList missing(CloudStore &store, const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        if (!runTask(store.getDocument(path)))
            out << path;
    return out;
}
// The inverse of missing: it lists paths still found, so an empty list means every path is gone.
QStringList present(CloudStore &store, const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        if (runTask(store.getDocument(path)))
            out << path;
    return out;
}

// A row only in the local database, with sync 0 and an id prefixed local-, so it checks the local
// side of a reset and nothing in the cloud.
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

// What a store holds of the current call server, kind by kind.
QString summary(qsizetype rooms, qsizetype stays, qsizetype ranges, qsizetype calls)
{
    return QStringLiteral("rooms %1, stays %2, ranges %3, calls %4").arg(rooms).arg(stays).arg(ranges).arg(calls);
}
QString cloudHolds(CloudStore &store)
{
    // Each top-level collection is filtered on the current address, so documents of other servers
    // never enter the counts.
    const auto of = [&store](const QString &collection) {
        return runTask(store.get(CloudQuery(collection).whereEqual("ipAddress", current))).size();
    };
    // Stays are nested under their rooms, so they are counted through a collection-group query
    // over every guestData collection at once.
    const qsizetype stays = runTask(store.getGroup(CloudQuery("guestData").whereEqual("ipAddress", current))).size();
    return summary(of("rooms"), stays, of("roomrange"), of("wakeup"));
}
QString localHolds()
{
    // The same four counts from the local database, in the same text, so one nothingLeft value
    // serves both stores.
    DatabaseHelper db;
    return summary(runTask(db.getRooms(current)).size(), runTask(db.getAllGuests(current)).size(),
                   runTask(db.getRoomRange(current)).size(), runTask(db.getWakeUpCalls(current)).size());
}
// The text both stores must show once every room, stay, range and call of the current server is
// gone.
const QString nothingLeft = summary(0, 0, 0, 0);

// Every local row of `address` that a reset could touch, to compare before and after.
QList<QVariantMap> localRowsOf(const QString &address)
{
    DatabaseHelper db;
    QList<QVariantMap> rows;
    for (const RoomModel &room : runTask(db.getRooms(address)))
        rows << room.toJson();
    for (const GuestInfoModel &stay : runTask(db.getAllGuests(address)))
        rows << stay.toJson();
    for (const RoomRangeModel &range : runTask(db.getRoomRange(address)))
        rows << range.toMap();
    for (const WakeUpModel &call : runTask(db.getWakeUpCalls(address)))
        rows << call.toMap();
    for (const MessagesQueuedModel &record : runTask(db.getUnsyncMsgs(address)))
        rows << record.toJson();
    // The display-name setting and the invoice info are single optional rows, added to the list
    // only when they exist.
    if (const auto order = runTask(db.getDisplayName(address)))
        rows << QVariantMap{{"displayName", *order}};
    if (const auto info = runTask(db.getInvoiceInfo(address)))
        rows << info->toJson();
    return rows;
}

// One row of every kind for `address`, each waiting for its push, its settings, and two
// records its call server has not acknowledged.
void storeWaitingRows(const QString &address, const QString &tag)
{
    DatabaseHelper db;
    // The tag keeps ids apart between the two addresses, for example R-mine and R-theirs, so later
    // pushes can be checked by path.
    RoomModel room = SyncRecords::room("R-" + tag, "301", 0, "Ann Lee");
    room.ipAddress = address;
    GuestInfoModel stay = SyncRecords::stay(room.id, "301", 1, 0);
    stay.ipAddress = address;
    RoomRangeModel range = SyncRecords::range("U-" + tag, "301-302", 0);
    range.ipAddress = address;
    WakeUpModel call = SyncRecords::wakeUp("W-" + tag);
    call.ipAddress = address;
    runTask(db.insertRoom(room));
    runTask(db.insertGuest(stay));
    runTask(db.insertRoomRange(range));
    runTask(db.insertWakeUp(call));
    // Two queued messages per address; with the room, stay, range, call, display name and invoice
    // info they make the eight rows localRowsOf returns.
    runTask(db.insertQueueMessage("CHK0   301", address));
    runTask(db.insertQueueMessage("NAM1 Ann Lee              301", address));
    runTask(db.insertDisplayName(1, address));
    InvoiceInfoModel info;
    info.hotelName = "Hotel " + tag;
    info.ipAddress = address;
    runTask(db.insertInvoiceInfo(info));
}

// A wake-up call of `address` in the cloud that this desk cancelled offline: its deletion waits.
void storePendingDeletion(CloudStore &store, const QString &address, const QString &id)
{
    // The document is in the cloud, and its id is recorded locally as a deletion still to be
    // pushed.
    runTask(store.set("wakeup/" + id, {{"id", id}, {"time", "07:00"}, {"date", "2026-03-08"}, {"destination", "102"}, {"ipAddress", address}}));
    runTask(DatabaseHelper().insertPendingDeletion(id));
}

// A task started beside a held one has gone as far as it can: it ended, or it waits for the
// desk lock.
bool endedOrQueued(const StartedTask &task)
{
    // Either way the second task can make no further progress until the held commit is released,
    // so the test may release it.
    return task.done() || CloudSync::deskLock().waiting() > 0;
}

// `first` runs until its commit of a path holding `held` is held; `second` then goes as far as
// it can; then both end.
void oneAfterTheOther(CloudSyncFixture &desk, const QString &held, const std::function<StartedTask()> &first,
                      const std::function<StartedTask()> &second)
{
    // The hold is armed before the first task starts; armed later, that task's commit could pass
    // the gate before it is watched.
    desk.gate->holdNextCommit(held);
    StartedTask started = first();
    QVERIFY(desk.gate->waitUntilHeld());
    StartedTask next = second();
    // QTRY_VERIFY keeps the event loop running and polls until the second task has ended or queued
    // on the desk lock.
    QTRY_VERIFY(endedOrQueued(next));
    desk.gate->release();
    // A failed QVERIFY here only returns from this helper, which is why its callers check
    // QTest::currentTestFailed afterwards.
    QVERIFY(started.finish());
    QVERIFY(next.finish());
}

// Room 301 in both stores: the reset has it to delete.
RoomModel storeSyncedRoom301(CloudStore &cloud)
{
    // Synced on both sides, so the reset has a local row and a cloud document to delete, and its
    // commit includes rooms/R-301, where the gate can hold it.
    const RoomModel room = SyncRecords::room("R-301", "301", 1);
    runTask(DatabaseHelper().insertRoom(room));
    runTask(cloud.set(CloudSync::roomPath(room.id), CloudSync::roomFields(room)));
    return room;
}

// The reset and `other` in turn: the first is held at its commit (the reset's at room 301, the
// other's at a path holding `otherHeld`) while the second is asked.
void takeTurns(CloudSyncFixture &desk, bool resetFirst, const std::function<StartedTask()> &other, const QString &otherHeld)
{
    // The reset object is shared into the lambda, so it lives as long as the function object that
    // starts its task.
    auto resetter = std::make_shared<ServerDataReset>();
    const std::function<StartedTask()> reset = [resetter] { return StartedTask(resetter->resetAll()); };
    // The order chooses which commit the gate stops: the reset's at room 301, or the other task's
    // at the path it writes.
    if (resetFirst)
        oneAfterTheOther(desk, QStringLiteral("rooms/R-301"), reset, other);
    else
        oneAfterTheOther(desk, otherHeld, other, reset);
}

// The number is taken by value, so the coroutine keeps its own copy across suspensions.
QCoro::Task<bool> checkIn(QString number)
{
    StatusRepo repo;
    // testWriteContext supplies the widget context that the clerk's writes require before they
    // start.
    co_return co_await repo.addGuestData(number, "Ann Lee", "ann@example.com", "US", "2025550100", "+1", "2026-03-07",
                                         "2026-03-09", "14:00", "2", "11:00", testWriteContext());
}
QCoro::Task<bool> bookWakeUp()
{
    WakeUpRepo repo;
    co_return co_await repo.addWakeUpCall(SyncRecords::wakeUp("W-form"), testWriteContext());
}
QCoro::Task<bool> addRange()
{
    SettingRepo repo;
    co_return co_await repo.addRoomRangeWithRooms("401-402", testWriteContext());
}
// Any kind other than check-in or wake-up call falls through to adding the room range 401-402.
QCoro::Task<bool> clerkWrite(const QString &kind)
{
    if (kind == QLatin1String("check-in"))
        return checkIn("301");
    if (kind == QLatin1String("wake-up call"))
        return bookWakeUp();
    return addRange();
}
} // namespace

// Some rows run against both the embedded store and a Firestore emulator, which is started once
// for the whole case and cleared before each Firestore row.
class TestServerDataReset : public QObject {
    Q_OBJECT
    FirestoreEmulator m_emulator;
    bool m_emulatorReady = false;
    QString m_skipReason;

    // An empty factory leaves the fixture on its default store; the other builds, per fixture
    // folder, a store aimed at the emulator with its cache file in that folder and a 20 ms retry
    // base.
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
    // Clearing before each Firestore row keeps documents of earlier rows out of the counts; a
    // failed clear skips the row.
    bool skipFirestore(const QString &backend)
    {
        if (backend != QLatin1String("firestore"))
            return false;
        if (!m_emulatorReady)
            return true;
        return !m_emulator.clear();
    }

private Q_SLOTS:
    // An empty unavailable reason means the emulator may be started; a failed start turns its
    // error into the skip reason, and m_emulatorReady stays false on either failure.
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
        // An empty reason at this point means the emulator started but its clear failed.
        if (skipFirestore(backend))
            QSKIP(qPrintable(m_skipReason.isEmpty() ? QStringLiteral("emulator could not be cleared") : m_skipReason));
        CloudSyncFixture desk(storeFor(backend));
        CloudStore &store = *desk.cloud;
        // 260 rooms with a stay, 3 ranges and 4 calls: 527 documents, more than one batch holds.
        const QStringList mine = seed(store, current, 260, 3, 4);
        const QStringList theirs = seed(store, other, 5, 2, 2);
        const QString setting = QStringLiteral("display_name/") + store.newId();
        runTask(store.set(setting, {{"message", 1}, {"ipAddress", current}}));
        // A local row of the current server, which the reset must remove from the local database
        // too.
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        // The seeding commits are forgotten, so only the reset's own batches are counted below.
        desk.cloud->commitSizes.clear();

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::Done);

        QCOMPARE(present(store, mine), QStringList());
        QCOMPARE(missing(store, theirs), QStringList());
        QVERIFY(runTask(store.getDocument(setting)));
        // The reset's writes add up to one per seeded document of the current server, 527 in all,
        // and no batch goes past maxWrites.
        QCOMPARE(std::accumulate(desk.cloud->commitSizes.begin(), desk.cloud->commitSizes.end(), 0), int(mine.size()));
        for (int size : desk.cloud->commitSizes)
            QVERIFY2(size <= CloudWriteBatch::maxWrites, qPrintable(QString::number(size)));
        QVERIFY(runTask(DatabaseHelper().getRooms(QString())).isEmpty());
    }

    void withoutACurrentServerNothingIsDeleted()
    {
        CloudSyncFixture desk;
        const QStringList mine = seed(*desk.cloud, current, 3, 1, 1);
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        // Without a stored address the reset has no current server and must stop before any cloud
        // read or write.
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        desk.cloud->commitSizes.clear();

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::NoCurrentServer);

        QCOMPARE(missing(*desk.cloud, mine), QStringList());
        // Not a single commit is made, not even an empty one.
        QCOMPARE(desk.cloud->commitSizes, QList<int>());
        QCOMPARE(runTask(DatabaseHelper().getRooms(current)).size(), 1);
    }

    void aFailedBatchKeepsTheLocalRows()
    {
        CloudSyncFixture desk;
        seed(*desk.cloud, current, 2, 1, 1);
        runTask(desk.database.db.insertRoom(localRoom("101", current)));
        // Writes to the wake-up paths are refused; the six seeded documents share one batch, so
        // the reset's commit fails.
        desk.cloud->failWritesTo = QStringLiteral("wakeup/");

        // The failure reaches the caller as an exception, not as an outcome value.
        QVERIFY_THROWS_EXCEPTION(std::exception, runTask(ServerDataReset().resetAll()));

        QCOMPARE(runTask(DatabaseHelper().getRooms(current)).size(), 1);
    }

    // --- what the reset keeps ---------------------------------------------------------------------

    void otherServersRowsAndTheInvoiceNumbersStay()
    {
        CloudSyncFixture desk;
        storeWaitingRows(current, "mine");
        storeWaitingRows(other, "theirs");
        storePendingDeletion(*desk.cloud, current, "W-mine-cancelled");
        storePendingDeletion(*desk.cloud, other, "W-theirs-cancelled");
        // The first number of the year before any is used; using the fifth afterwards moves the
        // next one past it.
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0001"));
        runTask(InvoiceNumbers::use("2026-0005"));
        const QList<QVariantMap> theirs = localRowsOf(other);
        // Room, stay, range, call, two queued messages, display name and invoice info of the other
        // server.
        QCOMPARE(theirs.size(), 8);

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::Done);

        QCOMPARE(localRowsOf(other), theirs);
        QCOMPARE(localRowsOf(current), QList<QVariantMap>());
        // The reset deleted the cancelled call of this server; the other's still waits for its push.
        QCOMPARE(runTask(DatabaseHelper().getPendingDeletions()), QStringList{"W-theirs-cancelled"});
        // The next invoice number still follows the one used before the reset, so the numbering
        // was left as it was.
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0006"));

        // The other server's rows still go out with its next push.
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, other);
        runTask(CloudSync::pushWaiting());
        QVERIFY(runTask(desk.cloud->getDocument("rooms/R-theirs")));
        QVERIFY(runTask(desk.cloud->getDocument("roomrange/U-theirs")));
        QVERIFY(runTask(desk.cloud->getDocument("wakeup/W-theirs")));
        // The other server's pending deletion is carried out by this push, not by the reset.
        QVERIFY(!runTask(desk.cloud->getDocument("wakeup/W-theirs-cancelled")));
        QCOMPARE(runTask(desk.cloud->get(CloudQuery("rooms/R-theirs/guestData"))).size(), 1);
    }

    // --- the reset without the cloud ------------------------------------------------------------------

    void withoutTheCloudNothingIsDeleted_data()
    {
        QTest::addColumn<QString>("cloud");
        QTest::newRow("the network is down") << "offline";
        QTest::newRow("the cloud's reads fail") << "reads fail";
        QTest::newRow("the cloud server is out of reach, its cache is not") << "server away";
    }
    // The three rows differ only in how the cloud is missing; each must end in CloudUnreachable
    // with local rows and cloud documents as they were.
    void withoutTheCloudNothingIsDeleted()
    {
        QFETCH(QString, cloud);
        // A cloud server behind a network that is gone: its reads answer from the desk's cache.
        FakeHttpServer server([](const FakeHttpServer::Request &r) {
            // A request that gets through answers a query with an empty list and any other call
            // with an empty document.
            return FakeHttpServer::Answer{200, r.path.endsWith(":runQuery") ? "[]" : "{}"};
        });
        TcpProxy network(server.port());
        // The proxy is offline from the start, so no request reaches the fake server.
        network.setOnline(false);
        CloudSyncFixture::StoreFactory away;
        if (cloud == QLatin1String("server away"))
            away = [&network](const QString &folder) -> std::shared_ptr<CloudStore> {
                CloudOptions options;
                options.projectId = QStringLiteral("desk-test");
                options.emulatorHost = QStringLiteral("127.0.0.1:%1").arg(network.port());
                return std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath("firestore_cache.db"));
            };
        CloudSyncFixture desk(away);
        storeWaitingRows(current, "mine");
        QStringList mine;
        // Seeding is skipped in the server away row, so mine stays empty there and the final cloud
        // check covers only the other two rows.
        if (cloud != QLatin1String("server away"))
            mine = seed(*desk.cloud, current, 2, 1, 1);
        // Only the offline row marks the desk offline; the other two look online to the reset.
        desk.setOnline(cloud != QLatin1String("offline"));
        desk.cloud->failReads = cloud == QLatin1String("reads fail");
        const QList<QVariantMap> rows = localRowsOf(current);

        QCOMPARE(runTask(ServerDataReset().resetAll()), ServerDataReset::Outcome::CloudUnreachable);

        QCOMPARE(localRowsOf(current), rows);
        // Reads are allowed again so the check below can see the seeded documents.
        desk.cloud->failReads = false;
        QCOMPARE(missing(*desk.cloud, mine), QStringList());
    }

    // --- the reset and the writes under way ----------------------------------------------------------

    void aPushAndTheResetTakeTurns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("resetFirst");
        // Each of the four kinds runs in both orders, eight rows in all.
        for (const char *kind : {"room", "stay", "range", "call"}) {
            QTest::addRow("%s: push held at its commit, reset asked", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s: push asked while the reset's commit is held", kind) << QString::fromLatin1(kind) << true;
        }
    }
    // Room 301 is synced and one row of the given kind waits for its push; push and reset take
    // turns at the desk lock.
    void aPushAndTheResetTakeTurns()
    {
        QFETCH(QString, kind);
        QFETCH(bool, resetFirst);
        CloudSyncFixture desk;
        DatabaseHelper db;
        // What waits beside room 301 goes out with the push.
        const RoomModel room = storeSyncedRoom301(*desk.cloud);
        // Substrings of the push's commit paths, one per kind, where the gate holds the push when
        // it goes first.
        const QHash<QString, QString> pushed{{"room", "rooms/R-302"}, {"stay", "guestData"}, {"range", "roomrange"}, {"call", "wakeup/"}};
        if (kind == QLatin1String("room"))
            runTask(db.insertRoom(SyncRecords::room("R-302", "302", 0)));
        if (kind == QLatin1String("stay"))
            runTask(db.insertGuest(SyncRecords::stay(room.id, "301", 1, 0)));
        if (kind == QLatin1String("range"))
            runTask(db.insertRoomRange(SyncRecords::range("U-1", "301-302", 0)));
        if (kind == QLatin1String("call"))
            runTask(db.insertWakeUp(SyncRecords::wakeUp("W-1")));

        takeTurns(desk, resetFirst, [] { return StartedTask(CloudSync::pushWaiting()); }, pushed.value(kind));
        // A failed check inside takeTurns only returns from it, so the test stops here instead of
        // comparing stores.
        if (QTest::currentTestFailed())
            return;

        // Either order ends with nothing of the current server: a push that went first is undone
        // by the reset, and a push queued behind it finds its rows gone.
        QCOMPARE(cloudHolds(*desk.cloud), nothingLeft);
        QCOMPARE(localHolds(), nothingLeft);
    }

    void aClerkWriteAndTheResetTakeTurns_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("resetFirst");
        QTest::addColumn<QString>("left");
        // The write is held at its commit, the reset queues behind it and then removes what the
        // write stored.
        QTest::newRow("wake-up call, reset asked during its cloud write") << "wake-up call" << false << nothingLeft;
        QTest::newRow("room range, reset asked during its cloud write") << "room range" << false << nothingLeft;
        QTest::newRow("check-in, reset asked during its cloud write") << "check-in" << false << nothingLeft;
        // Asked while the reset runs, the write comes after it: whole in both stores, or not at all.
        QTest::newRow("wake-up call asked during the reset") << "wake-up call" << true << summary(0, 0, 0, 1);
        // The range 401-402 is written after the reset: one range and its two rooms in each store.
        QTest::newRow("room range asked during the reset") << "room range" << true << summary(2, 0, 1, 0);
        // After the reset room 301 no longer exists, so the check-in has no room to store a stay
        // for.
        QTest::newRow("check-in of a room the reset removes") << "check-in" << true << nothingLeft;
    }
    void aClerkWriteAndTheResetTakeTurns()
    {
        QFETCH(QString, write);
        QFETCH(bool, resetFirst);
        QFETCH(QString, left);
        CloudSyncFixture desk;
        storeSyncedRoom301(*desk.cloud);

        // Substrings of each write's commit paths, where the gate holds it when it goes first.
        const QHash<QString, QString> written{{"check-in", "guestData"}, {"wake-up call", "wakeup/"}, {"room range", "roomrange"}};
        takeTurns(desk, resetFirst, [write] { return StartedTask(clerkWrite(write)); }, written.value(write));
        if (QTest::currentTestFailed())
            return;

        // Both stores must match the row's expectation, so a write is either whole in both or
        // absent from both.
        QCOMPARE(cloudHolds(*desk.cloud), left);
        QCOMPARE(localHolds(), left);
    }

    // --- the reset and a download under way -----------------------------------------------------------

    void aDownloadUnderWayBringsNothingBack_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::newRow("rooms") << "rooms";
        QTest::newRow("room ranges") << "roomrange";
        QTest::newRow("wake-up calls") << "wakeup";
    }
    // Three documents exist only in the cloud; a download of one collection is held and the reset
    // runs meanwhile.
    void aDownloadUnderWayBringsNothingBack()
    {
        QFETCH(QString, collection);
        CloudSyncFixture desk;
        // Added at another desk: this desk has none of them yet, so the download would add them.
        const RoomModel room = SyncRecords::room("R-205", "205", 1);
        // Each document is synced (sync 1) and tagged through the same field builders the sync
        // code uses.
        runTask(desk.cloud->set(CloudSync::roomPath(room.id), CloudSync::roomFields(room)));
        const RoomRangeModel range = SyncRecords::range("U-205", "205", 1);
        runTask(desk.cloud->set("roomrange/" + range.id, CloudSync::rangeFields(range)));
        const WakeUpModel call = SyncRecords::wakeUp("W-205", 1);
        runTask(desk.cloud->set("wakeup/" + call.id, CloudSync::wakeUpFields(call)));

        // The download has read the cloud and not yet stored what it read when the reset runs.
        desk.gate->holdNextRead(collection, HoldingCloudStore::When::AfterWriting);
        // The repo is held by shared_ptr, so each download lambda keeps it alive.
        auto repo = std::make_shared<StatusRepo>();
        const QHash<QString, std::function<QCoro::Task<>()>> download{
            {"rooms", [repo] { return repo->syncRoomsData(); }},
            {"roomrange", [repo] { return repo->syncRoomRangeData(); }},
            {"wakeup", [repo] { return repo->syncWakeUpCallsData(); }}};
        StartedTask downloading(download.value(collection)());
        // From here on the download waits while the reset runs.
        QVERIFY(desk.gate->waitUntilHeld());
        ServerDataReset reset;
        // The reset does not wait for the held download; it finishes first.
        QCOMPARE(runTask(reset.resetAll()), ServerDataReset::Outcome::Done);
        desk.gate->release();
        // Released, the download finishes; the checks below show it stored nothing of what it
        // read.
        QVERIFY(downloading.finish());

        QCOMPARE(cloudHolds(*desk.cloud), nothingLeft);
        QCOMPARE(localHolds(), nothingLeft);
    }
};

QTEST_GUILESS_MAIN(TestServerDataReset)
#include "tst_server_data_reset.moc"
