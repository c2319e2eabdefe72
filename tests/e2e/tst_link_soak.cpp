// Chaos soak of the link over real TCP, every duration scaled down 50 times: the desk sends a
// few hundred records while the simulator drops ACKs, closes (with and without the ACK), joins
// ACKs and status records, splits status records, sends garbage, and is killed (-9) and
// restarted now and then. At the end every record was taken, in order, and none twice except
// where a kill -9 of the call server made it unavoidable.
#include "link_e2e_desk.h"
#include "support/callserver_sim_process.h"
#include "support/temp_data_dir.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace e2e;

namespace {
constexpr int kRecords = 300;
constexpr int kSoakWaitMs = 240000;
} // namespace

class TstLinkSoak : public QObject {
    Q_OBJECT
private slots:
    void chaosKeepsEveryRecordOnceAndInOrder();
};

void TstLinkSoak::chaosKeepsEveryRecordOnceAndInOrder()
{
    TempDataDir data;
    const quint32 seed = qEnvironmentVariableIsSet("CORVANE_SOAK_SEED") ? quint32(qEnvironmentVariableIntValue("CORVANE_SOAK_SEED"))
                                                                        : QRandomGenerator::global()->bounded(1u, 1000000u);
    qInfo("soak seed %u (CORVANE_SOAK_SEED repeats it)", seed);
    QRandomGenerator random(seed);
    const QStringList chaos{QStringLiteral("--garbage-every"), QStringLiteral("89"), QStringLiteral("--sts-every"),
                            QStringLiteral("113")};
    auto startSim = [&](quint16 port) {
        auto sim = std::make_unique<CallServerSimProcess>();
        const bool started = sim->start(chaos + QStringList{QStringLiteral("--chaos"), QString::number(random.bounded(1, 1000000))}, port);
        return started ? std::move(sim) : nullptr;
    };
    auto sim = startSim(0);
    QVERIFY(sim);
    const quint16 port = sim->port();
    Desk desk(QStringLiteral("soak"), port);
    desk.start();
    QTRY_VERIFY_WITH_TIMEOUT(desk.isUp(), kWaitMs);

    QStringList sent;
    for (int i = 0; i < kRecords; ++i)
        sent << QStringLiteral("CHK0   %1").arg(1000 + i);
    // What each simulator process acknowledged; a new list starts after each kill -9.
    QList<QStringList> ackedPerProcess;
    int kills = 0, dropped = 0, closes = 0, statusSent = 0;
    auto tally = [&](const CallServerSimProcess &process) {
        ackedPerProcess << process.payloads(QStringLiteral("ACKED"));
        dropped += process.count(QStringLiteral("ACK-DROPPED"));
        closes += process.count(QStringLiteral("CLOSING"));
        statusSent += process.count(QStringLiteral("STS-SENT"));
    };
    for (int batch = 0; batch * 20 < kRecords; ++batch) {
        QVERIFY(desk.sendAll(sent.mid(batch * 20, 20)));
        QTest::qWait(int(random.bounded(100, 600)));
        if (random.bounded(4) == 0) {
            sim->kill();
            tally(*sim);
            ++kills;
            QTest::qWait(int(random.bounded(20, 400)));
            sim = startSim(port);
            QVERIFY(sim);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(desk.waiting(), 0, kSoakWaitMs);
    tally(*sim);

    QStringList firstTaken;
    int duplicates = 0;
    int duplicatesAcrossKills = 0;
    QSet<QString> seen;
    for (int process = 0; process < ackedPerProcess.size(); ++process) {
        QSet<QString> seenHere;
        for (const auto &record : ackedPerProcess.at(process)) {
            if (seenHere.contains(record))
                ++duplicates; // taken twice by one call server: never acceptable
            else if (seen.contains(record))
                ++duplicatesAcrossKills; // its ACK died with the killed process
            else
                firstTaken << record;
            seenHere.insert(record);
            seen.insert(record);
        }
    }
    qInfo("soak: %d records sent, %d taken, %d taken twice by one call server, %d again after a kill -9, "
          "%d kills, %d ACKs dropped, %d closes, %d status records",
          int(sent.size()), int(firstTaken.size()), duplicates, duplicatesAcrossKills, kills, dropped, closes, statusSent);
    QCOMPARE(firstTaken, sent);
    QCOMPARE(duplicates, 0);
    QVERIFY(duplicatesAcrossKills <= kills);
}

QTEST_GUILESS_MAIN(TstLinkSoak)
#include "tst_link_soak.moc"
