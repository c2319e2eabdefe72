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
