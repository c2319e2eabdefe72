#pragma once

#include "runtime/timer_service.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <utility>

// A TimerService whose time moves only when a test advances it. Timers fire in due order,
// and the event loop is drained between firings so coroutine continuations and queued
// signals run as they would in real time.
class VirtualClock final : public TimerService {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    ~VirtualClock() override;

    QDateTime now() const override { return m_now; }
    TimerHandle singleShot(Millis delay, std::function<void()> callback) override;
    TimerHandle periodic(Millis interval, std::function<void()> callback) override;

    // Moves time forward by `span`, firing every timer that falls due on the way.
    void advance(Millis span);
    // Fires timers until none is left or `limit` of virtual time has passed.
    void runAll(Millis limit = Millis(24LL * 3600 * 1000));
    // Runs pending events on the real loop without moving virtual time.
    static void drainEvents();

    int pendingTimers() const;
    qint64 elapsedMs() const { return m_elapsed; }
    void setNow(const QDateTime &now) { m_now = now; }

private:
    struct Timer {
        std::shared_ptr<bool> alive;
        std::function<void()> callback;
        qint64 interval = 0; // 0 for single-shot
    };
    void schedule(qint64 due, Timer timer);

    QDateTime m_now;
    qint64 m_elapsed = 0;
    quint64 m_sequence = 0;
    std::map<std::pair<qint64, quint64>, Timer> m_timers;
    TimerService *m_previous = nullptr;
};
