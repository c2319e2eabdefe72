// The read session of a download: every read gets the answer the store would give it alone,
// while repeated reads and the reads of one collection group go to the store once. Each case
// runs against the embedded store and against Cloud Firestore (the official emulator).
#include "cloud/cloud_read_session.h"
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"
#include "support/firestore_emulator.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/scripted_cloud_store.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Two call-server addresses; A owns rooms r1 and r2 and B owns r3, while most seeded stays carry
// A, including y1 under B's room r3.
const QString A = QStringLiteral("10.0.0.1");
const QString B = QStringLiteral("10.0.0.2");

// Reads one room's guestData sub-collection with an equality on ipAddress, the same filter the
// group read below carries, which is what lets the session answer it from the prefetched group
// without its own store read.
CloudQuery staysOf(const QString &room, const QString &address)
{
    return CloudQuery(QStringLiteral("rooms/%1/guestData").arg(room)).whereEqual(QStringLiteral("ipAddress"), address);
}
// The inequality skips stays that lack isActive (e) and, by the store's rules, orders the rest by
// isActive and then by id; for r1 with A that is b1, d1, a2.
CloudQuery activeStaysOf(const QString &room, const QString &address)
{
    return staysOf(room, address).where(QStringLiteral("isActive"), CloudFilterOp::NotEqual, 0);
}
// A collection group read over every collection named guestData at any depth, filtered only by
// ipAddress; its answer is the superset from which the session serves each room's query.
CloudQuery group(const QString &address)
{
    return CloudQuery(QStringLiteral("guestData")).whereEqual(QStringLiteral("ipAddress"), address);
}

// Rooms of two call servers; a room with several stays whose id order is not their "isActive"
// order, one with none, stays under a room document that does not exist, a stay of the other
// call server under a room of the first, and collections of other names.
void seed(CloudStore &store)
{
    // Thirteen writes committed as one batch; id order a2, b1, c0, d1 differs from isActive order
    // on purpose, and e has no isActive at all.
    CloudWriteBatch batch;
    batch.set("rooms/r1", {{"id", "r1"}, {"roomNumber", "101"}, {"ipAddress", A}})
        .set("rooms/r2", {{"id", "r2"}, {"roomNumber", "102"}, {"ipAddress", A}})
        .set("rooms/r3", {{"id", "r3"}, {"roomNumber", "101"}, {"ipAddress", B}})
        .set("rooms/r1/guestData/a2", {{"id", "r1"}, {"isActive", 2}, {"ipAddress", A}})
        .set("rooms/r1/guestData/b1", {{"id", "r1"}, {"isActive", 1}, {"ipAddress", A}})
        .set("rooms/r1/guestData/c0", {{"id", "r1"}, {"isActive", 0}, {"ipAddress", A}})
        .set("rooms/r1/guestData/d1", {{"id", "r1"}, {"isActive", 1}, {"ipAddress", A}})
        .set("rooms/r1/guestData/e", {{"id", "r1"}, {"ipAddress", A}})
        .set("rooms/r3/guestData/x1", {{"id", "r3"}, {"isActive", 1}, {"ipAddress", B}})
        .set("rooms/r3/guestData/y1", {{"id", "r3"}, {"isActive", 1}, {"ipAddress", A}})
        .set("rooms/ghost/guestData/g1", {{"id", "ghost"}, {"isActive", 1}, {"ipAddress", A}})
        .set("rooms/r1/guestDataOld/o1", {{"id", "r1"}, {"isActive", 1}, {"ipAddress", A}})
        .set("guestData/top", {{"id", "top"}, {"isActive", 1}, {"ipAddress", A}});
    // The seed is complete before any test reads, since each test compares against the store's own
    // answers.
    runTask(store.commit(batch));
}

// Full paths rather than ids, because stays of different rooms share a collection name and a bare
// id would not show which room a result came from.
QStringList paths(const QList<CloudDocument> &docs)
{
    QStringList out;
    for (const auto &d : docs)
        out << d.path;
    return out;
}
} // namespace

// Reads the "backend" row from the test's _data function (which must call backends()), skips the
// Firestore row with the reason found in initTestCase when the emulator is not running, and
// declares a fresh store in the calling test.
#define OPEN_STORE(store)                                                      \
    QFETCH(QString, backend);                                                  \
    if (backend == QLatin1String("firestore") && !m_emulatorReady)            \
        QSKIP(qPrintable(m_skipReason));                                       \
    std::shared_ptr<CloudStore> store = open(backend);

