/*
 * Drives the queue of outgoing records over a simulated link. LinkFixture supplies a fake clock, a
 * server that logs each write with its time and answers with ACKs, a message store and a log. Each
 * send spawns a throwaway SocketController's sendMessage without awaiting it, and advancing the
 * clock then runs the writes, ACK handling, retries and "AREYUTHERE" keep-alives. The tests check
 * the order and timing of writes, what stays unsynced in the store, and log lines counted by their
 * text.
 */
#include "controllers/queue_data_controller.h"
#include "controllers/socket_controller.h"
#include "support/link_fixture.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {
const QString kAddress = QStringLiteral("10.0.0.5");

// spawn starts the send without waiting for it; the tests move it along by advancing the fake
// clock.
void send(const QString &text)
{
    SocketController sender;
    spawn(sender.sendMessage(text));
}
} // namespace

class TstQueueDataController : public QObject {
    Q_OBJECT
private slots:
    void recordsGoOutInOrderAfterEachAck();
    void lateAckDuringRetryPauseCountsWithoutRewrite();
    void unacknowledgedRecordIsRewrittenEveryTenSeconds();
    void recordsBehindADeliveredRetryStillGoOut();
    void storedWithoutQueueIsLoadedByNextQueue();
    void withoutCurrentAddressNothingIsLoadedOrSent();
    void emptyQueueStartsKeepAlive();
    void queueDeletedMidRunLeavesRecordInTable();
};

void TstQueueDataController::recordsGoOutInOrderAfterEachAck()
{
    LinkFixture f;
    f.connect();
    const qint64 runStart = f.clock.elapsedMs();
    send(QStringLiteral("CHK0   101"));
    send(QStringLiteral("NAM1 Anna Lind           101"));
    send(QStringLiteral("WKP0630205"));
    f.clock.advance(30s);
    QCOMPARE(f.server.dataRecords(),
             (QStringList{QStringLiteral("CHK0   101"), QStringLiteral("NAM1 Anna Lind           101"), QStringLiteral("WKP0630205")}));
    // 3 s inside stopTimer and 5 s before the first write; then 1-2 s after each ACK.
    QList<qint64> times;
    // Keep-alive writes are skipped so that only data records are timed, measured from runStart,
    // which is taken before the first send.
    for (int i = 0; i < f.server.records.size(); ++i)
        if (f.server.records.at(i) != QLatin1String("AREYUTHERE"))
            times << f.server.recordTimes.at(i).count() - runStart;
    QCOMPARE(times, (QList<qint64>{8000, 10000, 12000}));
    QVERIFY(f.store->unsynced().isEmpty());
    QCOMPARE(f.count(QStringLiteral("Acknowledgment received for message.")), 3);
    QCOMPARE(f.count(QStringLiteral("Message removed from the queue.")), 3);
}

// With no ACK, the record is written at +8 s and +14 s. The late ACK sent at +21 s must remove it
// from the store with no further write and no "retry attempt: 2" log line.
void TstQueueDataController::lateAckDuringRetryPauseCountsWithoutRewrite()
{
    LinkFixture f;
    f.server.ackRecords = false;
    f.connect();
    send(QStringLiteral("CHK1 101"));
    // Written at +8 s and again at +14 s; the ACK comes in the 4 s pause after +20 s.
    f.clock.advance(21s);
    QCOMPARE(f.server.dataRecords().size(), 2);
    f.server.sendAck();
    f.clock.advance(10s);
    QCOMPARE(f.server.dataRecords().size(), 2);
    QVERIFY(f.store->unsynced().isEmpty());
    QCOMPARE(f.count(QStringLiteral("Message retry attempt: 2")), 0);
}

void TstQueueDataController::unacknowledgedRecordIsRewrittenEveryTenSeconds()
{
    LinkFixture f;
    f.server.ackRecords = false;
    f.connect();
    const qint64 runStart = f.clock.elapsedMs();
    send(QStringLiteral("CHK1 101"));
    f.clock.advance(45s);
    QList<qint64> times;
    for (int i = 0; i < f.server.records.size(); ++i)
        if (f.server.records.at(i) != QLatin1String("AREYUTHERE"))
            times << f.server.recordTimes.at(i).count() - runStart;
    // The first rewrite comes 6 s after the first write, and each later one follows 10 s after the
    // previous.
    QCOMPARE(times, (QList<qint64>{8000, 14000, 24000, 34000, 44000}));
    QCOMPARE(f.server.keepAliveCount(), 1); // the keep-alive stays stopped while a record waits
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("CHK1 101")});
}

