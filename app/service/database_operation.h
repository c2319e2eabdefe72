#pragma once

#include "service/database_worker.h"

#include <QStringList>
#include <QVariantList>

// Shared plumbing of the DatabaseHelper operations.
namespace DatabaseOperation {

// Runs `work` on the database thread inside one "BEGIN IMMEDIATE" ... "COMMIT" transaction.
template<typename R>
QCoro::Task<R> inTransaction(const QString &operation, std::function<R(SqliteConnection &)> work)
{
    return DatabaseWorker::instance().run<R>(operation, [work = std::move(work)](SqliteConnection &db) -> R {
        return db.transaction([&]() -> R { return work(db); });
    });
}

// A WHERE clause built from the filters that apply, " AND "-joined, with their bound values.
struct Filter {
    QStringList clauses;
    QVariantList args;

    Filter &add(const QString &clause, const QVariant &value)
    {
        clauses << clause;
        args << value;
        return *this;
    }
    // The address filter of the list reads: none for the empty address.
    Filter &addAddress(const QString &ipAddress)
    {
        if (!ipAddress.isEmpty())
            add(QStringLiteral("ipAddress = ?"), ipAddress);
        return *this;
    }
    QString where() const { return clauses.join(QStringLiteral(" AND ")); }
};

// The rows of `table` that pass `filter`, each read in place through the record's reader; a row
// that does not fit throws TypeError.
template<typename Record>
QList<Record> readRecords(SqliteConnection &db, const QString &table, const Filter &filter, const QString &orderBy,
                          Record (*reader)(const MapFields::FieldSource &))
{
    QList<Record> records;
    db.queryEach(table, filter.where(), filter.args, orderBy, [&](const SqliteRow &row) {
        if (records.isEmpty())
            records.reserve(row.expectedRows()); // growing a large list step by step costs more than the reads
        records << reader(row);
    });
    // A hint far above what came back would keep memory for the list's whole life.
    if (records.capacity() > 2 * records.size() + 16)
        records.squeeze();
    return records;
}

} // namespace DatabaseOperation
