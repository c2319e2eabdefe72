/*
 * Tests TimerService through a VirtualClock, which moves time only when advance or runAll is
 * called, and through a QtTimerService that scales real delays. spawn runs each coroutine up to
 * its first sleep straight away. An error that escapes a spawned coroutine goes to the last-resort
 * handler once the clock reaches the throw.
 */
#include "runtime/app_error.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "support/virtual_clock.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {
QCoro::Task<> sleeper(QStringList *trace, QString name, Millis delay)
{
    trace->append(name + QStringLiteral(":start"));
    co_await TimerService::instance().sleep(delay);
    trace->append(name + QStringLiteral(":woke"));
}

QCoro::Task<> failing()
{
    co_await TimerService::instance().sleep(1s);
    throw AppError(QStringLiteral("boom"));
}
} // namespace

class TestTimerService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void virtualClockFiresInDueOrder()
    {
        VirtualClock clock;
        QStringList trace;
        spawn(sleeper(&trace, QStringLiteral("a"), 3s));
        spawn(sleeper(&trace, QStringLiteral("b"), 1s));
        QCOMPARE(trace, QStringList({"a:start", "b:start"}));
        // b sleeps 1s, so 999ms wakes nothing and the next 1ms wakes b. a sleeps 3s, so it needs
        // 2s more.
        clock.advance(999ms);
        QCOMPARE(trace.size(), 2);
        clock.advance(1ms);
        QCOMPARE(trace.last(), QStringLiteral("b:woke"));
        clock.advance(2s);
        QCOMPARE(trace.last(), QStringLiteral("a:woke"));
        QCOMPARE(clock.elapsedMs(), 3000);
    }

    void periodicAndCancel()
    {
        VirtualClock clock;
        int ticks = 0;
        // A 60s period over 180s fires three times. After cancel() it does not fire again, and a
        // cancelled single shot never runs, even under runAll.
        TimerHandle handle = clock.periodic(60s, [&] { ++ticks; });
        clock.advance(180s);
        QCOMPARE(ticks, 3);
        handle.cancel();
        clock.advance(180s);
        QCOMPARE(ticks, 3);
        auto once = clock.singleShot(5s, [&] { ticks = -1; });
        once.cancel();
        clock.runAll();
        QCOMPARE(ticks, 3);
    }

    void virtualNowMoves()
    {
        const QDateTime start(QDate(2026, 3, 28), QTime(23, 59, 30));
        VirtualClock clock(start);
        clock.advance(60s);
        QCOMPARE(TimerService::instance().now(), start.addSecs(60));
    }

    void spawnRoutesEscapingErrors()
    {
        VirtualClock clock;
        QString seen;
        setLastResortHandler([&](std::exception_ptr e) { seen = errorText(e); });
        spawn(failing());
        QVERIFY(seen.isEmpty());
        clock.advance(1s);
        QCOMPARE(seen, QStringLiteral("boom"));
        // Clears the handler so later slots do not write into the local seen, which no longer
        // exists after this slot.
        setLastResortHandler({});
    }

    void qtTimersScale()
    {
        // A factor of 0.001 turns the 60s delay into about 60ms, well inside the 2s limit.
        QtTimerService scaled(0.001);
        QElapsedTimer elapsed;
        elapsed.start();
        bool fired = false;
        scaled.singleShot(60s, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
        QVERIFY(elapsed.elapsed() < 2000);
    }
};

QTEST_GUILESS_MAIN(TestTimerService)
#include "tst_timer_service.moc"
