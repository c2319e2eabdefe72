#pragma once

#include "cloud/cloud_options.h"
#include "cloud/cloud_store.h"
#include "cloud/document_table.h"
#include "cloud/firebase_auth.h"
#include "cloud/http_json_client.h"
#include "cloud/live_query_set.h"
#include "runtime/timer_service.h"

// Cloud Firestore over its REST API (v1: runQuery, get, commit).
//
// Offline persistence: every document read is kept in a local cache file; a commit the server
// cannot be reached for is applied to the cache and kept in a durable queue, replayed in
// order (with doubling waits) until the server takes it. While writes wait, reads answer from
// the cache so the desk sees its own changes. A queued write the server refuses when it
// finally arrives (say an update of a document deleted meanwhile) is dropped with a warning.
// Live queries poll runQuery on the TimerService and report only changed results.
class FirestoreCloudStore final : public CloudStore {
public:
    FirestoreCloudStore(const CloudOptions &options, const QString &cacheFilePath);
    ~FirestoreCloudStore() override;

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override;
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override;
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override;
    QCoro::Task<> commit(CloudWriteBatch batch) override;
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override;

    // Writes still waiting for the server.
    int pendingWrites();
    // Starts a replay of the queue now (for instance when the network watcher reports the
    // network back) instead of at the next back-off wait.
    void retryPendingWrites();

    // Documents per request of a collection-group read (each page cached in one transaction).
    void setGroupPageSize(int documents) { m_groupPageSize = documents; }

private:
    QString documentsRoot() const;
    QString fullName(const QString &path) const;
    QString pathOf(const QString &name) const;
    QUrl url(const QString &suffix) const;
    QCoro::Task<QJsonDocument> call(QByteArray method, QString suffix, QByteArray body);
    QJsonObject commitBody(const QList<CloudWrite> &writes) const;
    QJsonObject queryBody(const CloudQuery &query) const;
    QCoro::Task<QList<CloudDocument>> runQuery(CloudQuery query);
    QCoro::Task<QList<CloudDocument>> runGroupQuery(CloudQuery query);
    void remember(const CloudQuery &query, const QList<CloudDocument> &result);
    void enqueue(const QJsonObject &body);
    QCoro::Task<> replay();
    void startPolling();

    CloudOptions m_options;
    HttpJsonClient m_http;
    FirebaseAuth m_auth;
    SqliteFile m_cacheFile;
    DocumentTable m_cache;
    LiveQuerySet m_live;
    TimerHandle m_poll;
    int m_pendingWrites = 0; // rows of pending_writes, counted once at start
    int m_groupPageSize = 1000;
    bool m_replaying = false;
    Millis m_replayWait;
    TimerHandle m_replayTimer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