void TstQueueDataController::recordsBehindADeliveredRetryStillGoOut()
{
    LinkFixture f;
    int seen = 0;
    // seen counts the server's ACK decisions, and returning false only for the first drops that
    // single ACK.
    f.server.ackRecord = [&seen](const QString &) { return ++seen != 1; }; // first ACK lost
    f.connect();
    send(QStringLiteral("CHK0   101"));
    send(QStringLiteral("CHK0   102"));
    send(QStringLiteral("CHK0   103"));
    f.clock.advance(1min);
    // The record whose ACK was lost goes twice; the ones behind it follow without a new send.
    QCOMPARE(f.server.dataRecords(), (QStringList{QStringLiteral("CHK0   101"), QStringLiteral("CHK0   101"),
                                                  QStringLiteral("CHK0   102"), QStringLiteral("CHK0   103")}));
    QVERIFY(f.store->unsynced().isEmpty());
}

// A record sent before any connect stays unsynced and no QueueDataController exists yet. The queue
// created on connect must load and send it.
void TstQueueDataController::storedWithoutQueueIsLoadedByNextQueue()
{
    LinkFixture f;
    send(QStringLiteral("WKP    205"));
    f.clock.advance(1ms);
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("WKP    205")});
    QVERIFY(!ControllerRegistry::instance().isRegistered<QueueDataController>());
    f.connect();
    f.clock.advance(15s);
    QCOMPARE(f.server.dataRecords(), QStringList{QStringLiteral("WKP    205")});
    QVERIFY(f.store->unsynced().isEmpty());
}

void TstQueueDataController::withoutCurrentAddressNothingIsLoadedOrSent()
{
    // The current address is empty. The row under another address, the row with no address and the
    // new send must all stay unsent, and the queue must load none of them.
    LinkFixture f{QString()};
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   301"), 0, QStringLiteral("10.9.9.9")};
    f.store->rows << MemoryQueuedMessageStore::Row{2, QStringLiteral("CHK0   302"), 0, QString()};
    f.connect();
    send(QStringLiteral("CHK0   303"));
    f.clock.advance(2min);
    QVERIFY(f.server.dataRecords().isEmpty());
    QCOMPARE(f.store->unsynced().size(), 3);
    QVERIFY(ControllerRegistry::instance().find<QueueDataController>()->messages.isEmpty());
}

// Once the only record's ACK empties the list, the keep-alive restarts. Its next write comes 60 s
// later: none at +59 s, one at +60 s.
void TstQueueDataController::emptyQueueStartsKeepAlive()
{
    LinkFixture f;
    f.connect();
    send(QStringLiteral("CHK0   101"));
    f.clock.advance(9s);
    QCOMPARE(f.server.dataRecords().size(), 1);
    const int keepAlives = f.server.keepAliveCount();
    f.log.clear();
    f.clock.advance(1s); // the ACK is taken; the list empties
    QVERIFY(f.log.contains(QStringLiteral("Queue is empty")));
    QVERIFY(f.log.contains(QStringLiteral("Are You There timer started...")));
    f.clock.advance(59s);
    QCOMPARE(f.server.keepAliveCount(), keepAlives);
    f.clock.advance(1s);
    QCOMPARE(f.server.keepAliveCount(), keepAlives + 1);
}

// Closing the link mid-run unregisters the queue, and the record that was never ACKed stays
// unsynced in the store.
void TstQueueDataController::queueDeletedMidRunLeavesRecordInTable()
{
    LinkFixture f;
    f.server.ackRecords = false;
    f.connect();
    send(QStringLiteral("CHK1 101"));
    f.clock.advance(10s);
    spawn(f.link().close());
    f.clock.advance(1min);
    QVERIFY(!ControllerRegistry::instance().isRegistered<QueueDataController>());
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("CHK1 101")});
}

QTEST_GUILESS_MAIN(TstQueueDataController)
#include "tst_queue_data_controller.moc"
