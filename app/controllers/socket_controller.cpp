#include "controllers/socket_controller.h"

#include "controllers/queue_data_controller.h"
#include "link/current_server_address.h"
#include "link/queued_message_store.h"
#include "runtime/controller_registry.h"

QCoro::Task<> SocketController::sendMessage(QString text)
{
    const QString address = currentServerAddress();
    auto &store = QueuedMessageStore::instance();
    co_await store.insertQueueMessage(text, address);
    const auto row = co_await store.findLatestMessageByContent(text, address);
    // Without a current call server the record only waits in the table; it must not go to
    // whichever server happens to be connected.
    if (!row || address.isEmpty())
        co_return;
    auto &registry = ControllerRegistry::instance();
    if (!registry.isRegistered<QueueDataController>())
        co_return;
    MessagesQueuedModel record;
    record.id = row->id;
    record.message = row->message;
    registry.find<QueueDataController>()->appendRecord(record, address);
}
