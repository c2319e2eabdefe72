/*
 * Runs the queue store on the local database. Single-record calls forward to a new DatabaseHelper
 * and await it. The batch insert runs as one transaction through DatabaseOperation: it inserts
 * each message as unacknowledged and reads back its row id right after the insert.
 */
#include "link/database_queued_message_store.h"

#include "service/database_helper.h"
#include "service/database_operation.h"

QCoro::Task<> DatabaseQueuedMessageStore::insertQueueMessage(QString message, QString address)
{
    co_await DatabaseHelper().insertQueueMessage(message, address);
}

QCoro::Task<std::optional<MessagesQueuedModel>> DatabaseQueuedMessageStore::findLatestMessageByContent(QString message, QString address)
{
    co_return co_await DatabaseHelper().findLatestMessageByContent(message, address);
}

QCoro::Task<QList<MessagesQueuedModel>> DatabaseQueuedMessageStore::getUnsyncMsgs(QString address)
{
    co_return co_await DatabaseHelper().getUnsyncMsgs(address);
}

QCoro::Task<> DatabaseQueuedMessageStore::updateQueuedMessage(MessagesQueuedModel record)
{
    co_await DatabaseHelper().updateQueuedMessage(record);
}

QCoro::Task<QList<MessagesQueuedModel>> DatabaseQueuedMessageStore::insertQueueMessages(QStringList messages, QString address)
{
    std::function<QList<MessagesQueuedModel>(SqliteConnection &)> work = [messages, address](SqliteConnection &db) {
        QList<MessagesQueuedModel> rows;
        rows.reserve(messages.size());
        for (const QString &message : messages) {
            // Each row is stored with sync 0, the unacknowledged state.
            db.insert(QStringLiteral("queued_message"), {QStringLiteral("message"), QStringLiteral("sync"), QStringLiteral("ipAddress")},
                      {message, 0, address}, Conflict::None);
            MessagesQueuedModel row;
            // last_insert_rowid on the same connection is the id from the insert just above, so it
            // is read before the next insert replaces it.
            row.id = db.select(QStringLiteral("SELECT last_insert_rowid() AS id")).value(0).value(QStringLiteral("id")).toLongLong();
            row.message = message;
            row.ipAddress = address;
            rows << row;
        }
        return rows;
    };
    // The returned rows carry id, message and address; any other field keeps its default value.
    co_return co_await DatabaseOperation::inTransaction<QList<MessagesQueuedModel>>(QStringLiteral("insertQueueMessages"), work);
}
