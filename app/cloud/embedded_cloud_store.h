#pragma once

#include "cloud/cloud_store.h"
#include "cloud/document_table.h"
#include "cloud/live_query_set.h"

// The default cloud store: documents in a SQLite file of their own, used when no cloud project
// is configured. It keeps Firestore's rules (update fails on a missing document, batches are
// atomic, merge touches only the given fields), and its live queries see every write made
// through it.
class EmbeddedCloudStore final : public CloudStore {
public:
    explicit EmbeddedCloudStore(const QString &filePath);

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override;
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override;
    QCoro::Task<> commit(CloudWriteBatch batch) override;
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override;

private:
    SqliteFile m_file;
    DocumentTable m_documents;
    LiveQuerySet m_live;
};
