/*
 * Holds the single process-wide queue store and the base batch insert. instance builds a database
 * store on first use unless one was installed. install can swap the store at any time; installing
 * null makes the next instance call build a database store again.
 */
#include "link/queued_message_store.h"

#include "link/database_queued_message_store.h"

namespace {
std::shared_ptr<QueuedMessageStore> &installed()
{
    static std::shared_ptr<QueuedMessageStore> store;
    return store;
}
} // namespace

QueuedMessageStore &QueuedMessageStore::instance()
{
    if (!installed())
        installed() = std::make_shared<DatabaseQueuedMessageStore>();
    return *installed();
}

QCoro::Task<QList<MessagesQueuedModel>> QueuedMessageStore::insertQueueMessages(QStringList messages, QString address)
{
    QList<MessagesQueuedModel> rows;
    for (const QString &message : messages) {
        co_await insertQueueMessage(message, address);
        // Rows are read back by content and address, and a miss adds nothing, so the result can be
        // shorter than messages.
        if (const auto row = co_await findLatestMessageByContent(message, address))
            rows << *row;
    }
    co_return rows;
}

void QueuedMessageStore::install(std::shared_ptr<QueuedMessageStore> store)
{
    installed() = std::move(store);
}
