#include "repositories/server_data_reset.h"

#include "repositories/cloud_sync_support.h"
#include "service/database_helper.h"
#include "utils/utils.h"

ServerDataReset::ServerDataReset(std::shared_ptr<CloudStore> store) : m_store(std::move(store)) {}

QString ServerDataReset::noServerMessage()
{
    return QStringLiteral("No call server profile is saved, so nothing was deleted");
}

QCoro::Task<> ServerDataReset::deleteServerDocuments(QString address)
{
    const QString ipField = QStringLiteral("ipAddress");
    QList<CloudWrite> writes;
    const auto deleteOf = [](const QString &path) { return CloudWrite{CloudWrite::Kind::Delete, path, {}}; };
    const QList<CloudDocument> rooms = co_await m_store->get(CloudQuery(QStringLiteral("rooms")).whereEqual(ipField, address));
    for (const CloudDocument &room : rooms) {
        const QList<CloudDocument> stays = co_await m_store->get(CloudQuery(room.path + QStringLiteral("/guestData")));
        for (const CloudDocument &stay : stays)
            writes << deleteOf(stay.path);
        writes << deleteOf(room.path);
    }
    const QStringList collections{QStringLiteral("roomrange"), QStringLiteral("wakeup")};
    for (const QString &collection : collections) {
        const QList<CloudDocument> documents = co_await m_store->get(CloudQuery(collection).whereEqual(ipField, address));
        for (const CloudDocument &document : documents)
            writes << deleteOf(document.path);
    }
    // The store refuses a batch of more than 500 writes.
    co_await CloudSync::commitInChunks(*m_store, std::move(writes));
}

QCoro::Task<ServerDataReset::Outcome> ServerDataReset::resetAll()
{
    const QString address = co_await AppUtils::getIpAddress();
    if (address.isEmpty())
        co_return Outcome::NoCurrentServer;
    co_await deleteServerDocuments(address);
    co_await DatabaseHelper().deleteDatabaseFile();
    co_return Outcome::Done;
}
