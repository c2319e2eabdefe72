#include "controllers/queue_data_controller.h"
#include "socket_managers.h"
#include "support/link_fixture.h"

#include <QtTest>

using namespace std::chrono_literals;

class TstSocketManagers : public QObject {
    Q_OBJECT
private slots:
    void framingAndPrintableText();
    void failedAttemptsBackOffThenGiveUp();
    void handshakeSetsFlagAfterBothAcks();
    void flagStaysDownWithoutBothAcks_data();
    void flagStaysDownWithoutBothAcks();
    void closeDuringHandshakeLeavesFlagDown();
    void silentServerOnOpenSocketIsDetected();
    void peerCloseReleasesAndReloadsQueue();
    void statusRecordAnsweredWithOneAck();
    void recordAckWithoutRecordInFlightIgnored();
    void closeWithoutSocket();
    void keepAliveStartsOnce();
    void secondStartDoesNotReplaceSocket();
    void socketErrorReconnects();
    void startDuringErrorPauseReplacesFailedSocketCleanly();
};

void TstSocketManagers::framingAndPrintableText()
{
    QCOMPARE(SocketManager::frame(QStringLiteral("CHK0   101")), QByteArray("\x02" "CHK0   101" "\x03"));
    QCOMPARE(SocketManager::frame(QString::fromUtf8("NAM1 Zoë")), QByteArray("\x02" "NAM1 Zo\xc3\xab" "\x03"));
    QCOMPARE(SocketManager::printableText(QByteArray("\x06\x02STS12\x03\x7f\x80", 9)), QStringLiteral("STS12"));
    QCOMPARE(SocketManager::bytesText(QByteArray("\x06\x02S", 3)), QStringLiteral("[6, 2, 83]"));
    QCOMPARE(SocketManager::bytesText(QByteArray()), QStringLiteral("[]"));
}

void TstSocketManagers::failedAttemptsBackOffThenGiveUp()
{
    LinkFixture f;
    f.server.acceptConnections = false;
    spawn(f.link().start());
    // Attempts at 0, 2, 6, 14 and 30 s; the last 32 s wait ends the flow at 62 s.
    const QList<std::pair<qint64, int>> expected{{1999, 1}, {1, 2}, {3999, 2}, {1, 3}, {8000, 4}, {16000, 5}, {31999, 5}};
    for (const auto &[step, attempts] : expected) {
        f.clock.advance(Millis(step));
        QCOMPARE(f.server.connectAttempts, attempts);
    }
    QVERIFY(f.link().connectionFlowRunning());
    f.clock.advance(1ms);
    QVERIFY(!f.link().connectionFlowRunning());
    QCOMPARE(f.count(QStringLiteral("Connection attempt failed: Connection refused")), 5);
    QVERIFY(f.log.contains(QStringLiteral("Attempting to connect to 10.0.0.5..5010.")));
    QVERIFY(f.log.contains(QStringLiteral("Connection failed to 10.0.0.5:5010. Error: Connection refused")));
    QVERIFY(!f.isUp());
    f.clock.advance(10min);
    QCOMPARE(f.server.connectAttempts, 5);
}

void TstSocketManagers::handshakeSetsFlagAfterBothAcks()
{
    LinkFixture f;
    spawn(f.link().start());
    QCOMPARE(f.server.writes, QList<QByteArray>{QByteArray(1, 0x05)});
    QVERIFY(f.log.contains(QStringLiteral("Connected...")));
    f.clock.advance(2999ms);
    QVERIFY(f.server.records.isEmpty());
    f.clock.advance(1ms);
    QCOMPARE(f.server.records, QStringList{QStringLiteral("AREYUTHERE")});
    QVERIFY(ControllerRegistry::instance().isRegistered<QueueDataController>());
    QCOMPARE(f.link().queueRegistrationCount(), 1);
    f.clock.advance(2999ms);
    QVERIFY(!f.isUp());
    f.clock.advance(1ms);
    QVERIFY(f.isUp());
    QCOMPARE(f.established, QList<bool>{true});
    // The empty queue starts the keep-alive; further keep-alive ACKs do not register again.
    QVERIFY(f.link().keepAliveActive());
    f.clock.advance(60s);
    QCOMPARE(f.server.keepAliveCount(), 2);
    QCOMPARE(f.link().queueRegistrationCount(), 1);
    QCOMPARE(f.count(QStringLiteral("QueueDataController registered successfully.")), 1);
}

