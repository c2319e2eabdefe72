#include "controllers/check_controllers/name_field.h"
#include "controllers/queue_data_controller.h"
#include "controllers/socket_controller.h"
#include "socket_managers.h"
#include "support/link_fixture.h"

#include <QtTest>

using namespace std::chrono_literals;

class TstSocketManagers : public QObject {
    Q_OBJECT
private slots:
    void framingAndPrintableText();
    void recordFieldsGoOutPrintable_data();
    void recordFieldsGoOutPrintable();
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
    void ackRightBeforePeerCloseStillCounts();
    void startJoiningARunningAttemptWaitsForItsOutcome();
    void closeThenStartDuringBackOffConnectsAtOnce();
    void closeCancelsAPendingConnect();
    void closeCancelsTheBackOffWait();
    void recordsOfAnotherAddressStayOffTheLink();
    void linkKeepsTryingAfterItsFiveAttempts();
    void noRetryWithoutACallServer();
    void closeKeepingRetriesTriesAgainEvery60s_data();
    void closeKeepingRetriesTriesAgainEvery60s();
    void receivedBytesAreReadAsAStream_data();
    void receivedBytesAreReadAsAStream();
    void closeAfterDeliveryLetsQueuedRecordsOut();
    void closeAfterDeliveryIsBounded();
};

namespace {
// Runs start() and notes when it returns and whether the link was up at that moment.
struct StartOutcome {
    bool returned = false;
    bool upOnReturn = false;
};
QCoro::Task<> watchStart(LinkFixture *f, StartOutcome *outcome)
{
    co_await f->link().start();
    outcome->returned = true;
    outcome->upOnReturn = f->isUp();
}
} // namespace

void TstSocketManagers::framingAndPrintableText()
{
    QCOMPARE(SocketManager::frame(QStringLiteral("CHK0   101")), QByteArray("\x02" "CHK0   101" "\x03"));
    QCOMPARE(SocketManager::frame(QString::fromUtf8("NAM1 Zoë")), QByteArray("\x02" "NAM1 Zo\xc3\xab" "\x03"));
    QCOMPARE(SocketManager::printableText(QByteArray("\x06\x02STS12\x03\x7f\x80", 9)), QStringLiteral("STS12"));
    QCOMPARE(SocketManager::bytesText(QByteArray("\x06\x02S", 3)), QStringLiteral("[6, 2, 83]"));
    QCOMPARE(SocketManager::bytesText(QByteArray()), QStringLiteral("[]"));
}

void TstSocketManagers::recordFieldsGoOutPrintable_data()
{
    // "|" marks where the field carries the control character.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("control");
    QTest::newRow("check-in, NUL in the room") << QStringLiteral("CHK0   1|01") << 0x00;
    QTest::newRow("name, ETX inside the first name") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("Ann|Lee"), QString(), QStringLiteral("101")) << 0x03;
    QTest::newRow("name, STX in the last name") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("Ann"), QStringLiteral("L|ee"), QStringLiteral("101")) << 0x02;
    QTest::newRow("name, ACK") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("A|nn"), QStringLiteral("Lee"), QStringLiteral("12")) << 0x06;
    QTest::newRow("name, line break") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("Ann"), QStringLiteral("Lee|"), QStringLiteral("7")) << 0x0A;
    QTest::newRow("name, DEL") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("Ann|"), QStringLiteral("Lee"), QStringLiteral("7")) << 0x7F;
    QTest::newRow("name, room with a unit separator") << QStringLiteral("NAM1 ") + NameField::format(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("1|2")) << 0x1F;
    QTest::newRow("check-out, unit separator in the room") << QStringLiteral("CHK1 1|1") << 0x1F;
    QTest::newRow("wake-up set, DEL after the room") << QStringLiteral("WKP0630205|") << 0x7F;
    QTest::newRow("wake-up cancel, ETX in the room") << QStringLiteral("WKP    2|5") << 0x03;
    QTest::newRow("check-in, ACK alone as the room") << QStringLiteral("CHK0   |") << 0x06;
}

