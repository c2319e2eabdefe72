#include "repositories/server_data_reset.h"

#include "repositories/cloud_sync_support.h"
#include "service/database_helper.h"
#include "utils/utils.h"

ServerDataReset::ServerDataReset(std::shared_ptr<CloudStore> store) : m_store(std::move(store)) {}

QString ServerDataReset::noServerMessage()
{
    return QStringLiteral("No call server profile is saved, so nothing was deleted");
}

QString ServerDataReset::cloudUnreachableMessage()
{
    return QStringLiteral("The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online");
}

QCoro::Task<ServerDataReset::Deletion> ServerDataReset::readServerDocuments(QString address)
{
    const QString ipField = QStringLiteral("ipAddress");
    Deletion deletion;
    const auto deleteOf = [](const QString &path) { return CloudWrite{CloudWrite::Kind::Delete, path, {}}; };
    const QList<CloudDocument> rooms = co_await m_store->getFromServer(CloudQuery(QStringLiteral("rooms")).whereEqual(ipField, address));
    for (const CloudDocument &room : rooms) {
        const QList<CloudDocument> stays = co_await m_store->getFromServer(CloudQuery(room.path + QStringLiteral("/guestData")));
        for (const CloudDocument &stay : stays)
            deletion.writes << deleteOf(stay.path);
        deletion.writes << deleteOf(room.path);
    }
    for (const CloudDocument &range : co_await m_store->getFromServer(CloudQuery(QStringLiteral("roomrange")).whereEqual(ipField, address)))
        deletion.writes << deleteOf(range.path);
    for (const CloudDocument &call : co_await m_store->getFromServer(CloudQuery(QStringLiteral("wakeup")).whereEqual(ipField, address))) {
        deletion.writes << deleteOf(call.path);
        deletion.wakeUpIds << call.id();
    }
    co_return deletion;
}

QCoro::Task<ServerDataReset::Outcome> ServerDataReset::resetAll()
{
    const QString address = co_await AppUtils::getIpAddress();
    if (address.isEmpty())
        co_return Outcome::NoCurrentServer;
    if (!CloudSync::isOnline())
        co_return Outcome::CloudUnreachable;
    auto guard = co_await CloudSync::deskLock().lock();
    CloudSync::noteReset();
    Deletion deletion;
    bool unreachable = false;
    try {
        deletion = co_await readServerDocuments(address);
    } catch (const CloudError &e) {
        if (e.code() != CloudError::Code::Unavailable)
            throw;
        unreachable = true;
    }
    if (unreachable)
        co_return Outcome::CloudUnreachable;
    // The store refuses a batch of more than 500 writes; a failed one throws, and the batches
    // committed before it stay committed.
    co_await CloudSync::commitInChunks(*m_store, std::move(deletion.writes));
    // A download that read the cloud meanwhile has its rows removed below, or is told now to
    // store nothing.
    CloudSync::noteReset();
    // The cloud no longer has these calls, so their waiting deletions are done.
    co_await DatabaseHelper().deleteServerRows(address, deletion.wakeUpIds);
    co_return Outcome::Done;
}
