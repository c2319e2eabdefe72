#pragma once

#include "service/sqlite_connection.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QObject;
class QThread;

// The one thread that talks to SQLite, with the one shared connection. Jobs run one at a time
// in the order they were issued; the awaiting coroutine resumes on the main event loop.
//
// The connection is opened by the first job that needs it and kept for the whole run. It is
// tied to the database path computed when the job was issued: a job for another path (the
// data folder changed, as in tests) closes it and opens the new one.
class DatabaseWorker {
public:
    static DatabaseWorker &instance();
    ~DatabaseWorker();

    // <data folder>/<company>/<product>/databases/guest_database_info.db
    static QString databasePath();

    // Runs `job` on the worker with the database open. A failure is logged and rethrown to the
    // awaiting caller; the worker goes on with the next job.
    template<typename R>
    QCoro::Task<R> run(QString operation, std::function<R(SqliteConnection &)> job);

    // Closes the connection (if open) and deletes the file with its companions. Never throws:
    // a failure is logged at debug level.
    QCoro::Task<> closeAndDelete();

private:
    DatabaseWorker();
    struct Awaiter {
        DatabaseWorker *worker;
        std::function<void()> work;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { worker->post(std::move(work), handle); }
        void await_resume() const noexcept {}
    };
    struct Report {
        bool opened = false;
        QString path;
        std::exception_ptr error;
    };

    void post(std::function<void()> work, std::coroutine_handle<> resume);
    // Worker thread only.
    SqliteConnection &connection(const QString &path, bool &opened);
    // Main thread: the log lines of a finished job.
    static void report(const QString &operation, const Report &outcome);
    static void shutdown();

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    std::unique_ptr<SqliteConnection> m_connection;
};

template<typename R>
QCoro::Task<R> DatabaseWorker::run(QString operation, std::function<R(SqliteConnection &)> job)
{
    using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;
    struct Outcome : Report {
        std::optional<Stored> value;
    };
    auto outcome = std::make_shared<Outcome>();
    const QString path = databasePath();
    // A named awaiter: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<void()> work = [this, outcome, path, job = std::move(job)] {
        try {
            SqliteConnection &db = connection(path, outcome->opened);
            outcome->path = db.path();
            if constexpr (std::is_void_v<R>) {
                job(db);
                outcome->value.emplace(true);
            } else {
                outcome->value.emplace(job(db));
            }
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    Awaiter awaiter{this, std::move(work)};
    co_await awaiter;
    report(operation, *outcome);
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<R>)
        co_return std::move(*outcome->value);
}
