#pragma once

#include <QtGlobal>

#include <coroutine>
#include <deque>

// A lock for coroutines on the one event loop: lock() is awaited, the guard it gives unlocks
// when it goes. Waiters get the lock in the order they asked; each resumes from the event
// loop, never inside the unlocking coroutine.
class AsyncMutex {
public:
    class Guard {
    public:
        Guard() = default;
        explicit Guard(AsyncMutex *mutex) : m_mutex(mutex) {}
        Guard(Guard &&other) noexcept : m_mutex(other.m_mutex) { other.m_mutex = nullptr; }
        Guard &operator=(Guard &&other) noexcept;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard() { unlock(); }
        void unlock();

    private:
        AsyncMutex *m_mutex = nullptr;
    };

    struct LockAwaiter {
        AsyncMutex *mutex;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle);
        Guard await_resume() const noexcept { return Guard(mutex); }
    };

    LockAwaiter lock() { return LockAwaiter{this}; }
    bool isLocked() const { return m_locked; }
    int waiting() const { return int(m_waiters.size()); }
    // How many times the lock has been handed out: a holder that sees this one above what it
    // saw at its last turn knows nobody else held the lock in between.
    quint64 grants() const { return m_grants; }

private:
    void release();

    bool m_locked = false;
    quint64 m_grants = 0;
    std::deque<std::coroutine_handle<>> m_waiters;
};