void TstSocketManagers::recordFieldsGoOutPrintable()
{
    QFETCH(QString, layout);
    QFETCH(int, control);
    const QString record = QString(layout).replace(QLatin1Char('|'), QChar(control));
    const QString sent = QString(layout).replace(QLatin1Char('|'), QLatin1Char(' '));
    LinkFixture f;
    f.connect();
    SocketController sender;
    spawn(sender.sendMessage(record));
    f.clock.advance(20s);
    // One whole frame, every field at its width: the call server reads the room after the name.
    QCOMPARE(f.server.writes.last(), QByteArray(1, SocketManager::STX) + sent.toUtf8() + QByteArray(1, SocketManager::ETX));
    QCOMPARE(f.server.dataRecords(), QStringList{sent});
    QVERIFY(f.store->unsynced().isEmpty());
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
    // Then one attempt every 60 s while the desk has a call server.
    f.clock.advance(59999ms);
    QCOMPARE(f.server.connectAttempts, 5);
    f.clock.advance(1ms);
    QCOMPARE(f.server.connectAttempts, 6);
    f.clock.advance(10min);
    QCOMPARE(f.server.connectAttempts, 16);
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
    QCOMPARE(f.count(QStringLiteral("Connection attempt already in progress. Waiting for its outcome.")), 2);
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

void TstSocketManagers::ackRightBeforePeerCloseStillCounts()
{
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.server.ackRecords = false;
    f.connect();
    f.clock.advance(8s); // the record is written; its ACK is awaited
    QCOMPARE(f.server.dataRecords(), QStringList{QStringLiteral("CHK0   101")});
    // The call server acknowledges and closes within the same moment, before the 1 s wait
    // after an ACK has passed.
    f.server.ackRecords = true;
    f.server.sendThenClose(QByteArray(1, 0x06));
    f.clock.advance(1ms);
    QVERIFY(f.log.contains(QStringLiteral("Server closed connection")));
    QVERIFY(f.store->unsynced().isEmpty());
    f.clock.advance(1min);
    QCOMPARE(f.server.connections, 2);
    QVERIFY(f.isUp());
    QCOMPARE(f.server.dataRecords(), QStringList{QStringLiteral("CHK0   101")});
}

void TstSocketManagers::startJoiningARunningAttemptWaitsForItsOutcome()
{
    LinkFixture f;
    spawn(f.link().start());
    f.clock.advance(1s); // in the ENQ handshake
    StartOutcome joined;
    spawn(watchStart(&f, &joined));
    QVERIFY(!joined.returned);
    f.clock.advance(4999ms);
    QVERIFY(!joined.returned);
    f.clock.advance(1ms);
    QVERIFY(joined.returned);
    QVERIFY(joined.upOnReturn);
    QCOMPARE(f.server.connections, 1);
}

void TstSocketManagers::closeThenStartDuringBackOffConnectsAtOnce()
{
    // The clerk corrects the address while the desk still retries the old one: the profile
    // screen closes and starts the link, then checks it 3 s after start returns.
    LinkFixture f;
    f.server.acceptConnections = false;
    spawn(f.link().start());
    f.clock.advance(3s); // two attempts failed; waiting 4 s
    QCOMPARE(f.server.connectAttempts, 2);
    f.server.acceptConnections = true;
    ServerManager::instance().host = QStringLiteral("10.0.0.6");
    spawn(f.link().close());
    StartOutcome saved;
    spawn(watchStart(&f, &saved));
    f.clock.advance(1ms);
    QCOMPARE(f.server.connectAttempts, 3);
    QCOMPARE(f.server.lastHost, QStringLiteral("10.0.0.6"));
    f.clock.advance(6s);
    QVERIFY(saved.returned);
    QVERIFY(saved.upOnReturn);
    f.clock.advance(3s);
    QVERIFY(f.isUp()); // what the screen reads 3 s later
    f.clock.advance(5min);
    QCOMPARE(f.server.connections, 1);
    QVERIFY(!f.server.all.first()->closedByClient);
}

void TstSocketManagers::closeCancelsAPendingConnect()
{
    LinkFixture f;
    f.server.holdConnects = true;
    spawn(f.link().start());
    f.clock.advance(10s);
    QCOMPARE(f.server.heldConnects(), 1);
    QVERIFY(f.link().connectionFlowRunning());
    spawn(f.link().close());
    f.clock.advance(1ms);
    QVERIFY(!f.link().connectionFlowRunning());
    f.server.holdConnects = false;
    StartOutcome next;
    spawn(watchStart(&f, &next));
    f.clock.advance(6s);
    QVERIFY(next.returned && next.upOnReturn);
    QCOMPARE(f.server.connections, 1);
}

void TstSocketManagers::closeCancelsTheBackOffWait()
{
    LinkFixture f;
    f.server.acceptConnections = false;
    spawn(f.link().start());
    f.clock.advance(3s);
    spawn(f.link().close());
    f.clock.advance(1ms);
    QVERIFY(!f.link().connectionFlowRunning());
    QVERIFY(!f.link().healPending());
    f.clock.advance(10min);
    QCOMPARE(f.server.connectAttempts, 2);
}

void TstSocketManagers::recordsOfAnotherAddressStayOffTheLink()
{
    LinkFixture f;
    f.connect();
    QCOMPARE(f.link().linkAddress(), QStringLiteral("10.0.0.5"));
    // The clerk saved another call server; the old link is still open for a moment.
    LinkFixture::setCurrentAddress(QStringLiteral("10.0.0.6"));
    SocketController sender;
    spawn(sender.sendMessage(QStringLiteral("CHK0   101")));
    f.clock.advance(1min);
    QVERIFY(f.server.dataRecords().isEmpty());
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("CHK0   101")});
    // The link opened for the new address takes it.
    spawn(f.link().close());
    f.clock.advance(1ms);
    spawn(f.link().start());
    f.clock.advance(20s);
    QCOMPARE(f.link().linkAddress(), QStringLiteral("10.0.0.6"));
    QCOMPARE(f.server.dataRecords(), QStringList{QStringLiteral("CHK0   101")});
    QVERIFY(f.store->unsynced().isEmpty());
}

