#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class QObject;
class QThread;

// A thread of its own for a cloud store's SQLite file, so large reads and writes of documents
// never hold the event loop. Jobs run one at a time in the order posted; the awaiting
// coroutine resumes on the thread that posted (the event loop). The destructor lets the jobs
// already posted finish before the thread stops.
class CloudWorker {
public:
    explicit CloudWorker(const QString &name);
    ~CloudWorker();
    CloudWorker(const CloudWorker &) = delete;
    CloudWorker &operator=(const CloudWorker &) = delete;

    template<typename R>
    QCoro::Task<R> run(std::function<R()> job);

    // Runs `job` on the worker and waits for it (for set-up and tear-down, not for the loop).
    void runBlocking(const std::function<void()> &job);
    // Queues `job` behind the jobs already posted, without waiting for it.
    void postDetached(std::function<void()> job);

private:
    struct Awaiter {
        CloudWorker *worker;
        std::function<void()> work;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { worker->post(std::move(work), handle); }
        void await_resume() const noexcept {}
    };
    void post(std::function<void()> work, std::coroutine_handle<> resume);

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
};

template<typename R>
QCoro::Task<R> CloudWorker::run(std::function<R()> job)
{
    using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;
    auto value = std::make_shared<std::optional<Stored>>();
    auto error = std::make_shared<std::exception_ptr>();
    std::function<void()> work = [value, error, job = std::move(job)] {
        try {
            if constexpr (std::is_void_v<R>) {
                job();
                value->emplace(true);
            } else {
                value->emplace(job());
            }
        } catch (...) {
            *error = std::current_exception();
        }
    };
    // A named awaiter: GCC 12 mishandles lambda temporaries inside a co_await expression.
    Awaiter awaiter{this, std::move(work)};
    co_await awaiter;
    if (*error)
        std::rethrow_exception(*error);
    if constexpr (!std::is_void_v<R>)
        co_return std::move(**value);
}
