/*
 * Implements the coroutine lock. An awaiter takes a free lock at once in await_ready; otherwise it
 * queues its handle. A guard's unlock hands the lock straight to the oldest waiter and resumes it
 * later from the event loop. m_grants counts every hand-out.
 */
#include "runtime/async_mutex.h"

#include <QCoreApplication>
#include <QTimer>

AsyncMutex::Guard &AsyncMutex::Guard::operator=(Guard &&other) noexcept
{
    if (this != &other) {
        // Any lock this guard already holds is released before it takes over the other guard's
        // lock.
        unlock();
        m_mutex = other.m_mutex;
        other.m_mutex = nullptr;
    }
    return *this;
}

void AsyncMutex::Guard::unlock()
{
    if (m_mutex)
        m_mutex->release();
    m_mutex = nullptr;
}

bool AsyncMutex::LockAwaiter::await_ready() const noexcept
{
    // Taking the lock here means a free lock never suspends the coroutine; m_grants rises for
    // immediate and queued grants alike.
    if (mutex->m_locked)
        return false;
    mutex->m_locked = true;
    ++mutex->m_grants;
    return true;
}

void AsyncMutex::LockAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    mutex->m_waiters.push_back(handle);
}

void AsyncMutex::release()
{
    if (m_waiters.empty()) {
        m_locked = false;
        return;
    }
    // The lock passes straight to the next waiter, so nobody can slip in between.
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    ++m_grants;
    // m_locked stays true across the handover, so a lock() call made before the resumption queues
    // behind this waiter.
    QTimer::singleShot(0, QCoreApplication::instance(), [next] { next.resume(); });
}
