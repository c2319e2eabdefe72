// What the three repositories share for the push: one push at a time with a re-run, and the
// push again 60 s later while rows wait and the desk is online.
#include "repositories/cloud_sync_support.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "runtime/spawn.h"
#include "support/cloud_sync_fixture.h"
#include "support/started_task.h"
#include "support/sync_records.h"
#include "support/virtual_clock.h"

#include <QtTest>
#include <qcoro/qcorotimer.h>

using namespace std::chrono_literals;

namespace {
const QString A = CloudSyncFixture::address;

using SyncRecords::room;
using SyncRecords::wakeUp;

qint64 roomSync(const QString &id)
{
    for (const auto &r : runTask(DatabaseHelper().getRooms(A)))
        if (r.id == id)
            return r.sync.value_or(-1);
    return -1;
}

// Jobs of runBounded that count how many are under way at once.
struct JobCount {
    int underWay = 0;
    int most = 0;
    QList<int> ended;
};

QCoro::Task<> countedJob(int index, JobCount *count, QList<int> failing)
{
    ++count->underWay;
    count->most = std::max(count->most, count->underWay);
    // Later jobs end sooner, so the jobs end out of their order.
    co_await QCoro::sleepFor(std::chrono::milliseconds(10 - index));
    --count->underWay;
    count->ended << index;
    if (failing.contains(index))
        throw AppError(QStringLiteral("job %1 failed").arg(index));
}

// The network watcher's online branch ends in an error here (no call-server port is stored);
// only its push matters.
void finishQuietly(StartedTask &task)
{
    try {
        QVERIFY(task.finish());
    } catch (const std::exception &) {
    }
}
} // namespace

class TestCloudSyncSupport : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    DatabaseHelper db;

    int count(const QString &collection) { return int(runTask(f->cloud->get(CloudQuery(collection))).size()); }

private Q_SLOTS:
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void boundedRunsKeepAtMostFourJobsUnderWayAndEndEveryJob()
    {
        JobCount count;
        const QList<int> failing{2, 7};
        const auto failures = runTask(CloudSync::runBounded(9, [&](int i) { return countedJob(i, &count, failing); }));
        QCOMPARE(count.most, CloudSync::parallelRequests);
        QCOMPARE(count.ended.size(), 9);
        QCOMPARE(failures.size(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(bool(failures.at(i)), failing.contains(i));
        QVERIFY_THROWS_EXCEPTION(AppError, std::rethrow_exception(failures.at(7)));
        QVERIFY(runTask(CloudSync::runBounded(0, [&](int i) { return countedJob(i, &count, failing); })).isEmpty());
    }

    void twoNetworkUpReportsDuringOnePushWriteEachDocumentOnce()
    {
        runTask(db.insertRoomRange(SyncRecords::range("U-1", "101", 0)));
        runTask(db.insertRoom(room("R1", "101", 0, "Ann Lee")));
        runTask(db.insertGuest(SyncRecords::stay("R1", "101", 1, 0)));
        runTask(db.insertWakeUp(wakeUp("W-1")));

        // Wi-Fi comes up; while its push waits on the cloud, Ethernet comes up too.
        f->gate->holdNextCommit("roomrange");
        StartedTask first(f->connectivity->_updateState(NetworkKind::Wifi));
        QVERIFY(f->gate->waitUntilHeld());
        StartedTask second(f->connectivity->_updateState(NetworkKind::Ethernet));
        finishQuietly(second);
        f->gate->release();
        finishQuietly(first);

        QCOMPARE(count("roomrange"), 1);
        QCOMPARE(count("rooms"), 1);
        QCOMPARE(count("rooms/R1/guestData"), 1);
        QCOMPARE(count("wakeup"), 1);
        QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
        QCOMPARE(roomSync("R1"), 1);
    }

    void aPushRequestedDuringAPushRunsOnceMoreAfterIt()
    {
        runTask(db.insertWakeUp(wakeUp("W-1")));
        f->gate->holdNextCommit("wakeup/W-1");
        StartedTask first(CloudSync::pushWaiting());
        QVERIFY(f->gate->waitUntilHeld());
        // Booked offline while the push is on its way, then the network is reported up again.
        runTask(db.insertWakeUp(wakeUp("W-2")));
        StartedTask second(CloudSync::pushWaiting());
        QVERIFY(second.finish()); // returns at once: the running push takes the request
        QCOMPARE(count("wakeup"), 0);
        f->gate->release();
        QVERIFY(first.finish());
        QCOMPARE(count("wakeup"), 2);
        QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
    }

    void rowsSetBackWhileOnlineArePushedEverySixtySeconds()
    {
        VirtualClock clock;
        runTask(db.insertRoom(room("R1", "101", 1)));
        runTask(f->cloud->set("rooms/R1", CloudSync::roomFields(room("R1", "101", 1))));
        f->cloud->failWritesTo = QStringLiteral("rooms/R1");
        QVERIFY(runTask(StatusRepo().addGuestData("101", "Ann Lee", "", "US", "2025550100", "+1", "2026-03-07",
                                                  "2026-03-09", "14:00", "2", "11:00", testWriteContext())));
        QCOMPARE(roomSync("R1"), 0);
        f->cloud->failWritesTo.clear();

        // The first try finds the cloud out of reach; the next one, 60 s later, gets through.
        f->cloud->failReads = true;
        clock.advance(59s);
        VirtualClock::drainEvents();
        QVERIFY(!f->database.log->all().join('\n').contains("Error syncing unsynced data"));
        clock.advance(1s);
        QTRY_VERIFY(f->database.log->all().join('\n').contains("Error syncing unsynced data"));
        QCOMPARE(roomSync("R1"), 0);
        f->cloud->failReads = false;
        clock.advance(60s);
        QTRY_COMPARE(roomSync("R1"), 1);
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(clock.pendingTimers(), 0);
    }

    void noPushIsRetriedWhileOffline()
    {
        VirtualClock clock;
        runTask(db.insertRoom(room("R1", "101", 0)));
        f->cloud->failReads = true;
        runTask(CloudSync::pushWaiting());
        QVERIFY(f->database.log->all().join('\n').contains("Error syncing unsynced data"));
        f->cloud->failReads = false;
        f->setOnline(false);
        clock.advance(120s);
        VirtualClock::drainEvents();
        QCOMPARE(roomSync("R1"), 0);
        QVERIFY(!runTask(f->cloud->getDocument("rooms/R1")));
    }

    void aStaysDocumentIdFollowsTheStay()
    {
        GuestInfoModel a = SyncRecords::stay("R1", "101", 1, 0);
        GuestInfoModel b = a;
        b.sync = 1;
        b.isActive = 0;
        QCOMPARE(CloudSync::stayDocumentId(a), CloudSync::stayDocumentId(b));
        QCOMPARE(CloudSync::stayDocumentId(a).size(), 20);
        b.guestName = QStringLiteral("Bo Chan");
        QVERIFY(CloudSync::stayDocumentId(a) != CloudSync::stayDocumentId(b));
    }
};

QTEST_GUILESS_MAIN(TestCloudSyncSupport)
#include "tst_cloud_sync_support.moc"
