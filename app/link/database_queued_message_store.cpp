#include "link/database_queued_message_store.h"

#include "service/database_helper.h"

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
