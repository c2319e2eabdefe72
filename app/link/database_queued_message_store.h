/*
 * Declares the queue store backed by the local database. It overrides all five virtual calls, so
 * the batch insert runs as one transaction in place of the base class's one-by-one default.
 */
#pragma once

#include "link/queued_message_store.h"

// The queue's records in the local database (table queued_message).
class DatabaseQueuedMessageStore final : public QueuedMessageStore {
public:
    QCoro::Task<> insertQueueMessage(QString message, QString address) override;
    QCoro::Task<std::optional<MessagesQueuedModel>> findLatestMessageByContent(QString message, QString address) override;
    QCoro::Task<QList<MessagesQueuedModel>> getUnsyncMsgs(QString address) override;
    QCoro::Task<> updateQueuedMessage(MessagesQueuedModel record) override;
    QCoro::Task<QList<MessagesQueuedModel>> insertQueueMessages(QStringList messages, QString address) override;
};
