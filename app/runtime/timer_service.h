#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

// Every wait of the link, the queue, the watcher and the screens goes through the one
// TimerService, so tests can swap in a virtual clock and the end-to-end runs can scale time.
//
// Production: QtTimerService (Qt timers, optionally scaled by CORVANE_TIME_SCALE).
// Unit tests: VirtualClock (tests/support), which advances instantly and in order.

using Millis = std::chrono::milliseconds;

// Cancels its timer when cancel() is called or when the last copy goes away is NOT implied:
// a timer lives until it fires or is cancelled explicitly.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> alive) : m_alive(std::move(alive)) {}
    void cancel() { if (m_alive) *m_alive = false; m_alive.reset(); }
    bool isActive() const { return m_alive && *m_alive; }

private:
    std::shared_ptr<bool> m_alive;
};

class TimerService {
public:
    virtual ~TimerService() = default;

    // Local wall-clock time as the program sees it.
    virtual QDateTime now() const = 0;
    // Runs `callback` once after `delay`, unless cancelled first.
    virtual TimerHandle singleShot(Millis delay, std::function<void()> callback) = 0;
    // Runs `callback` every `interval` until cancelled.
    virtual TimerHandle periodic(Millis interval, std::function<void()> callback) = 0;

    // co_await TimerService::instance().sleep(3s);
    struct SleepAwaiter {
        TimerService *service;
        Millis delay;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            service->singleShot(delay, [handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };
    SleepAwaiter sleep(Millis delay) { return SleepAwaiter{this, delay}; }

    // The process-wide service. Defaults to a QtTimerService.
    static TimerService &instance();
    // Installs another service (tests); returns the previous one. Ownership stays with the caller.
    static TimerService *install(TimerService *service);
};

// Qt timers. `scale` multiplies every delay (0.01 turns 3 s into 30 ms). The timers belong to
// the service: destroying it stops every timer it started.
class QtTimerService final : public TimerService {
public:
    explicit QtTimerService(double scale = scaleFromEnvironment());
    QDateTime now() const override;
    TimerHandle singleShot(Millis delay, std::function<void()> callback) override;
    TimerHandle periodic(Millis interval, std::function<void()> callback) override;

    double scale() const { return m_scale; }
    static double scaleFromEnvironment();

private:
    int scaled(Millis delay) const;
    double m_scale;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
