#include "cloud/embedded_cloud_store.h"

EmbeddedCloudStore::EmbeddedCloudStore(const QString &filePath)
    : m_file(filePath), m_documents(m_file),
      m_live([this](CloudQuery query) { return get(std::move(query)); })
{
}

QCoro::Task<QList<CloudDocument>> EmbeddedCloudStore::get(CloudQuery query)
{
    co_return m_documents.query(query);
}

QCoro::Task<std::optional<CloudDocument>> EmbeddedCloudStore::getDocument(QString path)
{
    co_return m_documents.document(path);
}

QCoro::Task<> EmbeddedCloudStore::commit(CloudWriteBatch batch)
{
    m_documents.apply(batch.writes(), true);
    m_live.refreshFor(batch.writes());
    co_return;
}

std::unique_ptr<CloudSubscription> EmbeddedCloudStore::listen(CloudQuery query)
{
    return m_live.open(query);
}