void TstSocketManagers::flagStaysDownWithoutBothAcks_data()
{
    QTest::addColumn<bool>("ackEnq");
    QTest::addColumn<bool>("ackKeepAlive");
    QTest::addColumn<QString>("giveUpLog");
    QTest::newRow("ENQ unanswered") << false << true
                                    << "Max ENQ retries reached. Closing connection and attempting to reconnect...";
    QTest::newRow("AREYUTHERE unanswered") << true << false
                                           << "Max AREYUTHERE retries reached. Closing connection and reconnecting...";
}

void TstSocketManagers::flagStaysDownWithoutBothAcks()
{
    QFETCH(bool, ackEnq);
    QFETCH(bool, ackKeepAlive);
    QFETCH(QString, giveUpLog);
    LinkFixture f;
    f.server.ackEnq = ackEnq;
    f.server.ackKeepAlive = ackKeepAlive;
    spawn(f.link().start());
    f.clock.advance(2min);
    QVERIFY(!f.established.contains(true));
    QVERIFY(f.count(giveUpLog) >= 1);
    // Given up after five retries 3 s apart, then closed and reconnected 3 s later.
    QVERIFY(f.server.connections >= 2);
    QVERIFY(f.log.contains(QStringLiteral("Retrying %1 attempt 5...").arg(ackEnq ? "AREYUTHERE" : "ENQ")));
    QVERIFY(!f.log.contains(QStringLiteral("Retrying %1 attempt 6...").arg(ackEnq ? "AREYUTHERE" : "ENQ")));
}

void TstSocketManagers::closeDuringHandshakeLeavesFlagDown()
{
    LinkFixture f;
    f.server.ackKeepAlive = false;
    spawn(f.link().start());
    f.clock.advance(4s); // ENQ acknowledged, AREYUTHERE awaited
    spawn(f.link().close());
    f.clock.advance(1min);
    QVERIFY(!f.link().connectionFlowRunning());
    QVERIFY(!f.established.contains(true));
    QVERIFY(f.log.contains(QStringLiteral("Socket is not initialized. Unable to retry AREYUTHERE.")));
    QCOMPARE(f.server.connections, 1);
}

void TstSocketManagers::silentServerOnOpenSocketIsDetected()
{
    LinkFixture f;
    f.connect();
    QVERIFY(f.isUp());
    f.server.ackKeepAlive = false;
    f.server.ackEnq = false;
    // The keep-alive started with the queue at 3 s: first tick at 63 s, its 3 s check, then
    // five retries 3 s apart: given up at 81 s, 75 s from here.
    f.clock.advance(74999ms);
    QVERIFY(f.isUp());
    QCOMPARE(f.server.connections, 1);
    f.clock.advance(1ms);
    QVERIFY(!f.isUp());
    QCOMPARE(f.count(QStringLiteral("Max AREYUTHERE retries reached. Closing connection and reconnecting...")), 1);
    QVERIFY(f.server.all.first()->closedByClient);
    f.clock.advance(3s);
    QCOMPARE(f.server.connections, 2);
}

void TstSocketManagers::peerCloseReleasesAndReloadsQueue()
{
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.server.ackRecords = false;
    f.connect();
    // The queue loaded the record, wrote it 8 s later and now retries it without an ACK.
    f.clock.advance(20s);
    QCOMPARE(f.server.dataRecords().first(), QStringLiteral("CHK0   101"));
    auto *firstQueue = ControllerRegistry::instance().find<QueueDataController>();
    QVERIFY(firstQueue);
    f.server.ackRecords = true;
    f.server.closeConnection();
    f.clock.advance(1ms);
    QVERIFY(f.log.contains(QStringLiteral("Server closed connection")));
    QVERIFY(!f.isUp());
    QVERIFY(f.server.all.first()->closedByClient);
    QVERIFY(!ControllerRegistry::instance().isRegistered<QueueDataController>());
    QCOMPARE(f.count(QStringLiteral("Previous QueueDataController instance deleted.")), 1);
    f.clock.advance(4998ms);
    QCOMPARE(f.server.connections, 1);
    f.clock.advance(1ms);
    QCOMPARE(f.server.connections, 2);
    // The new link's queue loads the record from the table and delivers it.
    f.clock.advance(30s);
    QVERIFY(f.isUp());
    QVERIFY(f.store->unsynced().isEmpty());
    QCOMPARE(f.server.dataRecords().last(), QStringLiteral("CHK0   101"));
}

