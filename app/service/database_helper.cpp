#include "service/database_helper.h"

#include "service/database_operation.h"

QString DatabaseHelper::databasePath()
{
    return DatabaseWorker::databasePath();
}

QCoro::Task<QString> DatabaseHelper::database()
{
    return initDatabase();
}

QCoro::Task<QString> DatabaseHelper::initDatabase()
{
    // The worker keeps the one open connection; opening twice is impossible because every
    // job, the first open included, runs on its single thread in order.
    return DatabaseWorker::instance().run<QString>(QStringLiteral("open"), [](SqliteConnection &db) { return db.path(); });
}

QCoro::Task<> DatabaseHelper::deleteDatabaseFile()
{
    return DatabaseWorker::instance().closeAndDelete();
}

QCoro::Task<> DatabaseHelper::deleteServerRows(QString ipAddress, QStringList settledDeletions)
{
    return DatabaseOperation::inTransaction<void>(QStringLiteral("deleteServerRows"), [ipAddress, settledDeletions](SqliteConnection &db) {
        // An acknowledged record has no address left, so it stays with the history.
        const QStringList tables{QStringLiteral("rooms"), QStringLiteral("guestData"), QStringLiteral("roomrange"),
                                 QStringLiteral("wakeup"), QStringLiteral("queued_message"), QStringLiteral("display_name"),
                                 QStringLiteral("mandatory_fields"), QStringLiteral("language_selections"),
                                 QStringLiteral("invoice_info")};
        for (const QString &table : tables)
            db.remove(table, QStringLiteral("ipAddress = ?"), {ipAddress});
        for (const QString &id : settledDeletions)
            db.remove(QStringLiteral("pending_deletions"), QStringLiteral("id = ?"), {id});
    });
}

QCoro::Task<QList<QVariantMap>> DatabaseHelper::rawQuery(QString sql, QVariantList args)
{
    return DatabaseWorker::instance().run<QList<QVariantMap>>(
        QStringLiteral("query"), [sql, args](SqliteConnection &db) { return db.select(sql, args); });
}

namespace {
// Runs `sql` on the worker and turns each row in place into one item, sized from the last run.
template <typename List, typename Convert>
QCoro::Task<List> collectRows(QString sql, QVariantList args, Convert convert)
{
    return DatabaseWorker::instance().run<List>(QStringLiteral("query"), [sql, args, convert](SqliteConnection &db) {
        List items;
        db.forEachRow(sql, args, [&items, &convert](const SqliteRow &row) {
            if (items.isEmpty())
                items.reserve(row.expectedRows());
            items << convert(row);
        });
        return items;
    });
}
} // namespace

QCoro::Task<QStringList> DatabaseHelper::rawTexts(QString sql, QVariantList args)
{
    return collectRows<QStringList>(std::move(sql), std::move(args), [](const SqliteRow &row) {
        const QVariant value = row.value(0);
        return value.isNull() ? QStringLiteral("null") : value.toString();
    });
}

QCoro::Task<QList<RoomModel>> DatabaseHelper::rawRooms(QString sql, QVariantList args)
{
    return collectRows<QList<RoomModel>>(std::move(sql), std::move(args),
                                         [](const SqliteRow &row) { return RoomModel::fromFields(row); });
}
