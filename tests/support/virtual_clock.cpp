/*
 * Installs itself as the timer service, so time only moves when a test calls advance() or
 * runAll(). Timers sit in a map ordered by due time and then by a sequence number, so timers due
 * at the same moment fire in the order they were scheduled. A timer whose shared alive flag is
 * false is skipped when due and not counted as pending.
 */
#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <QEventLoop>

VirtualClock::VirtualClock(QDateTime start) : m_now(std::move(start))
{
    m_previous = TimerService::install(this);
}

VirtualClock::~VirtualClock()
{
    TimerService::install(m_previous);
}

void VirtualClock::schedule(qint64 due, Timer timer)
{
    m_timers.emplace(std::make_pair(due, m_sequence++), std::move(timer));
}

TimerHandle VirtualClock::singleShot(Millis delay, std::function<void()> callback)
{
    auto alive = std::make_shared<bool>(true);
    schedule(m_elapsed + std::max<qint64>(0, delay.count()), Timer{alive, std::move(callback), 0});
    return TimerHandle(alive);
}

TimerHandle VirtualClock::periodic(Millis interval, std::function<void()> callback)
{
    auto alive = std::make_shared<bool>(true);
    // A periodic interval of at least 1 ms keeps the timer from being rescheduled at the same
    // instant, which would loop forever inside advance().
    const qint64 step = std::max<qint64>(1, interval.count());
    schedule(m_elapsed + step, Timer{alive, std::move(callback), step});
    return TimerHandle(alive);
}

void VirtualClock::drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void VirtualClock::advance(Millis span)
{
    const qint64 target = m_elapsed + span.count();
    drainEvents();
    while (!m_timers.empty()) {
        auto it = m_timers.begin();
        const qint64 due = it->first.first;
        if (due > target)
            break;
        Timer timer = std::move(it->second);
        m_timers.erase(it);
        if (!*timer.alive)
            continue;
        // Time jumps to each timer's due moment before its callback runs. For example,
        // advance(100) from 0 with a timer due at 40 runs that timer at 40 and then ends at 100.
        m_now = m_now.addMSecs(due - m_elapsed);
        m_elapsed = due;
        if (timer.interval > 0)
            schedule(due + timer.interval, timer);
        else
            *timer.alive = false;
        timer.callback();
        drainEvents();
    }
    m_now = m_now.addMSecs(target - m_elapsed);
    m_elapsed = target;
    drainEvents();
}

void VirtualClock::runAll(Millis limit)
{
    const qint64 end = m_elapsed + limit.count();
    drainEvents();
    while (!m_timers.empty() && m_elapsed < end) {
        const qint64 due = m_timers.begin()->first.first;
        advance(Millis(std::min(due, end) - m_elapsed));
    }
}

int VirtualClock::pendingTimers() const
{
    int count = 0;
    for (const auto &entry : m_timers)
        count += *entry.second.alive ? 1 : 0;
    return count;
}