class TestCloudReadSession : public QObject {
    Q_OBJECT

    FirestoreEmulator m_emulator;
    // Set once in initTestCase; every Firestore row is skipped while it is false.
    bool m_emulatorReady = false;
    QString m_skipReason;
    // Replaced in init and dropped in cleanup, so each test's store file starts empty.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogCapture> m_log;

    // Both backends keep their file in the test's own directory; the Firestore one talks to the
    // emulator with a short retry base so retried requests do not slow the run.
    std::shared_ptr<CloudStore> open(const QString &backend)
    {
        const QString file = m_dir->filePath(QStringLiteral("store.db"));
        if (backend == QLatin1String("embedded"))
            return std::make_shared<EmbeddedCloudStore>(file);
        CloudOptions options;
        options.projectId = m_emulator.projectId();
        options.emulatorHost = m_emulator.host();
        options.retryBaseMs = 20;
        auto store = std::make_shared<FirestoreCloudStore>(options, file);
        // With two per page the eight guestData results for A arrive over four pages, so the
        // session's group prefetch must gather every page.
        store->setGroupPageSize(2); // several pages even for this small set
        return store;
    }

    // Two rows so each data-driven test runs once on the embedded store and once on Firestore.
    void backends()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("embedded") << QStringLiteral("embedded");
        QTest::newRow("firestore") << QStringLiteral("firestore");
    }

