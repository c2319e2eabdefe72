#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <coroutine>
#include <functional>

// Runs `work` on a pool thread; the awaiting coroutine goes on from the event loop afterwards.
// For CPU work on values the loop does not touch meanwhile (say sorting thousands of
// documents), so the loop keeps turning:
//
//     OnPoolThread sorting{[&] { ... }};
//     co_await sorting;
struct OnPoolThread {
    std::function<void()> work;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QCoreApplication *loop = QCoreApplication::instance();
        QThreadPool::globalInstance()->start([work = std::move(work), handle, loop] {
            work();
            QMetaObject::invokeMethod(loop, [handle] { handle.resume(); }, Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}
};
