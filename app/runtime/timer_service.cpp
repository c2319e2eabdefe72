/*
 * Returns the process-wide timer service: an installed one if present, otherwise a lazily built
 * QtTimerService. It also implements Qt timers whose delays are multiplied by a scale. Each timer
 * shares a bool with its TimerHandle; cancel clears it, and the timer checks it before running the
 * callback.
 */
#include "runtime/timer_service.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
TimerService *g_installed = nullptr;
}

TimerService &TimerService::instance()
{
    if (g_installed)
        return *g_installed;
    static QtTimerService defaultService;
    return defaultService;
}

TimerService *TimerService::install(TimerService *service)
{
    TimerService *previous = g_installed;
    g_installed = service;
    return previous;
}

// A zero or negative scale falls back to 1.0, so delays are never collapsed to nothing or negated.
QtTimerService::QtTimerService(double scale) : m_scale(scale > 0 ? scale : 1.0) {}

double QtTimerService::scaleFromEnvironment()
{
    bool ok = false;
    const double value = qEnvironmentVariable("CORVANE_TIME_SCALE").toDouble(&ok);
    // An unset or unparseable variable leaves ok false, which gives 1.0.
    return ok && value > 0 ? value : 1.0;
}

QDateTime QtTimerService::now() const
{
    return QDateTime::currentDateTime();
}

int QtTimerService::scaled(Millis delay) const
{
    // Rounds up: 3000 ms at scale 0.01 gives 30, and 1 ms gives ceil(0.01) = 1. The clamp keeps
    // huge delays within int.
    const double ms = std::ceil(double(delay.count()) * m_scale);
    return int(std::clamp(ms, 0.0, double(std::numeric_limits<int>::max())));
}

TimerHandle QtTimerService::singleShot(Millis delay, std::function<void()> callback)
{
    auto alive = std::make_shared<bool>(true);
    // Because the timer's context is m_context, destroying the service drops any pending shots.
    QTimer::singleShot(scaled(delay), m_context.get(), [alive, callback = std::move(callback)] {
        if (!*alive)
            return;
        *alive = false;
        callback();
    });
    return TimerHandle(alive);
}

TimerHandle QtTimerService::periodic(Millis interval, std::function<void()> callback)
{
    auto alive = std::make_shared<bool>(true);
    auto *timer = new QTimer(m_context.get());
    // The interval is at least 1 ms, so a tiny scale cannot produce a 0 ms timer that fires on
    // every loop turn.
    timer->setInterval(std::max(1, scaled(interval)));
    QObject::connect(timer, &QTimer::timeout, timer, [alive, timer, callback = std::move(callback)] {
        if (!*alive) {
            // A cancelled periodic timer is deleted only at its first tick after the cancel.
            timer->deleteLater();
            return;
        }
        callback();
    });
    timer->start();
    return TimerHandle(alive);
}
