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

void QueuedMessageStore::install(std::shared_ptr<QueuedMessageStore> store)
{
    installed() = std::move(store);
}
