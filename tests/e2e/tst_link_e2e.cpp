// The link, the queue and the sender against the real simulator over TCP, with every duration
// scaled down 50 times (3 s -> 60 ms, 60 s -> 1.2 s).
#include "link_e2e_desk.h"
#include "support/callserver_sim_process.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace e2e;

// Each test slot starts its own simulator process and desk, so cases share only what initTestCase
// sets up. Qt Test runs each _data slot first to supply the rows for the slot named after it.
class TstLinkE2e : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsReachCallServerFramedAndInOrder();
    void noRecordLost_data();
    void noRecordLost();
    void callServerRestarted();
    void deskKilledBetweenStoringAndSending();
    void streamAndCloseRaces_data();
    void streamAndCloseRaces();

private:
    // Created in initTestCase and released only when the test object is destroyed, so it stays in
    // place for every case.
    std::unique_ptr<TempDataDir> m_data;
};

void TstLinkE2e::initTestCase()
{
    m_data = std::make_unique<TempDataDir>();
    // If initTestCase fails, Qt Test skips every case. So a missing simulator binary next to the
    // test executable stops the run here, instead of each case failing on sim.start().
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/callserver-sim")));
}

void TstLinkE2e::recordsReachCallServerFramedAndInOrder()
{
    CallServerSimProcess sim;
    QVERIFY(sim.start());
    Desk desk(QStringLiteral("plain"), sim.port());
    desk.start();
    // Records are handed over only after the link reports up, so sendAll goes to a live
    // connection.
    QTRY_VERIFY_WITH_TIMEOUT(desk.isUp(), kWaitMs);
    QVERIFY(desk.sendAll(deskRecords()));
    // With no fault options the simulator must hold exactly the desk's records, in order and
    // without duplicates.
    QTRY_COMPARE_WITH_TIMEOUT(sim.records(), deskRecords(), kWaitMs);
    // Arrival alone is not enough: the desk must also report nothing waiting before the handshake
    // lines are checked.
    QTRY_COMPARE_WITH_TIMEOUT(desk.waiting(), 0, kWaitMs);
    // Handshake first: ENQ, then the keep-alive, then the records.
    QCOMPARE(sim.lines().at(1).event, QStringLiteral("CONNECTED"));
    QCOMPARE(sim.lines().at(2).event, QStringLiteral("ENQ"));
    QCOMPARE(sim.lines().at(3).payload, QStringLiteral("AREYUTHERE"));
    // A healthy simulator means the desk connected exactly once during the whole run.
    QCOMPARE(sim.count(QStringLiteral("CONNECTED")), 1);
    // Once the queue is empty the keep-alive goes on (every 1.2 s at this scale).
    const int keepAlives = sim.count(QStringLiteral("RECORD")) - int(sim.records().size());
    // Passes once at least one more keep-alive follows the emptied queue.
    QTRY_VERIFY_WITH_TIMEOUT(sim.count(QStringLiteral("RECORD")) - sim.records().size() > keepAlives, kWaitMs);
}

void TstLinkE2e::noRecordLost_data()
{
    // Each row is a set of simulator options that lose or delay ACKs or break the stream. The
    // row's tag also names the desk.
    QTest::addColumn<QStringList>("options");
    QTest::newRow("every second ACK dropped") << QStringList{QStringLiteral("--drop-ack-every"), QStringLiteral("2")};
    QTest::newRow("first three ACKs dropped") << QStringList{QStringLiteral("--drop-first-acks"), QStringLiteral("3")};
    QTest::newRow("ACKs later than the six polls") << QStringList{QStringLiteral("--ack-delay"), QStringLiteral("180")};
    QTest::newRow("connection closed mid-queue") << QStringList{QStringLiteral("--close-after"), QStringLiteral("3")};
    QTest::newRow("garbage and status bursts")
        << QStringList{QStringLiteral("--garbage-every"), QStringLiteral("97"), QStringLiteral("--sts-burst"),
                       QStringLiteral("2"), QStringLiteral("--sts-every"), QStringLiteral("131")};
}

void TstLinkE2e::noRecordLost()
{
    QFETCH(QStringList, options);
    CallServerSimProcess sim;
    QVERIFY(sim.start(options));
    Desk desk(QString::fromLatin1(QTest::currentDataTag()), sim.port());
    QVERIFY(desk.deliver(deskRecords()));
    // Re-sent records make the raw list longer, so it is collapsed before it is compared in order
    // with what the desk sent.
    QTRY_COMPARE_WITH_TIMEOUT(collapse(sim.records()), deskRecords(), kWaitMs);
    // Every entry beyond the desk's records is a re-send. For example, 12 received for 10 sent
    // gives 2.
    const int duplicates = int(sim.records().size() - deskRecords().size());
    // An ACK dropped by the simulator, or lost when it closed, leaves the desk without
    // confirmation for that record.
    const int lostAcks = sim.count(QStringLiteral("ACK-DROPPED")) + sim.count(QStringLiteral("CLOSING"));
    if (options.contains(QStringLiteral("--drop-ack-every")) || options.contains(QStringLiteral("--drop-first-acks")))
        QCOMPARE(duplicates, lostAcks); // each lost ACK costs exactly one re-send
    if (options.contains(QStringLiteral("--close-after")))
        QVERIFY(duplicates <= lostAcks);
    qInfo("%s: %d records, %d re-sent", QTest::currentDataTag(), int(deskRecords().size()), duplicates);
}

