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

QCoro::Task<QList<QVariantMap>> DatabaseHelper::rawQuery(QString sql, QVariantList args)
{
    return DatabaseWorker::instance().run<QList<QVariantMap>>(
        QStringLiteral("query"), [sql, args](SqliteConnection &db) { return db.select(sql, args); });
}

QCoro::Task<QStringList> DatabaseHelper::rawTexts(QString sql, QVariantList args)
{
    return DatabaseWorker::instance().run<QStringList>(QStringLiteral("query"), [sql, args](SqliteConnection &db) {
        QStringList texts;
        db.forEachRow(sql, args, [&texts](const SqliteRow &row) {
            if (texts.isEmpty())
                texts.reserve(row.expectedRows());
            const QVariant value = row.value(0);
            texts << (value.isNull() ? QStringLiteral("null") : value.toString());
        });
        return texts;
    });
}

QCoro::Task<QList<RoomModel>> DatabaseHelper::rawRooms(QString sql, QVariantList args)
{
    return DatabaseWorker::instance().run<QList<RoomModel>>(QStringLiteral("query"), [sql, args](SqliteConnection &db) {
        QList<RoomModel> rooms;
        db.forEachRow(sql, args, [&rooms](const SqliteRow &row) {
            if (rooms.isEmpty())
                rooms.reserve(row.expectedRows());
            rooms << RoomModel::fromFields(row);
        });
        return rooms;
    });
}
