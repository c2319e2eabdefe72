#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

// The last-resort handler: receives every error that escapes work started with spawn()
// (and the start-up's guarded zone). Installed once at start-up; the default logs.
using LastResortHandler = std::function<void(std::exception_ptr)>;
void setLastResortHandler(LastResortHandler handler);
void reportUncaught(std::exception_ptr error);

// The text of an exception_ptr ("unknown error" for a non-std exception).
QString errorText(std::exception_ptr error);

namespace detail {
QCoro::Task<> guarded(QCoro::Task<> task);
template<typename T>
QCoro::Task<> guardedValue(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}
} // namespace detail

// Starts a task without awaiting it. A task that fails hands its error to the last-resort
// handler instead of dropping it silently.
inline void spawn(QCoro::Task<> task)
{
    detail::guarded(std::move(task));
}
template<typename T>
void spawn(QCoro::Task<T> task)
{
    detail::guardedValue(std::move(task));
}
