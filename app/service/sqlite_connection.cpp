/*
 * Wraps one sqlite3 handle. Each SQL text is prepared once and kept by its exact text. execute,
 * executeMany and forEachRow bind the arguments, step the statement to its end and reset it.
 * SqliteRow reads the columns of the statement's current row, so it is used from inside the
 * forEachRow callback, and select copies each row into a map. The table helpers build SQL with
 * quoted table and column names and pass it through execute or select. Any SQLite failure is
 * thrown as a DatabaseError carrying its result code.
 */
#include "service/sqlite_connection.h"

#include <QMetaType>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

DatabaseError::DatabaseError(const QString &message, int resultCode)
    : AppError(message), m_code(resultCode)
{
}

namespace {
// The leading space lets the clause sit right after INSERT or UPDATE, as in "INSERT OR REPLACE
// INTO".
const char *conflictClause(Conflict conflict)
{
    switch (conflict) {
    case Conflict::Replace:
        return " OR REPLACE";
    case Conflict::Ignore:
        return " OR IGNORE";
    case Conflict::None:
        break;
    }
    return "";
}

QString quoted(const QString &name)
{
    // Doubles inner quotes, so a"b becomes "a""b" and the name cannot end its own quoting.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
} // namespace

SqliteRow::SqliteRow(sqlite3_stmt *stmt, const QStringList &columns, qsizetype expectedRows)
    : m_stmt(stmt), m_columns(columns), m_expectedRows(expectedRows), m_recent(std::size_t(columns.size()))
{
}

int SqliteRow::indexOf(const QString &key) const
{
    const int count = int(m_columns.size());
    // The search starts just after the last column found and wraps round, so columns read in
    // select order are each found at the first comparison. With [id, name, year], once "name" is
    // found, the lookup for "year" hits at once.
    int i = m_nextColumn;
    for (int n = 0; n < count; ++n, ++i) {
        if (i == count)
            i = 0;
        const QString &column = m_columns.at(i);
        if (column.size() == key.size() && column == key) {
            m_nextColumn = i + 1 == count ? 0 : i + 1;
            return i;
        }
    }
    return -1;
}

QString SqliteRow::textAt(int column) const
{
    // Each column keeps a small ring of recent texts with their UTF-8 bytes, so a value repeated
    // across rows returns the same QString instead of being decoded again.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const auto size = std::size_t(sqlite3_column_bytes(m_stmt, column));
    if (size == 0)
        return QString::fromUtf8(bytes, 0); // allocates nothing
    RecentTexts &recent = m_recent[std::size_t(column)];
    // Once a column misses missesBeforeGivingUp times in a row, its texts are decoded directly for
    // the rest of this forEachRow run. Before that, any hit resets the count.
    if (recent.missesInARow >= RecentTexts::missesBeforeGivingUp)
        return QString::fromUtf8(bytes, qsizetype(size));
    for (int i = 0; i < recent.used; ++i) {
        const std::string &seen = recent.utf8[i];
        if (seen.size() == size && std::memcmp(seen.data(), bytes, size) == 0) {
            recent.missesInARow = 0;
            return recent.text[i];
        }
    }
    ++recent.missesInARow;
    // New texts fill the slots in turn. used grows up to the ring size and bounds the search
    // above.
    const int slot = recent.next;
    recent.next = (slot + 1) % RecentTexts::size;
    recent.used = std::max(recent.used, slot + 1);
    recent.utf8[slot].assign(bytes, size);
    recent.text[slot] = QString::fromUtf8(bytes, qsizetype(size));
    return recent.text[slot];
}

std::optional<QVariant> SqliteRow::field(const QString &key) const
{
    const int index = indexOf(key);
    if (index < 0)
        return std::nullopt;
    return value(index);
}

MapFields::FieldSource::Found SqliteRow::find(const QString &key, int wantedType, int &index) const
{
    index = indexOf(key);
    if (index < 0)
        return Found::Missing;
    const int type = sqlite3_column_type(m_stmt, index);
    if (type == SQLITE_NULL)
        return Found::Null;
    // No conversion is tried: an integer column asked for as text gives Other, and the callers
    // write out only on Value.
    return type == wantedType ? Found::Value : Found::Other;
}

MapFields::FieldSource::Found SqliteRow::text(const QString &key, QString &out) const
{
    int index;
    const Found found = find(key, SQLITE_TEXT, index);
    if (found == Found::Value)
        out = textAt(index);
    return found;
}

MapFields::FieldSource::Found SqliteRow::integer(const QString &key, qint64 &out) const
{
    int index;
    const Found found = find(key, SQLITE_INTEGER, index);
    if (found == Found::Value)
        out = sqlite3_column_int64(m_stmt, index);
    return found;
}

QVariant SqliteRow::value(int column) const
{
    // Goes by the stored type of this row's value. NULL and unknown types give an invalid
    // QVariant.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT:
        return QVariant(textAt(column));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, column)));
    }
    default:
        return QVariant();
    }
}

