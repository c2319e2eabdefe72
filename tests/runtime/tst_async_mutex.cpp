// The coroutine lock: one holder at a time, waiters in the order they came.
#include "runtime/async_mutex.h"
#include "support/run_task.h"
#include "support/started_task.h"

#include <QtTest>
#include "runtime/timer_service.h"

namespace {
// Takes the lock and records entry. It then polls letGo every millisecond through TimerService, so
// other coroutines and the event loop keep running while it holds the guard. The guard lets go
// when the coroutine returns after recording exit.
QCoro::Task<> holdFor(AsyncMutex &mutex, QStringList &events, QString name, bool &letGo)
{
    auto guard = co_await mutex.lock();
    events << name + QStringLiteral(" in");
    while (!letGo)
        co_await TimerService::instance().sleep(std::chrono::milliseconds(1));
    events << name + QStringLiteral(" out");
}
} // namespace

class TestAsyncMutex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first holder takes the free lock at once and the other two queue behind it. third's flag
    // starts true, so it enters and leaves as soon as second lets go.
    void holdersFollowOneAnotherInOrder()
    {
        AsyncMutex mutex;
        QStringList events;
        bool firstGo = false, secondGo = false, thirdGo = true;
        StartedTask first(holdFor(mutex, events, "first", firstGo));
        StartedTask second(holdFor(mutex, events, "second", secondGo));
        StartedTask third(holdFor(mutex, events, "third", thirdGo));
        QCOMPARE(events, QStringList{"first in"});
        QCOMPARE(mutex.waiting(), 2);
        firstGo = true;
        QTRY_COMPARE(events, (QStringList{"first in", "first out", "second in"}));
        secondGo = true;
        // third can get the lock only after second, so once finish() sees third complete, the
        // earlier two must be done as well.
        QVERIFY(third.finish());
        QVERIFY(first.done() && second.done());
        QCOMPARE(events, (QStringList{"first in", "first out", "second in", "second out", "third in", "third out"}));
        QVERIFY(!mutex.isLocked());
        // Taken at once and handed over twice.
        QCOMPARE(mutex.grants(), quint64(3));
    }

    // Two uncontested takes see mine and mine+1. Then the other holder's grant gives mine+2 and
    // this task's grant gives mine+3.
    void grantsTellWhetherAnotherHolderCameInBetween()
    {
        AsyncMutex mutex;
        auto take = [&]() -> QCoro::Task<quint64> {
            auto guard = co_await mutex.lock();
            co_return mutex.grants();
        };
        const quint64 mine = runTask(take());
        QCOMPARE(runTask(take()), mine + 1);
        QStringList events;
        bool letGo = false;
        StartedTask holding(holdFor(mutex, events, "other", letGo));
        StartedTask mineAgain(take());
        letGo = true;
        QVERIFY(mineAgain.finish());
        QCOMPARE(mutex.grants(), mine + 3);
    }

    // Calling unlock() on the guard frees the lock before the guard goes out of scope.
    void aFreeLockIsTakenAtOnceAndAnEarlyUnlockFreesIt()
    {
        AsyncMutex mutex;
        auto task = [&]() -> QCoro::Task<bool> {
            auto guard = co_await mutex.lock();
            const bool held = mutex.isLocked();
            guard.unlock();
            co_return held && !mutex.isLocked();
        };
        QVERIFY(runTask(task()));
    }
};

QTEST_GUILESS_MAIN(TestAsyncMutex)
#include "tst_async_mutex.moc"
