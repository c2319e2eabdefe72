// What the Firestore client adds to the store contract: offline persistence (cache and durable
// write queue), retries of throttled requests, and signing in with the desk's account.
#include "cloud/cloud_value.h"
#include "cloud/firestore_cloud_store.h"
#include "support/run_task.h"
#include "support/fake_http_server.h"
#include "support/held_worker.h"
#include "support/firestore_emulator.h"
#include "support/log_capture.h"
#include "support/tcp_proxy.h"
#include "support/virtual_clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {
// A runQuery answer holding `documents` under the project's document root.
QByteArray queryAnswer(const QString &projectId, const QList<CloudDocument> &documents)
{
    // Each document gets its full resource name, the project's document root plus its relative
    // path, with its fields encoded the same way the store expects to decode them.
    QJsonArray items;
    for (const CloudDocument &doc : documents)
        items.append(QJsonObject{{"document", QJsonObject{{"name", "projects/" + projectId + "/databases/(default)/documents/" + doc.path},
                                                          {"fields", CloudValue::encodeFields(doc.fields)}}}});
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

// Lets a test start a write without awaiting it and then watch whether it has finished. `done` is
// set only after `set` completes, and `done` must outlive the task.
QCoro::Task<> setAndFlag(CloudStore &store, QString path, CloudFields fields, bool &done)
{
    co_await store.set(std::move(path), std::move(fields));
    done = true;
}
} // namespace

// Skips a test that needs the emulator when initTestCase found it unavailable or could not start
// it. m_skipReason says which.
#define REQUIRE_EMULATOR()                  \
    if (!m_emulatorReady)                   \
        QSKIP(qPrintable(m_skipReason));

class TestFirestoreCloudStore : public QObject {
    Q_OBJECT

    FirestoreEmulator m_emulator;
    // Set only by initTestCase. Tests that use FakeHttpServer alone run even when this is false.
    bool m_emulatorReady = false;
    QString m_skipReason;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogCapture> m_log;

