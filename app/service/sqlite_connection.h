#pragma once

#include "model/map_fields.h"
#include "runtime/app_error.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A failure reported by SQLite: its message and (extended) result code.
class DatabaseError : public AppError {
public:
    DatabaseError(const QString &message, int resultCode);
    int resultCode() const { return m_code; }

private:
    int m_code;
};

// The current row of a running query, read in place (no map is built for it).
//
// Rows of one run often repeat a text in a column (the address, "vacant", a date): such a text
// is shared with an earlier row's instead of being decoded and allocated again.
class SqliteRow final : public MapFields::FieldSource {
public:
    SqliteRow(sqlite3_stmt *stmt, const QStringList &columns, qsizetype expectedRows = 0);
    std::optional<QVariant> field(const QString &key) const override;
    Found text(const QString &key, QString &out) const override;
    Found integer(const QString &key, qint64 &out) const override;
    QVariant value(int column) const;
    const QStringList &columns() const { return m_columns; }
    // How many rows the previous run of this statement gave: a size hint for result lists.
    qsizetype expectedRows() const { return m_expectedRows; }

private:
    // The last few distinct texts seen in one column. A column whose texts keep differing (an
    // id) stops looking: comparing would only add to the decoding.
    struct RecentTexts {
        static constexpr int size = 4;
        static constexpr int missesBeforeGivingUp = 8;
        std::string utf8[size];
        QString text[size];
        int used = 0;
        int next = 0;
        int missesInARow = 0;
    };
    int indexOf(const QString &key) const;
    // Where `key` is and whether its value has the SQLite type wanted.
    Found find(const QString &key, int wantedType, int &index) const;
    QString textAt(int column) const;

    sqlite3_stmt *m_stmt;
    const QStringList &m_columns;
    qsizetype m_expectedRows;
    // Readers ask for the columns in about the order the table has them: start looking there.
    mutable int m_nextColumn = 0;
    mutable std::vector<RecentTexts> m_recent;
};

// How an insert or update resolves a conflict with an existing row.
enum class Conflict { None, Replace, Ignore };

// One SQLite connection with a cache of prepared statements. Used only on the database
// worker thread. Every value reaches SQLite as a bound parameter; table and column names
// come from the program's own constants, never from input.
class SqliteConnection {
public:
    // Opens (creating when missing) the file read-write. Throws DatabaseError.
    explicit SqliteConnection(const QString &path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    const QString &path() const { return m_path; }

    // Runs one statement; rows, if any, are dropped.
    void execute(const QString &sql, const QVariantList &args = {});
    // Runs one statement and gives every row as a map of column name to value.
    QList<QVariantMap> select(const QString &sql, const QVariantList &args = {});
    // Runs one statement `count` times, bound to valuesOf(0) .. valuesOf(count - 1) (batches).
    void executeMany(const QString &sql, qsizetype count, const std::function<QVariantList(qsizetype)> &valuesOf);
    // Runs one statement and hands each row to `visit` while it is current.
    void forEachRow(const QString &sql, const QVariantList &args, const std::function<void(const SqliteRow &)> &visit);
    int changes() const;

    // The statement forms of the table operations.
    QList<QVariantMap> query(const QString &table, const QString &where = {}, const QVariantList &whereArgs = {},
                             const QString &orderBy = {}, int limit = -1, const QStringList &columns = {});
    // query() with each row handed to `visit` in place.
    void queryEach(const QString &table, const QString &where, const QVariantList &whereArgs, const QString &orderBy,
                   const std::function<void(const SqliteRow &)> &visit);
    void insert(const QString &table, const QStringList &columns, const QVariantList &values, Conflict conflict);
    // The INSERT text of insert(), for batches that run it once per row.
    static QString insertStatement(const QString &table, const QStringList &columns, Conflict conflict);
    void insert(const QString &table, const QVariantMap &values, const QStringList &keyOrder, Conflict conflict);
    int update(const QString &table, const QVariantMap &values, const QStringList &keyOrder, const QString &where,
               const QVariantList &whereArgs, Conflict conflict);
    int remove(const QString &table, const QString &where, const QVariantList &whereArgs);

    // Runs `work` between BEGIN (IMMEDIATE unless told) and COMMIT; any failure rolls back and
    // is rethrown, so nothing of a failed operation stays in the file.
    template<typename Work>
    auto transaction(Work &&work, const char *begin = "BEGIN IMMEDIATE") -> decltype(work())
    {
        execute(QString::fromLatin1(begin));
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                execute(QStringLiteral("COMMIT"));
            } else {
                auto result = work();
                execute(QStringLiteral("COMMIT"));
                return result;
            }
        } catch (...) {
            rollbackQuietly();
            throw;
        }
    }

private:
    class Statement;
    Statement &prepare(const QString &sql);
    void rollbackQuietly();
    [[noreturn]] void fail(const QString &context, int code) const;

    QString m_path;
    sqlite3 *m_db = nullptr;
    QHash<QString, std::shared_ptr<Statement>> m_statements;
};
