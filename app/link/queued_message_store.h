#pragma once

#include "model/messages_queued_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Where the outgoing queue keeps its records (the table queued_message). Production goes
// through the local database; unit tests use an in-memory store so virtual time stays exact.
class QueuedMessageStore {
public:
    virtual ~QueuedMessageStore() = default;
    virtual QCoro::Task<> insertQueueMessage(QString message, QString address) = 0;
    virtual QCoro::Task<std::optional<MessagesQueuedModel>> findLatestMessageByContent(QString message, QString address) = 0;
    // Rows not yet acknowledged, oldest first; an empty address means every address.
    virtual QCoro::Task<QList<MessagesQueuedModel>> getUnsyncMsgs(QString address) = 0;
    virtual QCoro::Task<> updateQueuedMessage(MessagesQueuedModel record) = 0;
    // Stores the records in order and gives their rows. The database stores them in one
    // transaction (all or none); this default stores them one by one.
    virtual QCoro::Task<QList<MessagesQueuedModel>> insertQueueMessages(QStringList messages, QString address);

    // The store the queue uses; the local database unless one was installed.
    static QueuedMessageStore &instance();
    static void install(std::shared_ptr<QueuedMessageStore> store);
};
