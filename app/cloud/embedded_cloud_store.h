#pragma once

#include "cloud/cloud_store.h"
#include "cloud/cloud_worker.h"
#include "cloud/document_table.h"
#include "cloud/live_query_set.h"

// The default cloud store: documents in a SQLite file of their own, used when no cloud project
// is configured. It keeps Firestore's rules (update fails on a missing document, batches are
// atomic, merge touches only the given fields), and its live queries see every write made
// through it. The file is read and written on a thread of its own, in the order the calls
// were made, so a large query or batch never holds the event loop.
class EmbeddedCloudStore final : public CloudStore {
public:
    explicit EmbeddedCloudStore(const QString &filePath);
    ~EmbeddedCloudStore() override;

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override;
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override;
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override;
    QCoro::Task<> commit(CloudWriteBatch batch) override;
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override;

    // The thread the file is read and written on (tests hold it to see what waits for it).
    CloudWorker &worker() { return m_worker; }

private:
    // Declared first: destroyed last, after the jobs that use the file have run.
    std::unique_ptr<SqliteFile> m_file;
    std::unique_ptr<DocumentTable> m_documents;
    CloudWorker m_worker;
    LiveQuerySet m_live;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