void TstLinkE2e::callServerRestarted()
{
    // Held through a unique_ptr so the killed simulator can be replaced by a new process.
    auto sim = std::make_unique<CallServerSimProcess>();
    QVERIFY(sim->start());
    const quint16 port = sim->port();
    Desk desk(QStringLiteral("restart"), port);
    desk.start();
    QTRY_VERIFY_WITH_TIMEOUT(desk.isUp(), kWaitMs);
    QVERIFY(desk.sendAll(deskRecords()));
    // The kill comes only after at least three records arrived, so the restart falls mid-queue.
    QTRY_VERIFY_WITH_TIMEOUT(sim->records().size() >= 3, kWaitMs);
    sim->kill();
    // Saved now because the next assignment to sim destroys this process's record list.
    QStringList seen = sim->records();
    // The desk must notice the server is gone before the new one starts, so its reconnect path is
    // exercised.
    QTRY_VERIFY_WITH_TIMEOUT(!desk.isUp(), kWaitMs);
    sim = std::make_unique<CallServerSimProcess>();
    // Reuses the old port, because the desk was built with it.
    QVERIFY(sim->start({}, port));
    QTRY_COMPARE_WITH_TIMEOUT(desk.waiting(), 0, kWaitMs);
    seen += sim->records();
    // Together the two processes must hold every record in order; collapse folds any duplicates
    // across the kill.
    QCOMPARE(collapse(seen), deskRecords());
    QVERIFY(desk.isUp());
}

void TstLinkE2e::deskKilledBetweenStoringAndSending()
{
    CallServerSimProcess sim;
    QVERIFY(sim.start());
    const QString tenant = QStringLiteral("127.0.0.1#killed");
    const QString record = QStringLiteral("CHK0   404");
    // A separate e2e-desk process, so it can be killed with SIGKILL without ending the test.
    QProcess desk;
    desk.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-desk"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_TIME_SCALE"), QStringLiteral("0.05")); // 8 s before a write -> 400 ms
    desk.setProcessEnvironment(env);
    desk.setArguments({QStringLiteral("--port"), QString::number(sim.port()), QStringLiteral("--tenant"), tenant,
                       QStringLiteral("--send"), record});
    desk.start();
    QVERIFY(desk.waitForStarted(5000));
    QByteArray out;
    // Output is accumulated because each readAllStandardOutput returns only what came since the
    // last read.
    QTRY_VERIFY_WITH_TIMEOUT((out += desk.readAllStandardOutput()).contains("STORED " + record.toUtf8()), kWaitMs);
    ::kill(pid_t(desk.processId()), SIGKILL);
    QVERIFY(desk.waitForFinished(5000));
    // The kill fell inside the scaled delay before a write, so the record must not have reached
    // the simulator.
    QVERIFY2(!sim.records().contains(record), "the record left before the desk was killed");

    // The next start's queue finds the record in the table and sends it.
    QProcess next;
    next.setProgram(desk.program());
    next.setProcessEnvironment(env);
    // Same tenant but no --send: this start has only the stored record to deliver.
    next.setArguments({QStringLiteral("--port"), QString::number(sim.port()), QStringLiteral("--tenant"), tenant});
    next.start();
    // The desk must exit on its own with code 0.
    QVERIFY(next.waitForFinished(kWaitMs));
    QCOMPARE(next.exitCode(), 0);
    QVERIFY(next.readAllStandardOutput().contains("SYNCED"));
    // Exactly the one record stored by the killed desk, sent once.
    QTRY_COMPARE_WITH_TIMEOUT(sim.records(), QStringList{record}, kWaitMs);
}

void TstLinkE2e::streamAndCloseRaces_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("ACK then close at once") << QStringList{QStringLiteral("--ack-then-close"), QStringLiteral("3")};
    QTest::newRow("ACK and status record in one write") << QStringList{QStringLiteral("--ack-with-status")};
    QTest::newRow("status records split in two")
        << QStringList{QStringLiteral("--split-status"), QStringLiteral("--sts-every"), QStringLiteral("37")};
}

void TstLinkE2e::streamAndCloseRaces()
{
    QFETCH(QStringList, options);
    CallServerSimProcess sim;
    QVERIFY(sim.start(options));
    Desk desk(QString::fromLatin1(QTest::currentDataTag()), sim.port());
    QVERIFY(desk.deliver(deskRecords()));
    // Each record was taken once: none is sent again after its ACK, whatever came with it.
    QTRY_COMPARE_WITH_TIMEOUT(sim.payloads(QStringLiteral("ACKED")), deskRecords(), kWaitMs);
    // Raw records, not collapsed: no re-send is allowed in these rows.
    QCOMPARE(sim.records(), deskRecords());
    // Every status record got its one ACK, also when it came with an ACK or in two halves.
    QTRY_VERIFY_WITH_TIMEOUT(sim.count(QStringLiteral("STS-SENT")) == sim.count(QStringLiteral("ACK-FROM-DESK")), kWaitMs);
    // The status count may be zero for the close row.
    if (!options.contains(QStringLiteral("--ack-then-close")))
        QVERIFY(sim.count(QStringLiteral("STS-SENT")) > 0);
}

QTEST_GUILESS_MAIN(TstLinkE2e)
#include "tst_link_e2e.moc"
