// Long work on the event loop in slices: the loop gets a turn between them and the work keeps
// its order.
#include "runtime/loop_slice.h"
#include "support/started_task.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {
// Busy work of `items` steps of about `stepUs` microseconds each, in slices; `log` gets each
// step's number.
QCoro::Task<> sliced(int items, int stepUs, QList<int> &log)
{
    LoopSlice slice;
    for (int i = 0; i < items; ++i) {
        if (slice.due())
            co_await slice.nextTurn();
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < stepUs * 1000)
            ;
        log << i;
    }
}
} // namespace

class TestLoopSlice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLoopTurnsBetweenSlicesAndTheWorkKeepsItsOrder()
    {
        QList<int> log;
        // Anything queued for the loop while the work runs gets its turn before the work ends.
        bool turned = false;
        QTimer::singleShot(0, this, [&] { turned = true; });
        StartedTask work(sliced(40, 500, log)); // about 20 ms of work
        QVERIFY(!work.done());
        QVERIFY(work.finish());
        QVERIFY(turned);
        QList<int> expected;
        for (int i = 0; i < 40; ++i)
            expected << i;
        QCOMPARE(log, expected);
    }

    void shortWorkRunsInOneGo()
    {
        QList<int> log;
        StartedTask work(sliced(3, 0, log));
        QVERIFY(work.done());
        QCOMPARE(log, (QList<int>{0, 1, 2}));
    }

    void aSliceStartsAfreshAfterAWait()
    {
        LoopSlice slice;
        QVERIFY(!slice.due());
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < 2 * LoopSlice::kLongestNs)
            ;
        QVERIFY(slice.due());
        slice.restart();
        QVERIFY(!slice.due());
    }
};

QTEST_GUILESS_MAIN(TestLoopSlice)
#include "tst_loop_slice.moc"