    // The short poll interval (50 ms) and retry base (20 ms) keep the real-time tests fast. `host`
    // decides whether the store talks to the emulator directly or through a TcpProxy or
    // FakeHttpServer.
    CloudOptions options(const QString &host) const
    {
        CloudOptions o;
        o.projectId = m_emulator.projectId();
        o.emulatorHost = host;
        o.pollIntervalMs = 50;
        o.retryBaseMs = 20;
        o.requestTimeoutMs = 5000;
        return o;
    }
    // Each store gets its own cache file in the per-test temporary directory. Tests pass
    // "server.db" for the second store so it never shares the desk's cache.
    QString cacheFile(const QString &name = QStringLiteral("cache.db")) const { return m_dir->filePath(name); }

private Q_SLOTS:
    // An empty unavailableReason means the emulator may be tried. If start() fails, its error
    // becomes the reason for every later skip.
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
    // Each test gets a fresh directory and a fresh log capture. Clearing the emulator keeps
    // documents from one test out of the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_log = std::make_unique<LogCapture>();
        if (m_emulatorReady)
            QVERIFY(m_emulator.clear());
    }
    // Dropping the QTemporaryDir deletes the directory with the cache files in it.
    void cleanup()
    {
        m_log.reset();
        m_dir.reset();
    }

    // The desk reaches the emulator through a TcpProxy so the test can cut its network. The second
    // store talks to the emulator directly and serves as the server's view.
    void offlineWritesWaitAndReplayInOrder()
    {
        REQUIRE_EMULATOR();
        TcpProxy network(m_emulator.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        FirestoreCloudStore server(options(m_emulator.host()), cacheFile(QStringLiteral("server.db")));
        runTask(desk.set("rooms/r1", {{"roomNumber", "101"}, {"guestName", "vacant"}, {"ipAddress", "10.0.0.1"}}));
        QCOMPARE(runTask(desk.get(CloudQuery("rooms"))).size(), 1);

        // From here the desk's three writes cannot reach the server, so each waits in the queue;
        // the count of 3 shows none was merged or lost.
        network.setOnline(false);
        runTask(desk.update("rooms/r1", {{"guestName", "Ann Lee"}}));
        runTask(desk.set("rooms/r2", {{"roomNumber", "102"}, {"guestName", "vacant"}, {"ipAddress", "10.0.0.1"}}));
        runTask(desk.update("rooms/r2", {{"guestName", "Bo Kim"}}));
        QCOMPARE(desk.pendingWrites(), 3);
        // Reads answer from the cache, with the desk's own changes.
        const auto offline = runTask(desk.get(CloudQuery("rooms").whereEqual("ipAddress", "10.0.0.1")));
        QCOMPARE(offline.size(), 2);
        QCOMPARE(offline.at(0).fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(offline.at(1).fields.value("guestName").toString(), QStringLiteral("Bo Kim"));
        // The server side still holds the value from before the cut, so the changes exist only in
        // the desk's cache and queue.
        QCOMPARE(runTask(server.getDocument("rooms/r1"))->fields.value("guestName").toString(), QStringLiteral("vacant"));

        network.setOnline(true);
        // Reconnecting the proxy alone starts the replay; the test waits up to 10 s for the queue
        // to empty.
        QTRY_COMPARE_WITH_TIMEOUT(desk.pendingWrites(), 0, 10000);
        QCOMPARE(runTask(server.getDocument("rooms/r1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        // The update of r2 only works when its set went first.
        QCOMPARE(runTask(server.getDocument("rooms/r2"))->fields.value("guestName").toString(), QStringLiteral("Bo Kim"));
    }

    // The first store is destroyed with its write still queued. A new store on the same cache file
    // must find it and send it by itself: nothing here calls networkReturned or
    // retryPendingWrites.
    void queuedWritesSurviveARestart()
    {
        REQUIRE_EMULATOR();
        TcpProxy network(m_emulator.port());
        const CloudOptions viaProxy = options(QStringLiteral("127.0.0.1:%1").arg(network.port()));
        network.setOnline(false);
        {
            FirestoreCloudStore desk(viaProxy, cacheFile());
            runTask(desk.set("wakeup/w1", {{"destination", "101"}, {"sync", 1}}));
            QCOMPARE(desk.pendingWrites(), 1);
            QCOMPARE(runTask(desk.getDocument("wakeup/w1"))->fields.value("destination").toString(), QStringLiteral("101"));
        }
        network.setOnline(true);
        FirestoreCloudStore restarted(viaProxy, cacheFile());
        QTRY_COMPARE_WITH_TIMEOUT(restarted.pendingWrites(), 0, 10000);
        FirestoreCloudStore server(options(m_emulator.host()), cacheFile(QStringLiteral("server.db")));
        QVERIFY(runTask(server.getDocument("wakeup/w1")).has_value());
    }

    // The document is deleted on the server while an update to it waits in the desk's queue. The
    // server refuses that update on replay. The store must drop it, log a warning, still send the
    // next queued set, and remove the document from its own cache.
    void refusedQueuedWriteIsDroppedAndTheRestGoesOn()
    {
        REQUIRE_EMULATOR();
        TcpProxy network(m_emulator.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        FirestoreCloudStore server(options(m_emulator.host()), cacheFile(QStringLiteral("server.db")));
        runTask(desk.set("rooms/gone", {{"roomNumber", "1"}}));
        network.setOnline(false);
        runTask(desk.update("rooms/gone", {{"guestName", "Ann Lee"}}));
        runTask(desk.set("rooms/next", {{"roomNumber", "2"}}));
        runTask(server.remove("rooms/gone"));
        network.setOnline(true);
        // Starts the replay at once instead of waiting for the store to notice the network is
        // back.
        desk.retryPendingWrites();
        QTRY_COMPARE_WITH_TIMEOUT(desk.pendingWrites(), 0, 10000);
        QVERIFY(!runTask(server.getDocument("rooms/gone")).has_value());
        QVERIFY(runTask(server.getDocument("rooms/next")).has_value());
        QVERIFY(!m_log->texts(LogLevel::Warning).isEmpty());
        QVERIFY(!runTask(desk.getDocument("rooms/gone")).has_value());
    }

    // The second online read sees one document. The offline read afterwards answers from the cache
    // and still sees only "b", so the online read must have removed "a" from the cache, not just
    // added what came back.
    void cacheForgetsWhatTheServerNoLongerHas()
    {
        REQUIRE_EMULATOR();
        TcpProxy network(m_emulator.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        FirestoreCloudStore server(options(m_emulator.host()), cacheFile(QStringLiteral("server.db")));
        runTask(server.set("roomrange/a", {{"ipAddress", "10.0.0.1"}}));
        runTask(server.set("roomrange/b", {{"ipAddress", "10.0.0.1"}}));
        QCOMPARE(runTask(desk.get(CloudQuery("roomrange"))).size(), 2);
        runTask(server.remove("roomrange/a"));
        QCOMPARE(runTask(desk.get(CloudQuery("roomrange"))).size(), 1);
        network.setOnline(false);
        const auto cached = runTask(desk.get(CloudQuery("roomrange")));
        QCOMPARE(cached.size(), 1);
        QCOMPARE(cached.first().id(), QStringLiteral("b"));
    }

    // Throttling (429) and both server-error statuses (503, 500) are expected to be retried.
    void throttledAndFailingAnswersAreRetried_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("429") << 429;
        QTest::newRow("503") << 503;
        QTest::newRow("500") << 500;
    }
    void throttledAndFailingAnswersAreRetried()
    {
        QFETCH(int, status);
        int calls = 0;
        FakeHttpServer fake([&](const FakeHttpServer::Request &) {
            // The first two calls answer with `status`. The third gets a default Answer, which the
            // test treats as success. So a write that retries until it succeeds makes exactly 3
            // calls and leaves nothing queued.
            return ++calls < 3 ? FakeHttpServer::Answer{status, "{\"error\":{\"message\":\"busy\"}}"} : FakeHttpServer::Answer{};
        });
        FirestoreCloudStore store(options(fake.host()), cacheFile());
        runTask(store.set("rooms/r1", {{"roomNumber", "1"}}));
        QCOMPARE(calls, 3);
        QCOMPARE(store.pendingWrites(), 0);
        QVERIFY(fake.requests().at(0).path.endsWith(":commit"));
    }

    // A 400 refusal must surface at once. The error code comes from the "status" field and the
    // message from "message". There is exactly one request and nothing is queued.
    void refusedRequestsAreNotRetried()
    {
        FakeHttpServer fake([](const FakeHttpServer::Request &) {
            return FakeHttpServer::Answer{400, "{\"error\":{\"message\":\"bad field\",\"status\":\"INVALID_ARGUMENT\"}}"};
        });
        FirestoreCloudStore store(options(fake.host()), cacheFile());
        try {
            runTask(store.set("rooms/r1", {{"roomNumber", "1"}}));
            QFAIL("the refused write succeeded");
        } catch (const CloudError &e) {
            QCOMPARE(e.code(), CloudError::Code::InvalidArgument);
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("bad field"));
        }
        QCOMPARE(fake.requests().size(), 1);
        QCOMPARE(store.pendingWrites(), 0);
    }

    // The answer holds three documents and a trailing item with only readTime. "a" has a field of
    // an unknown kind, which is dropped. "b" has a malformed integer, so the whole document is
    // skipped with one warning. "c" is plain. The readTime item is not a document.
    void oddValuesAndUnreadableDocumentsDoNotFailTheQuery()
    {
        const QByteArray root = "projects/" + m_emulator.projectId().toUtf8() + "/databases/(default)/documents/";
        FakeHttpServer fake([&](const FakeHttpServer::Request &) {
            return FakeHttpServer::Answer{200, "[{\"document\":{\"name\":\"" + root + "rooms/a\",\"fields\":{"
                                                    "\"roomNumber\":{\"stringValue\":\"101\"},"
                                                    "\"where\":{\"geoPointValue\":{\"latitude\":1.5,\"longitude\":2}}}}},"
                                               "{\"document\":{\"name\":\"" + root + "rooms/b\",\"fields\":{"
                                                    "\"sync\":{\"integerValue\":\"one\"}}}},"
                                               "{\"document\":{\"name\":\"" + root + "rooms/c\",\"fields\":{"
                                                    "\"roomNumber\":{\"stringValue\":\"103\"}}}},"
                                               "{\"readTime\":\"2026-01-01T00:00:00Z\"}]"};
        });
        FirestoreCloudStore store(options(fake.host()), cacheFile());
        const auto documents = runTask(store.get(CloudQuery("rooms")));
        QCOMPARE(documents.size(), 2);
        QCOMPARE(documents.at(0), (CloudDocument{"rooms/a", {{"roomNumber", "101"}}}));
        QCOMPARE(documents.at(1), (CloudDocument{"rooms/c", {{"roomNumber", "103"}}}));
        const QStringList warnings = m_log->texts(LogLevel::Warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith("Skipped cloud document rooms/b: "), qPrintable(warnings.first()));
    }

    // VirtualClock drives time, and `hung` makes the fake hold its answer. Advancing exactly the
    // 15 s request time-out must end the write by queueing it. An elapsed time still at 15000 ms
    // shows no back-off wait was spent.
    void aWriteToAHungServerIsQueuedAfterOneTimeOut()
    {
        VirtualClock clock;
        bool hung = true;
        FakeHttpServer fake([&](const FakeHttpServer::Request &) { return FakeHttpServer::Answer{200, "{}", hung}; });
        CloudOptions o = options(fake.host());
        o.requestTimeoutMs = 15000;
        o.retryBaseMs = 1000;
        FirestoreCloudStore store(o, cacheFile());
        bool stored = false;
        QCoro::Task<> write = setAndFlag(store, "wakeup/w1", {{"destination", "101"}}, stored);
        QTRY_COMPARE(fake.held(), 1);
        clock.advance(15s);
        // One time-out, then the write waits in the queue and the clerk goes on.
        QTRY_VERIFY_WITH_TIMEOUT(stored, 5000);
        QCOMPARE(fake.requests().size(), 1);
        QCOMPARE(store.pendingWrites(), 1);
        QCOMPARE(clock.elapsedMs(), 15000);
        // The server counts as away: the next write and read do not wait for it again.
        runTask(store.set("wakeup/w2", {{"destination", "102"}}));
        QCOMPARE(runTask(store.getDocument("wakeup/w2"))->fields.value("destination").toString(), QStringLiteral("102"));
        QCOMPARE(fake.requests().size(), 1);
        QCOMPARE(store.pendingWrites(), 2);

        hung = false;
        // After this call the replay sends w1 and then w2. That makes 3 requests in all: the hung
        // one plus the two replays, with w2 last, so queue order is kept.
        store.networkReturned();
        QTRY_COMPARE_WITH_TIMEOUT(store.pendingWrites(), 0, 5000);
        QCOMPARE(fake.requests().size(), 3);
        QVERIFY(fake.requests().at(2).body.contains("wakeup/w2"));
    }

    // Commits are held, so the replayed update is in flight while the read runs. The read must
    // show the server's rooms, including r2 from another desk, with the desk's still-unconfirmed
    // change to r1 laid over them.
    void aReadWhileQueuedWritesReplayShowsTheServerAndTheDesksChanges()
    {
        VirtualClock clock; // no back-off wait passes by itself
        const QString A = QStringLiteral("10.0.0.1");
        QList<CloudDocument> serverRooms{{"rooms/r1", {{"guestName", "vacant"}, {"ipAddress", A}}}};
        FakeHttpServer fake([&](const FakeHttpServer::Request &r) {
            if (r.path.endsWith(":commit"))
                return FakeHttpServer::Answer{200, "{}", true}; // held until the test releases it
            return FakeHttpServer::Answer{200, queryAnswer(m_emulator.projectId(), serverRooms)};
        });
        TcpProxy network(fake.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        QCOMPARE(runTask(desk.get(CloudQuery("rooms"))).size(), 1);

        network.setOnline(false);
        runTask(desk.update("rooms/r1", {{"guestName", "Ann Lee"}}));
        QCOMPARE(desk.pendingWrites(), 1);
        // Meanwhile another desk checks a guest into a second room.
        serverRooms.append({"rooms/r2", {{"guestName", "Bo Kim"}, {"ipAddress", A}}});

        network.setOnline(true);
        desk.networkReturned();
        QTRY_COMPARE(fake.held(), 1); // the replayed commit is on its way, not yet answered
        const auto rooms = runTask(desk.get(CloudQuery("rooms").whereEqual("ipAddress", A)));
        QCOMPARE(rooms.size(), 2);
        QCOMPARE(rooms.at(0).fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(rooms.at(1).fields.value("guestName").toString(), QStringLiteral("Bo Kim"));
        QCOMPARE(runTask(desk.getDocument("rooms/r1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));

        // The server takes the write; the next read is the server's answer alone.
        serverRooms[0].fields["guestName"] = QStringLiteral("Ann Lee");
        fake.release({});
        QTRY_COMPARE(desk.pendingWrites(), 0);
        // After r2 is removed on the server, a result of 1 shows the read follows the server's
        // answer rather than a cached r2.
        serverRooms.removeLast();
        QCOMPARE(runTask(desk.get(CloudQuery("rooms").whereEqual("ipAddress", A))).size(), 1);
    }

    // The same overlay for a collection-group read. The group query covers every guestData
    // subcollection, under rooms/r1 and rooms/r2 alike.
    void aGroupReadWhileQueuedWritesReplayShowsTheServerAndTheDesksChanges()
    {
        VirtualClock clock; // no back-off wait passes by itself
        const QString A = QStringLiteral("10.0.0.1");
        QList<CloudDocument> serverStays{{"rooms/r1/guestData/g1", {{"guestName", "Ann Lee"}, {"ipAddress", A}}}};
        FakeHttpServer fake([&](const FakeHttpServer::Request &r) {
            if (r.path.endsWith(":commit"))
                return FakeHttpServer::Answer{200, "{}", true}; // held until the test releases it
            return FakeHttpServer::Answer{200, queryAnswer(m_emulator.projectId(), serverStays)};
        });
        TcpProxy network(fake.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        const CloudQuery stays = CloudQuery("guestData").whereEqual("ipAddress", A);
        QCOMPARE(runTask(desk.getGroup(stays)).size(), 1);

        network.setOnline(false);
        runTask(desk.update("rooms/r1/guestData/g1", {{"checkOutDate", "2026-12-18"}}));
        QCOMPARE(desk.pendingWrites(), 1);
        // Meanwhile another desk checks a guest into a second room: only the server has it.
        serverStays.append({"rooms/r2/guestData/g2", {{"guestName", "Bo Kim"}, {"ipAddress", A}}});

        network.setOnline(true);
        desk.networkReturned();
        QTRY_COMPARE(fake.held(), 1); // the replayed commit is on its way, not yet answered
        const auto read = runTask(desk.getGroup(stays));
        QCOMPARE(read.size(), 2);
        // g1 carries the desk's queued checkOutDate, while g2 can only have come from the server.
        QCOMPARE(read.at(0).fields.value("checkOutDate").toString(), QStringLiteral("2026-12-18"));
        QCOMPARE(read.at(1).path, QStringLiteral("rooms/r2/guestData/g2"));

        fake.release({});
        QTRY_COMPARE(desk.pendingWrites(), 0);
    }

    // The test holds the desk's cache worker to force a race. The replay reads the queue, finds it
    // empty, and only afterwards does w2 reach the queue while the network is down. w2 must still
    // be sent later.
    void aWriteQueuedWhileTheReplayLooksForTheNextOneIsStillSent()
    {
        VirtualClock clock; // back-off waits pass only when the test says so
        bool holdCommits = true;
        FakeHttpServer fake([&](const FakeHttpServer::Request &r) {
            if (r.path.endsWith(":commit"))
                return FakeHttpServer::Answer{200, "{}", holdCommits};
            return FakeHttpServer::Answer{200, "[]"};
        });
        TcpProxy network(fake.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        network.setOnline(false);
        runTask(desk.set("wakeup/w1", {{"destination", "101"}}));
        QCOMPARE(desk.pendingWrites(), 1);

        network.setOnline(true);
        desk.networkReturned();
        QTRY_COMPARE(fake.held(), 1); // w1 replayed, not yet answered
        // Holds the worker so w1's removal from the queue cannot run until beforeDrop is released.
        HeldWorker beforeDrop(desk.cacheWorker());
        fake.release({});
        QTRY_COMPARE(desk.pendingWrites(), 0); // w1's removal from the queue is on its way
        // `dropped` becomes true once everything queued on the worker before it has run, which
        // includes w1's removal.
        const auto dropped = markerAfterQueuedJobs(desk.cacheWorker());
        HeldWorker beforeNextLook(desk.cacheWorker());
        beforeDrop.release();
        QTRY_VERIFY(dropped->load());
        // The replay goes on and asks the queue for the next write, behind the hold.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        // Meanwhile the network drops and the clerk's next write is queued.
        network.setOnline(false);
        // From here commits are answered at once, so w2's eventual send completes.
        holdCommits = false;
        bool stored = false;
        QCoro::Task<> write = setAndFlag(desk, "wakeup/w2", {{"destination", "102"}}, stored);
        QTRY_COMPARE(desk.pendingWrites(), 1);
        beforeNextLook.release();
        QTRY_VERIFY(stored);

        // The replay saw the queue before w2 reached it; w2 must still go once the server is back.
        network.setOnline(true);
        // Each pass moves virtual time on by one second and gives the store 20 ms of real time.
        // That lets up to 10 s of back-off elapse, and the loop stops early once the queue is
        // empty.
        for (int i = 0; i < 10 && desk.pendingWrites() > 0; ++i) {
            clock.advance(1s);
            QTest::qWait(20);
        }
        QCOMPARE(desk.pendingWrites(), 0);
        QVERIFY(fake.requests().last().body.contains("wakeup/w2"));
    }

    // The write was queued while the proxy was down. Reconnecting without networkReturned must
    // leave the store treating the server as away, so the fake sees no request at all.
    void whileTheServerIsAwayReadsAnswerFromTheCacheAtOnce()
    {
        VirtualClock clock;
        FakeHttpServer fake([&](const FakeHttpServer::Request &) { return FakeHttpServer::Answer{200, "[]"}; });
        TcpProxy network(fake.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        network.setOnline(false);
        runTask(desk.set("rooms/r1", {{"guestName", "Ann Lee"}}));
        network.setOnline(true);
        // Nothing told the desk the server is back: reads keep to the cache and ask no one.
        QCOMPARE(runTask(desk.get(CloudQuery("rooms"))).size(), 1);
        QCOMPARE(fake.requests().size(), 0);
    }

    // getFromServer must fail with Unavailable instead of falling back to the cache. Once the
    // proxy is back, it asks the server even without networkReturned. The answer of 2 is the
    // server's r1 plus the desk's queued r2.
    void aServerOnlyReadNeverAnswersFromTheCache()
    {
        VirtualClock clock;
        const QList<CloudDocument> serverRooms{{"rooms/r1", {{"guestName", "vacant"}}}};
        FakeHttpServer fake([&](const FakeHttpServer::Request &r) {
            return FakeHttpServer::Answer{200, r.path.endsWith(":runQuery") ? queryAnswer(m_emulator.projectId(), serverRooms) : "{}"};
        });
        TcpProxy network(fake.port());
        FirestoreCloudStore desk(options(QStringLiteral("127.0.0.1:%1").arg(network.port())), cacheFile());
        QCOMPARE(runTask(desk.getFromServer(CloudQuery("rooms"))).size(), 1);
        network.setOnline(false);
        runTask(desk.set("rooms/r2", {{"guestName", "Bo Kim"}}));
        QCOMPARE(runTask(desk.get(CloudQuery("rooms"))).size(), 2);

        bool unavailable = false;
        try {
            runTask(desk.getFromServer(CloudQuery("rooms")));
        } catch (const CloudError &e) {
            unavailable = e.code() == CloudError::Code::Unavailable;
        }
        QVERIFY(unavailable);
        // Asked of the server although nothing told the desk it is back; the desk's waiting
        // write lies over the answer.
        network.setOnline(true);
        // The request count taken before the read shows the answer really came from the fake.
        const int asked = int(fake.requests().size());
        QCOMPARE(runTask(desk.getFromServer(CloudQuery("rooms"))).size(), 2);
        QVERIFY(fake.requests().size() > asked);
    }

    // The fake also serves as the auth emulator, so the sign-in and token paths arrive prefixed
    // with the service host names. It accepts only the configured email and password, and only a
    // refresh that presents refresh-1.
    void signsInSendsAndRefreshesTheIdToken()
    {
        VirtualClock clock;
        int signIns = 0, refreshes = 0;
        FakeHttpServer fake([&](const FakeHttpServer::Request &r) -> FakeHttpServer::Answer {
            if (r.path.startsWith("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=web-key")) {
                const QJsonObject body = QJsonDocument::fromJson(r.body).object();
                if (body.value("email").toString() != "desk1@hotel.test" || body.value("password").toString() != "s3cret")
                    return {400, "{\"error\":{\"message\":\"INVALID_PASSWORD\"}}"};
                ++signIns;
                // expiresIn is 3600 seconds. Both reads below reuse token-1, so sign-in happens
                // only once.
                return {200, "{\"idToken\":\"token-1\",\"refreshToken\":\"refresh-1\",\"expiresIn\":\"3600\"}"};
            }
            if (r.path.startsWith("/securetoken.googleapis.com/v1/token?key=web-key")) {
                if (!r.body.contains("grant_type=refresh_token") || !r.body.contains("refresh_token=refresh-1"))
                    return {400, "{}"};
                ++refreshes;
                return {200, "{\"id_token\":\"token-2\",\"refresh_token\":\"refresh-2\",\"expires_in\":\"3600\"}"};
            }
            return {200, "{\"name\":\"projects/p/databases/(default)/documents/rooms/r1\",\"fields\":{}}"};
        });
        CloudOptions o = options(fake.host());
        o.authEmulatorHost = fake.host();
        o.apiKey = QStringLiteral("web-key");
        o.email = QStringLiteral("desk1@hotel.test");
        o.password = QStringLiteral("s3cret");
        FirestoreCloudStore store(o, cacheFile());
        runTask(store.getDocument("rooms/r1"));
        runTask(store.getDocument("rooms/r1"));
        QCOMPARE(signIns, 1);
        QCOMPARE(fake.requests().last().authorization, QByteArray("Bearer token-1"));
        // 56 minutes is less than the 3600-second lifetime. The store is expected to refresh with
        // the refresh token before the token expires, not sign in again.
        clock.advance(56min);
        runTask(store.getDocument("rooms/r1"));
        QCOMPARE(refreshes, 1);
        QCOMPARE(signIns, 1);
        QCOMPARE(fake.requests().last().authorization, QByteArray("Bearer token-2"));
    }
};

QTEST_GUILESS_MAIN(TestFirestoreCloudStore)
#include "tst_firestore_cloud_store.moc"