// A prepared statement kept for reuse; reset after every run so a failure never leaves it busy.
class SqliteConnection::Statement {
public:
    Statement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt)
    {
        const int count = sqlite3_column_count(stmt);
        for (int i = 0; i < count; ++i)
            m_columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }

    sqlite3_stmt *handle() const { return m_stmt; }
    const QStringList &columns() const { return m_columns; }
    // Rows given by the last complete run.
    qsizetype lastRowCount = 0;

    void bind(const QVariantList &args)
    {
        // Reset and cleared first, so a statement left stepping or holding values from an earlier
        // run starts clean. Clearing m_texts only here keeps the last run's texts alive until that
        // run is over.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_texts.clear();
        m_texts.reserve(std::size_t(args.size()));
        const int expected = sqlite3_bind_parameter_count(m_stmt);
        // A count mismatch throws before anything is bound, with SQLITE_RANGE as the code.
        if (expected != args.size())
            throw DatabaseError(QStringLiteral("%1 values bound to a statement with %2 parameters").arg(args.size()).arg(expected),
                                SQLITE_RANGE);
        for (int i = 0; i < args.size(); ++i)
            bindOne(i + 1, args.at(i));
    }

private:
    void bindOne(int index, const QVariant &value)
    {
        int rc = SQLITE_OK;
        if (!value.isValid() || value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
                // bool and every integer type go in as 64-bit integers, so true is stored as 1.
                rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the data, since bytes ends with this block.
                rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QString: {
                // Kept until the next bind, so SQLite need not copy the text (batches bind a lot of it).
                m_texts.push_back(value.toString().toUtf8());
                const QByteArray &utf8 = m_texts.back();
                rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
            default:
                // Any other type, such as a date, is refused rather than converted.
                throw TypeError(QStringLiteral("A value of type %1 cannot be stored").arg(QLatin1String(value.metaType().name())));
            }
        }
        if (rc != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc);
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    QStringList m_columns;
    std::vector<QByteArray> m_texts;
};

SqliteConnection::SqliteConnection(const QString &path) : m_path(path)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The handle can be set even when opening fails. Its message is more precise than the bare
        // code, and it still has to be closed.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DatabaseError(QStringLiteral("%1 (code %2) opening %3").arg(message).arg(rc).arg(path), rc);
    }
    // With extended codes on, DatabaseError gets codes such as SQLITE_CONSTRAINT_UNIQUE rather
    // than plain SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteConnection::~SqliteConnection()
{
    // Statements are finalized before the close; otherwise sqlite3_close_v2 would only mark the
    // handle to close once they are.
    m_statements.clear();
    sqlite3_close_v2(m_db);
}

void SqliteConnection::fail(const QString &context, int code) const
{
    throw DatabaseError(QStringLiteral("%1 (code %2) in: %3").arg(QString::fromUtf8(sqlite3_errmsg(m_db))).arg(code).arg(context), code);
}

SqliteConnection::Statement &SqliteConnection::prepare(const QString &sql)
{
    // A cache hit needs the exact text: the same query with different spacing is prepared a second
    // time.
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return **it;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // fail always throws, so a failed prepare is never cached.
    if (rc != SQLITE_OK)
        fail(sql, rc);
    auto statement = std::make_shared<Statement>(m_db, stmt);
    m_statements.insert(sql, statement);
    return *statement;
}

void SqliteConnection::execute(const QString &sql, const QVariantList &args)
{
    Statement &statement = prepare(sql);
    statement.bind(args);
    int rc;
    while ((rc = sqlite3_step(statement.handle())) == SQLITE_ROW) {
    }
    // Reset before the result is checked, so a failed step does not leave the statement busy.
    sqlite3_reset(statement.handle());
    if (rc != SQLITE_DONE)
        fail(sql, rc);
}

void SqliteConnection::executeMany(const QString &sql, qsizetype count, const std::function<QVariantList(qsizetype)> &valuesOf)
{
    Statement &statement = prepare(sql); // looked up once, not once a row
    // Each call of valuesOf gives the values for one row. A failure at row i throws, and the rows
    // before it have already run.
    for (qsizetype i = 0; i < count; ++i) {
        statement.bind(valuesOf(i));
        int rc; // the bound texts live in the statement until its next bind
        while ((rc = sqlite3_step(statement.handle())) == SQLITE_ROW) {
        }
        sqlite3_reset(statement.handle());
        if (rc != SQLITE_DONE)
            fail(sql, rc);
    }
}