void TstSocketManagers::statusRecordAnsweredWithOneAck()
{
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("WKP0630205"), 0, QStringLiteral("10.0.0.5")};
    f.server.ackRecords = false;
    f.connect();
    f.clock.advance(8s); // the record is written and its ACK awaited
    auto *queue = ControllerRegistry::instance().find<QueueDataController>();
    QVERIFY(queue->isSending.value());
    f.server.send(QByteArray("\x02STS12\x03"));
    f.clock.advance(1500ms);
    QCOMPARE(f.server.singleAcks, 1);
    QVERIFY(f.log.contains(QStringLiteral("STS received: [2, 83, 84, 83, 49, 50, 3]")));
    QVERIFY(!queue->getMessageAckRcvd());
    QVERIFY(queue->isSending.value());
}

void TstSocketManagers::recordAckWithoutRecordInFlightIgnored()
{
    LinkFixture f;
    f.connect();
    auto *queue = ControllerRegistry::instance().find<QueueDataController>();
    f.server.sendAck();
    f.clock.advance(2s);
    QVERIFY(!queue->getMessageAckRcvd());
    QVERIFY(f.link().keepAliveActive());
}

void TstSocketManagers::closeWithoutSocket()
{
    LinkFixture f;
    f.connect();
    spawn(f.link().close());
    f.clock.advance(1ms);
    QCOMPARE(f.count(QStringLiteral("Previous QueueDataController instance deleted.")), 1);
    f.log.clear();
    spawn(f.link().close());
    QVERIFY(f.log.contains(QStringLiteral("Socket was already null")));
    QVERIFY(f.log.contains(QStringLiteral("Flags reset after socket closure.")));
    QVERIFY(!f.log.contains(QStringLiteral("Previous QueueDataController instance deleted.")));
    QVERIFY(!f.link().isListening());
}

void TstSocketManagers::keepAliveStartsOnce()
{
    LinkFixture f;
    f.link().startAreYouThereTimer();
    f.link().startAreYouThereTimer();
    QCOMPARE(f.count(QStringLiteral("Are You There timer is already running. Skipping new start.")), 1);
    QCOMPARE(f.clock.pendingTimers(), 1);
}

void TstSocketManagers::secondStartDoesNotReplaceSocket()
{
    LinkFixture f;
    spawn(f.link().start());
    f.clock.advance(1s);
    Transport *first = f.link().socket();
    spawn(f.link().start());
    spawn(f.link().start());
    f.clock.advance(5s);
    QCOMPARE(f.server.connections, 1);
    QCOMPARE(f.link().socket(), first);
    QVERIFY(f.isUp());
    QCOMPARE(f.count(QStringLiteral("Connection attempt already in progress. Skipping new start.")), 2);
    // The link is up: the remembered start has nothing to do.
    f.clock.advance(1min);
    QCOMPARE(f.server.connections, 1);
}

void TstSocketManagers::socketErrorReconnects()
{
    LinkFixture f;
    f.connect();
    f.server.failConnection();
    f.clock.advance(1ms);
    QVERIFY(f.log.contains(QStringLiteral("Socket error: Connection reset by peer")));
    QVERIFY(!f.isUp());
    f.clock.advance(4998ms);
    QVERIFY(!f.server.all.first()->destroyed);
    f.clock.advance(1ms);
    QVERIFY(f.server.all.first()->destroyed);
    f.clock.advance(5999ms);
    QCOMPARE(f.server.connections, 1);
    f.clock.advance(1ms);
    QCOMPARE(f.server.connections, 2);
    f.clock.advance(6s);
    QVERIFY(f.isUp());
}

void TstSocketManagers::startDuringErrorPauseReplacesFailedSocketCleanly()
{
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.server.ackRecords = false;
    f.connect();
    f.clock.advance(10s); // the record is written and waits for its ACK
    f.server.failConnection();
    f.clock.advance(1s);
    // The network watcher starts the link while the error handler still waits.
    f.server.ackRecords = true;
    spawn(f.link().start());
    f.clock.advance(1ms);
    QCOMPARE(f.server.connections, 2);
    QVERIFY(f.server.all.first() && f.server.all.first()->closedByClient);
    QVERIFY(!f.server.all.at(1)->destroyed);
    f.clock.advance(30s);
    QVERIFY(!f.server.all.at(1)->destroyed); // the error handler leaves the new socket alone
    QCOMPARE(f.server.connections, 2);
    QVERIFY(f.isUp());
    QVERIFY(f.store->unsynced().isEmpty());
}

QTEST_GUILESS_MAIN(TstSocketManagers)
#include "tst_socket_managers.moc"
