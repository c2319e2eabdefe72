/*
 * Wraps one SQLite connection. The constructor opens or creates the file with WAL journalling and
 * full sync. Statement borrows a prepared statement that the connection caches by its SQL text,
 * then binds values, steps through rows and reads columns. Its destructor resets a cached
 * statement for the next user, or finalises one that was prepared for it alone. Every SQLite
 * failure becomes a CloudError Internal carrying SQLite's message.
 */
#include "cloud/sqlite_file.h"

#include "cloud/cloud_types.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

SqliteFile::SqliteFile(const QString &path) : m_path(path)
{
    // The in-memory database has no folder; any other path gets its parent folders created first.
    if (path != QLatin1String(":memory:"))
        QDir().mkpath(QFileInfo(path).absolutePath());
    // NOMUTEX turns off SQLite's per-connection mutex, so the connection must be used from one
    // thread at a time.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that carries the error message; it is read, then
        // closed, before throwing.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw CloudError(CloudError::Code::Internal, QStringLiteral("Cannot open %1: %2").arg(path, message));
    }
    // A lock held by another connection is waited on for up to 5000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
}

SqliteFile::~SqliteFile()
{
    for (const Kept &kept : std::as_const(m_kept))
        sqlite3_finalize(kept.stmt);
    sqlite3_close(m_db);
}

void SqliteFile::fail(const QString &what) const
{
    throw CloudError(CloudError::Code::Internal,
                     QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

void SqliteFile::exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw CloudError(CloudError::Code::Internal, message);
    }
}

qint64 SqliteFile::changes() const
{
    return sqlite3_changes(m_db);
}

SqliteFile::Statement::Statement(SqliteFile &file, const char *sql) : m_file(file)
{
    // The key wraps the caller's text without copying it; the hash compares keys by content.
    const auto kept = file.m_kept.find(QByteArray::fromRawData(sql, qsizetype(qstrlen(sql))));
    // A cached statement already handed out is not shared: a nested second user prepares a fresh
    // one, which is not cached and is finalised when it ends.
    if (kept != file.m_kept.end() && !kept->inUse) {
        kept->inUse = true;
        m_stmt = kept->stmt;
        m_kept = true;
        return;
    }
    if (sqlite3_prepare_v3(file.m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
        file.fail(QStringLiteral("prepare"));
    // Only the first statement prepared for a given SQL text enters the cache, marked as in use at
    // once.
    if (kept == file.m_kept.end()) {
        file.m_kept.insert(QByteArray(sql), Kept{m_stmt, true});
        m_kept = true;
    }
}

SqliteFile::Statement::~Statement()
{
    if (!m_kept) {
        sqlite3_finalize(m_stmt);
        return;
    }
    // Reset and unbound so the next borrower starts with no pending row and no old values.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    // The cache entry is found by its handle, with a linear scan.
    for (Kept &kept : m_file.m_kept)
        if (kept.stmt == m_stmt) {
            kept.inUse = false;
            break;
        }
}

SqliteFile::Statement &SqliteFile::Statement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this method
    // returns.
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        m_file.fail(QStringLiteral("bind"));
    return *this;
}

SqliteFile::Statement &SqliteFile::Statement::bind(int index, qint64 number)
{
    if (sqlite3_bind_int64(m_stmt, index, number) != SQLITE_OK)
        m_file.fail(QStringLiteral("bind"));
    return *this;
}

bool SqliteFile::Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any result other than a row or done throws, such as busy after the time-out or a constraint
    // failure.
    m_file.fail(QStringLiteral("step"));
}

QString SqliteFile::Statement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The length comes from the column, so text with embedded zero bytes is kept whole; a NULL
    // column gives an empty string.
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

qint64 SqliteFile::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

void SqliteFile::Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}