void SqliteConnection::forEachRow(const QString &sql, const QVariantList &args,
                                  const std::function<void(const SqliteRow &)> &visit)
{
    Statement &statement = prepare(sql);
    statement.bind(args);
    // One SqliteRow serves every step, reading whatever row the statement is on now. The row count
    // of the previous complete run is passed along.
    const SqliteRow row(statement.handle(), statement.columns(), statement.lastRowCount);
    int rc;
    qsizetype rows = 0;
    try {
        while ((rc = sqlite3_step(statement.handle())) == SQLITE_ROW) {
            visit(row);
            ++rows;
        }
    } catch (...) {
        sqlite3_reset(statement.handle());
        throw;
    }
    sqlite3_reset(statement.handle());
    if (rc != SQLITE_DONE)
        fail(sql, rc);
    statement.lastRowCount = rows;
}

QList<QVariantMap> SqliteConnection::select(const QString &sql, const QVariantList &args)
{
    QList<QVariantMap> rows;
    forEachRow(sql, args, [&rows](const SqliteRow &row) {
        const QStringList &columns = row.columns();
        QVariantMap map;
        // The map is keyed by column name, so of two result columns with the same name only the
        // later one survives.
        for (int i = 0; i < columns.size(); ++i)
            map.insert(columns.at(i), row.value(i));
        rows << map;
    });
    return rows;
}

int SqliteConnection::changes() const
{
    return sqlite3_changes(m_db);
}

void SqliteConnection::rollbackQuietly()
{
    // SQLite may already have rolled back on its own (a full disk, for one).
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::queryEach(const QString &table, const QString &where, const QVariantList &whereArgs,
                                 const QString &orderBy, const std::function<void(const SqliteRow &)> &visit)
{
    QString sql = QStringLiteral("SELECT * FROM ") + quoted(table);
    // where and orderBy are inserted as SQL exactly as given; only their ? placeholders are bound,
    // from whereArgs.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    forEachRow(sql, whereArgs, visit);
}

QList<QVariantMap> SqliteConnection::query(const QString &table, const QString &where, const QVariantList &whereArgs,
                                           const QString &orderBy, int limit, const QStringList &columns)
{
    QString sql = QStringLiteral("SELECT ");
    if (columns.isEmpty()) {
        sql += QLatin1Char('*');
    } else {
        QStringList names;
        for (const QString &column : columns)
            names << quoted(column);
        sql += names.join(QStringLiteral(", "));
    }
    sql += QStringLiteral(" FROM ") + quoted(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    // A negative limit means no LIMIT clause.
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    return select(sql, whereArgs);
}

QString SqliteConnection::insertStatement(const QString &table, const QStringList &columns, Conflict conflict)
{
    QStringList names;
    for (const QString &column : columns)
        names << quoted(column);
    QStringList marks(columns.size(), QStringLiteral("?"));
    // ("guest", [a, b], Replace) gives INSERT OR REPLACE INTO "guest" ("a", "b") VALUES (?, ?).
    return QStringLiteral("INSERT%1 INTO %2 (%3) VALUES (%4)")
        .arg(QLatin1String(conflictClause(conflict)), quoted(table), names.join(QStringLiteral(", ")),
             marks.join(QStringLiteral(", ")));
}

void SqliteConnection::insert(const QString &table, const QStringList &columns, const QVariantList &values, Conflict conflict)
{
    execute(insertStatement(table, columns, conflict), values);
}

void SqliteConnection::insert(const QString &table, const QVariantMap &values, const QStringList &keyOrder, Conflict conflict)
{
    QStringList columns;
    QVariantList bound;
    // keyOrder sets both which keys go in and their order: keys of values that are not listed are
    // left out. A steady order also gives the same SQL text, so the cached statement is reused.
    for (const QString &key : keyOrder) {
        if (values.contains(key)) {
            columns << key;
            bound << values.value(key);
        }
    }
    insert(table, columns, bound, conflict);
}

int SqliteConnection::update(const QString &table, const QVariantMap &values, const QStringList &keyOrder,
                             const QString &where, const QVariantList &whereArgs, Conflict conflict)
{
    QStringList sets;
    QVariantList bound;
    for (const QString &key : keyOrder) {
        if (values.contains(key)) {
            sets << quoted(key) + QStringLiteral(" = ?");
            bound << values.value(key);
        }
    }
    QString sql = QStringLiteral("UPDATE%1 %2 SET %3")
                      .arg(QLatin1String(conflictClause(conflict)), quoted(table), sets.join(QStringLiteral(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The SET values are bound first, then whereArgs, matching the order of the placeholders in
    // the text.
    execute(sql, bound + whereArgs);
    return changes();
}

int SqliteConnection::remove(const QString &table, const QString &where, const QVariantList &whereArgs)
{
    QString sql = QStringLiteral("DELETE FROM ") + quoted(table);
    // With no where, every row is deleted; the count comes from changes().
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    execute(sql, whereArgs);
    return changes();
}