void TstSocketManagers::linkKeepsTryingAfterItsFiveAttempts()
{
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.store->rows << MemoryQueuedMessageStore::Row{2, QStringLiteral("WKP0630205"), 0, QStringLiteral("10.0.0.5")};
    f.server.acceptConnections = false;
    spawn(f.link().start());
    f.clock.advance(62s); // the five attempts and their waits
    QCOMPARE(f.server.connectAttempts, 5);
    QVERIFY(!f.link().connectionFlowRunning());
    QVERIFY(f.link().healPending());
    f.clock.advance(60s);
    QCOMPARE(f.server.connectAttempts, 6);
    // The call server reboots for ten minutes; meanwhile the banner shows.
    f.clock.advance(10min - 60s - 62s);
    QVERIFY(!f.isUp());
    QVERIFY(f.server.connectAttempts >= 10);
    f.server.acceptConnections = true;
    f.clock.advance(60s);
    QVERIFY(f.isUp());
    QVERIFY(f.store->unsynced().isEmpty());
    QCOMPARE(f.server.dataRecords(), (QStringList{QStringLiteral("CHK0   101"), QStringLiteral("WKP0630205")}));
    QVERIFY(!f.link().healPending());
}

void TstSocketManagers::noRetryWithoutACallServer()
{
    LinkFixture f{QString()};
    ServerManager::instance().host.clear();
    spawn(f.link().start());
    f.clock.advance(62s);
    QCOMPARE(f.server.connectAttempts, 5);
    QVERIFY(!f.link().healPending());
    f.clock.advance(10min);
    QCOMPARE(f.server.connectAttempts, 5);
}

void TstSocketManagers::closeKeepingRetriesTriesAgainEvery60s_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("linkHost");
    QTest::addColumn<QStringList>("delivered");
    const QStringList record{QStringLiteral("CHK0   101")};
    QTest::newRow("call server comes back") << "10.0.0.5" << "" << "10.0.0.5" << record;
    QTest::newRow("network lost while retrying") << "10.0.0.5" << "network lost" << "" << QStringList();
    // The record belongs to the first call server and stays off the new one's link.
    QTest::newRow("another call server saved") << "10.0.0.5" << "another call server" << "10.0.0.6" << QStringList();
    QTest::newRow("no call server saved") << "" << "" << "" << QStringList();
}