private Q_SLOTS:
    // The emulator is started once for all tests; an empty unavailableReason means it may be
    // tried, and a failed start turns its error into the skip reason.
    void initTestCase()
    {
        m_skipReason = FirestoreEmulator::unavailableReason();
        if (m_skipReason.isEmpty()) {
            m_emulatorReady = m_emulator.start();
            if (!m_emulatorReady)
                m_skipReason = m_emulator.error();
        }
    }
    void cleanupTestCase() { m_emulator.stop(); }
    // Clearing the emulator before each test keeps one test's seed out of the next; a failed clear
    // fails the test.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_log = std::make_unique<LogCapture>();
        if (m_emulatorReady)
            QVERIFY(m_emulator.clear());
    }
    void cleanup()
    {
        m_log.reset();
        m_dir.reset();
    }

    void groupReadGathersEveryCollectionOfThatName_data() { backends(); }
    // The group read includes the top-level guestData/top, the stay under the missing room "ghost"
    // and y1 under B's room, but not guestDataOld; results come in path order, and an unknown
    // address gives an empty list.
    void groupReadGathersEveryCollectionOfThatName()
    {
        OPEN_STORE(store);
        seed(*store);
        QCOMPARE(paths(runTask(store->getGroup(group(A)))),
                 QStringList({"guestData/top", "rooms/ghost/guestData/g1", "rooms/r1/guestData/a2", "rooms/r1/guestData/b1",
                              "rooms/r1/guestData/c0", "rooms/r1/guestData/d1", "rooms/r1/guestData/e",
                              "rooms/r3/guestData/y1"}));
        QCOMPARE(paths(runTask(store->getGroup(group(B)))), QStringList({"rooms/r3/guestData/x1"}));
        QVERIFY(runTask(store->getGroup(group("10.9.9.9"))).isEmpty());
    }

    void eachCollectionReadIsAnsweredAsTheStoreWould_data() { backends(); }
    void eachCollectionReadIsAnsweredAsTheStoreWould()
    {
        OPEN_STORE(store);
        seed(*store);
        // The wrapper forwards to the real store and counts plain reads and group reads, the two
        // numbers the checks below rely on.
        auto counted = std::make_shared<ScriptedCloudStore>(store);
        CloudReadSession session(counted);
        session.prefetchGroup(group(A));
        // r2 has no stays, ghost has stays but no room document, and none has neither; each room
        // is tried with a limit and with an extra equality as well.
        for (const QString room : {"r1", "r2", "r3", "ghost", "none"}) {
            for (const CloudQuery &query : {activeStaysOf(room, A), staysOf(room, A), activeStaysOf(room, A).limitTo(1),
                                            staysOf(room, A).whereEqual("isActive", 1)}) {
                // The expected answer bypasses the counting wrapper, so it adds nothing to reads
                // or groupReads.
                const auto expected = runTask(store->get(query));
                QCOMPARE(paths(runTask(session.get(query))), paths(expected));
                // The second get repeats the query and compares whole documents, fields included,
                // not just paths.
                QCOMPARE(runTask(session.get(query)), expected);
            }
        }
        // Stays ordered by "isActive", then by id, as the store orders an inequality.
        QCOMPARE(paths(runTask(session.get(activeStaysOf("r1", A)))),
                 QStringList({"rooms/r1/guestData/b1", "rooms/r1/guestData/d1", "rooms/r1/guestData/a2"}));
        // Forty-one session reads were served from the one group read, with no plain read reaching
        // the store.
        QCOMPARE(counted->groupReads, 1);
        QCOMPARE(counted->reads, 0);
        // Reads outside the group, or without its filter, still go to the store.
        QCOMPARE(runTask(session.get(staysOf("r3", B))).size(), 1);
        QCOMPARE(runTask(session.get(CloudQuery("rooms/r1/guestData"))).size(), 5);
        QCOMPARE(counted->reads, 2);
    }

    void aRepeatedReadGoesToTheStoreOnce_data() { backends(); }
    void aRepeatedReadGoesToTheStoreOnce()
    {
        OPEN_STORE(store);
        seed(*store);
        auto counted = std::make_shared<ScriptedCloudStore>(store);
        CloudReadSession session(counted);
        const CloudQuery rooms = CloudQuery("rooms").whereEqual("ipAddress", A);
        // The second read is asked while the first is still on its way.
        auto first = session.get(rooms);
        auto second = session.get(rooms);
        const auto a = runTask(std::move(first));
        const auto b = runTask(std::move(second));
        QCOMPARE(paths(a), QStringList({"rooms/r1", "rooms/r2"}));
        QCOMPARE(b, a);
        QCOMPARE(runTask(session.get(rooms)), a);
        QCOMPARE(counted->reads, 1);
        // A limit makes it a different query, so it costs a second store read.
        QCOMPARE(runTask(session.get(rooms.limitTo(1))).size(), 1);
        QCOMPARE(counted->reads, 2);
    }

    void aWriteThroughTheSessionIsSeenByLaterReads_data() { backends(); }
    void aWriteThroughTheSessionIsSeenByLaterReads()
    {
        OPEN_STORE(store);
        seed(*store);
        // No counting wrapper here: only the answers matter.
        CloudReadSession session(store);
        session.prefetchGroup(group(A));
        const CloudQuery rooms = CloudQuery("rooms").whereEqual("ipAddress", A);
        // Both answers are taken before the writes, so the checks after them show the session does
        // not return its earlier answers for the written collections.
        QCOMPARE(runTask(session.get(rooms)).size(), 2);
        QCOMPARE(runTask(session.get(activeStaysOf("r2", A))).size(), 0);
        runTask(session.set("rooms/r4", {{"id", "r4"}, {"ipAddress", A}}));
        runTask(session.set("rooms/r2/guestData/n1", {{"id", "r2"}, {"isActive", 1}, {"ipAddress", A}}));
        QCOMPARE(runTask(session.get(rooms)).size(), 3);
        QCOMPARE(paths(runTask(session.get(activeStaysOf("r2", A)))), QStringList({"rooms/r2/guestData/n1"}));
        // Collections not written keep their group answer.
        QCOMPARE(runTask(session.get(activeStaysOf("r1", A))).size(), 3);
    }

    void aFailedGroupReadLeavesEachReadToTheStore_data() { backends(); }
    void aFailedGroupReadLeavesEachReadToTheStore()
    {
        OPEN_STORE(store);
        seed(*store);
        auto counted = std::make_shared<ScriptedCloudStore>(store);
        // The group read through the wrapper fails, so the prefetch yields nothing and the room
        // query must reach the store, as the single counted read shows.
        counted->failGroupReads = true;
        CloudReadSession session(counted);
        session.prefetchGroup(group(A));
        QCOMPARE(paths(runTask(session.get(activeStaysOf("r1", A)))), paths(runTask(store->get(activeStaysOf("r1", A)))));
        QCOMPARE(counted->reads, 1);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCloudReadSession)
#include "tst_cloud_read_session.moc"
