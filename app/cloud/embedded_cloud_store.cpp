/*
 * Serves a document store from one SQLite file. Each read or commit becomes a job that
 * DocumentTable runs on the store's worker thread, and the awaiting coroutine resumes on the event
 * loop. Live subscriptions re-run get for their queries, and a commit asks them to refresh once
 * its writes are applied.
 */
#include "cloud/embedded_cloud_store.h"

EmbeddedCloudStore::EmbeddedCloudStore(const QString &filePath)
    : m_file(std::make_unique<SqliteFile>(filePath)), m_documents(std::make_unique<DocumentTable>(*m_file)),
      m_worker(QStringLiteral("embedded cloud store")),
      m_live([this](CloudQuery query) { return get(std::move(query)); })
{
}

// Clearing the flag lets a commit that is still awaiting its job skip the refresh once the store
// is gone.
EmbeddedCloudStore::~EmbeddedCloudStore()
{
    *m_alive = false;
}

QCoro::Task<QList<CloudDocument>> EmbeddedCloudStore::get(CloudQuery query)
{
    // Paths are checked on the calling thread, so a bad path throws before any job is queued.
    CloudPath::requireCollection(query.collection);
    DocumentTable *documents = m_documents.get();
    // Named jobs: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<QList<CloudDocument>()> job = [documents, query] { return documents->query(query); };
    co_return co_await m_worker.run(std::move(job));
}

QCoro::Task<QList<CloudDocument>> EmbeddedCloudStore::getGroup(CloudQuery query)
{
    DocumentTable *documents = m_documents.get();
    // groupQuery checks the group id on the worker, and its CloudError comes back through run's
    // rethrow.
    std::function<QList<CloudDocument>()> job = [documents, query] { return documents->groupQuery(query); };
    co_return co_await m_worker.run(std::move(job));
}

QCoro::Task<std::optional<CloudDocument>> EmbeddedCloudStore::getDocument(QString path)
{
    CloudPath::requireDocument(path);
    DocumentTable *documents = m_documents.get();
    std::function<std::optional<CloudDocument>()> job = [documents, path] { return documents->document(path); };
    co_return co_await m_worker.run(std::move(job));
}

QCoro::Task<> EmbeddedCloudStore::commit(CloudWriteBatch batch)
{
    for (const CloudWrite &w : batch.writes())
        CloudPath::requireDocument(w.path);
    DocumentTable *documents = m_documents.get();
    const QList<CloudWrite> writes = batch.writes();
    std::weak_ptr<bool> alive = m_alive;
    // Updates are strict here: an update of a missing document fails the whole commit with
    // NotFound.
    std::function<void()> job = [documents, writes] { documents->apply(writes, true); };
    co_await m_worker.run(std::move(job));
    // This check runs after the await, when the store may already have been destroyed. Only a
    // store that is still alive refreshes its listeners.
    if (alive.lock() && *alive.lock())
        m_live.refreshFor(writes);
}

std::unique_ptr<CloudSubscription> EmbeddedCloudStore::listen(CloudQuery query)
{
    return m_live.open(query);
}
