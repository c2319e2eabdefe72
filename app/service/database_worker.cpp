/*
 * Runs all database work on one dedicated thread that owns the single SQLite connection, and
 * resumes awaiting coroutines on the application's thread. A singleton creates the thread and a
 * context object living on it. post queues work to that context and, once the work returns, queues
 * the coroutine's resumption to the application object. connection opens the file on first use,
 * prepares its schema, and reopens it when the path changes. shutdown closes the connection on the
 * worker thread before joining it.
 */
#include "service/database_worker.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/service_locator.h"
#include "runtime/spawn.h"
#include "service/app_paths.h"
#include "service/database_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>

#include <cstdio>

namespace {
// report and closeAndDelete log only when a LogSink is registered with the locator.
bool haveLogSink()
{
    return ServiceLocator::instance().isRegistered<LogSink>();
}
} // namespace

DatabaseWorker &DatabaseWorker::instance()
{
    static DatabaseWorker worker;
    return worker;
}

DatabaseWorker::DatabaseWorker()
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("database"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    // The context object is deleted on the worker thread once it finishes.
    QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
    // Stop the thread while the application object still exists.
    qAddPostRoutine(&DatabaseWorker::shutdown);
}

DatabaseWorker::~DatabaseWorker()
{
    shutdown();
}

// Runs both as a post routine and from the destructor; after the first run the null thread makes
// any later call return at once.
void DatabaseWorker::shutdown()
{
    DatabaseWorker &self = instance();
    if (!self.m_thread)
        return;
    if (self.m_thread->isRunning()) {
        // Destroys the connection on the thread that used it and blocks until that is done, which
        // is why the thread must still be running here.
        QMetaObject::invokeMethod(self.m_context, [&self] { self.m_connection.reset(); }, Qt::BlockingQueuedConnection);
        self.m_thread->quit();
        self.m_thread->wait();
    }
    // Covers a thread that was never running or had already stopped.
    self.m_connection.reset();
    delete self.m_thread;
    self.m_thread = nullptr;
}

QString DatabaseWorker::databasePath()
{
    return AppPaths::appDataFolder() + QStringLiteral("/databases/") + DatabaseSchema::fileName;
}

void DatabaseWorker::post(std::function<void()> work, std::coroutine_handle<> resume)
{
    QObject *loop = QCoreApplication::instance();
    if (!m_thread || !loop) {
        // No event loop to come back to (shutting down): run in place so the caller still finishes.
        work();
        resume.resume();
        return;
    }
    QMetaObject::invokeMethod(
        m_context,
        [work = std::move(work), resume, loop] {
            work();
            // Resumes through the application object, so the coroutine continues on the
            // application's thread rather than on the database thread.
            QMetaObject::invokeMethod(loop, [resume] { resume.resume(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

SqliteConnection &DatabaseWorker::connection(const QString &path, bool &opened)
{
    // Reused only while the path is unchanged; a different path closes the old connection first.
    if (m_connection && m_connection->path() == path)
        return *m_connection;
    m_connection.reset();

    if (!QFileInfo::exists(path)) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw DatabaseError(QStringLiteral("Cannot create the databases folder %1").arg(folder), SQLITE_CANTOPEN);
    }
    auto fresh = std::make_unique<SqliteConnection>(path);
    try {
        DatabaseSchema::prepare(*fresh);
    } catch (...) {
        std::fprintf(stdout, "error %s during open, closing...\n", qPrintable(errorText(std::current_exception())));
        std::fflush(stdout);
        throw; // `fresh` closes the file on the way out
    }
    m_connection = std::move(fresh);
    // `opened` is set only on a fresh open, so report logs the open just once.
    opened = true;
    return *m_connection;
}

void DatabaseWorker::report(const QString &operation, const Report &outcome)
{
    if (!haveLogSink())
        return;
    if (outcome.opened)
        Logger::debug(QStringLiteral("Local database opened: %1").arg(outcome.path));
    if (outcome.error)
        Logger::error(QStringLiteral("Local database %1 failed: %2").arg(operation, errorText(outcome.error)));
}

QCoro::Task<> DatabaseWorker::closeAndDelete()
{
    auto failure = std::make_shared<QString>();
    const QString path = databasePath();
    std::function<void()> work = [this, failure, path] {
        try {
            m_connection.reset();
            // The main file plus its WAL, shared-memory and rollback-journal side files.
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
                if (QFile::exists(path + suffix))
                    QFile::remove(path + suffix); // one that cannot go is skipped
            }
        } catch (...) {
            *failure = errorText(std::current_exception());
        }
    };
    Awaiter awaiter{this, std::move(work)};
    // The work runs on the database thread; `failure` is shared, so the text it records is still
    // readable after the await.
    co_await awaiter;
    if (!failure->isEmpty() && haveLogSink())
        Logger::debug(QStringLiteral("Error deleting database file: ") + *failure);
}
