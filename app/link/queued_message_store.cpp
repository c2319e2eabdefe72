#include "link/queued_message_store.h"

#include "runtime/app_error.h"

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
        throw AppError(QStringLiteral("No store for queued call-server records"));
    return *installed();
}

void QueuedMessageStore::install(std::shared_ptr<QueuedMessageStore> store)
{
    installed() = std::move(store);
}