void TstSocketManagers::closeKeepingRetriesTriesAgainEvery60s()
{
    QFETCH(QString, address);
    QFETCH(QString, then);
    QFETCH(QString, linkHost);
    QFETCH(QStringList, delivered);
    LinkFixture f{address};
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.server.acceptConnections = false;
    spawn(f.link().start());
    f.clock.advance(65s); // the five attempts, their waits and the 3 s check after them
    spawn(f.link().closeKeepingRetries());
    f.clock.advance(1ms);
    QVERIFY(!f.link().socket());
    QCOMPARE(f.link().healPending(), !address.isEmpty());
    f.server.acceptConnections = true;
    if (then == QLatin1String("network lost")) {
        spawn(f.link().close());
    } else if (then == QLatin1String("another call server")) {
        ServerManager::instance().host = QStringLiteral("10.0.0.6");
        LinkFixture::setCurrentAddress(QStringLiteral("10.0.0.6"));
        spawn(f.link().close());
        f.clock.advance(1ms);
        spawn(f.link().start());
    }
    f.clock.advance(60s + 20s);
    QCOMPARE(f.server.connectAttempts, linkHost.isEmpty() ? 5 : 6);
    QCOMPARE(f.isUp(), !linkHost.isEmpty());
    if (!linkHost.isEmpty())
        QCOMPARE(f.server.lastHost, linkHost);
    QCOMPARE(f.server.dataRecords(), delivered);
    QVERIFY(!f.link().healPending());
}

void TstSocketManagers::receivedBytesAreReadAsAStream_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("recordAcked");
    QTest::addColumn<int>("statusAnswers");
    QTest::newRow("ACK and status record in one chunk") << QList<QByteArray>{QByteArray("STS12")} << true << 1;
    QTest::newRow("status record then ACK in one chunk") << QList<QByteArray>{QByteArray("STS12")} << true << 1;
    QTest::newRow("status record split in two") << QList<QByteArray>{QByteArray("ST"), QByteArray("S12")} << false << 1;
    QTest::newRow("garbage around the ACK") << QList<QByteArray>{QByteArray("zzq")} << true << 0;
    QTest::newRow("an unfinished frame does not swallow the ACK")
        << QList<QByteArray>{QByteArray("STS1"), QByteArray(""), QByteArray("STS34")} << true << 1;
    QTest::newRow("two status records in one chunk") << QList<QByteArray>{QByteArray("STS12STS13")} << false << 2;
}

void TstSocketManagers::receivedBytesAreReadAsAStream()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, recordAcked);
    QFETCH(int, statusAnswers);
    LinkFixture f;
    f.store->rows << MemoryQueuedMessageStore::Row{1, QStringLiteral("CHK0   101"), 0, QStringLiteral("10.0.0.5")};
    f.server.ackRecords = false;
    f.connect();
    f.clock.advance(8s); // the record is written; its ACK is awaited
    for (const auto &chunk : chunks)
        f.server.send(chunk);
    f.clock.advance(3s);
    QCOMPARE(f.server.singleAcks, statusAnswers);
    QCOMPARE(f.store->unsynced().isEmpty(), recordAcked);
    // An acknowledged record is not written again.
    f.clock.advance(20s);
    QCOMPARE(f.server.dataRecords().size() == 1, recordAcked);
}

void TstSocketManagers::closeAfterDeliveryLetsQueuedRecordsOut()
{
    LinkFixture f;
    f.connect();
    SocketController sender;
    spawn(sender.sendMessage(QStringLiteral("WKP0630205")));
    f.clock.advance(1ms);
    // The window is hidden right after the clerk booked the wake-up call.
    bool closed = false;
    spawn([](LinkFixture *fx, bool *done) -> QCoro::Task<> {
        co_await fx->link().closeAfterDelivery();
        *done = true;
    }(&f, &closed));
    f.clock.advance(8s);
    QVERIFY(!closed);
    QCOMPARE(f.server.dataRecords(), QStringList{QStringLiteral("WKP0630205")});
    f.clock.advance(3s);
    QVERIFY(closed);
    QVERIFY(f.store->unsynced().isEmpty());
    QVERIFY(!f.link().socket());
    QVERIFY(f.server.all.first()->closedByClient);
}

void TstSocketManagers::closeAfterDeliveryIsBounded()
{
    LinkFixture f;
    f.server.ackRecords = false;
    f.connect();
    SocketController sender;
    spawn(sender.sendMessage(QStringLiteral("WKP0630205")));
    f.clock.advance(1ms);
    spawn(f.link().closeAfterDelivery(Millis(30000)));
    f.clock.advance(29s);
    QVERIFY(f.link().socket());
    f.clock.advance(1500ms);
    QVERIFY(!f.link().socket());
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("WKP0630205")});
}

QTEST_GUILESS_MAIN(TstSocketManagers)
#include "tst_socket_managers.moc"
