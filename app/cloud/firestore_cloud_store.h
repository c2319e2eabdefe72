#pragma once

#include "cloud/cloud_options.h"
#include "cloud/cloud_store.h"
#include "cloud/cloud_worker.h"
#include "cloud/document_table.h"
#include "cloud/firebase_auth.h"
#include "cloud/http_json_client.h"
#include "cloud/live_query_set.h"
#include "runtime/timer_service.h"

// Cloud Firestore over its REST API (v1: runQuery, get, commit).
//
// Offline persistence: every document read is kept in a local cache file; a commit the server
// cannot be reached for is applied to the cache and kept in a durable queue, replayed in
// order (with doubling waits, and at once when the network returns or a read finds the server
// back) until the server takes it. While writes wait, reads still go to the server and lay the
// queued changes over its answer, so the desk sees both other desks' changes and its own; only
// while the server is known to be away they answer from the cache. A request that times out
// counts as the server away at once (no second try), so a hung server costs one time-out. A
// queued write the server refuses when it finally arrives (say an update of a document deleted
// meanwhile) is dropped with a warning and reported through reportRefusedWrites.
// Live queries poll runQuery on the TimerService and report only changed results.
class FirestoreCloudStore final : public CloudStore {
public:
    FirestoreCloudStore(const CloudOptions &options, const QString &cacheFilePath);
    ~FirestoreCloudStore() override;

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override;
    QCoro::Task<QList<CloudDocument>> getFromServer(CloudQuery query) override;
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override;
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override;
    QCoro::Task<> commit(CloudWriteBatch batch) override;
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override;

    // Writes still waiting for the server.
    int pendingWrites();
    // Starts a replay of the queue now instead of at the next back-off wait.
    void retryPendingWrites();
    // The server is worth asking again, and what waits is sent now.
    void networkReturned() override;

    // Documents per request of a collection-group read (each page cached in one transaction).
    void setGroupPageSize(int documents) { m_groupPageSize = documents; }

    // The thread that parses answers and reads and writes the cache (tests hold it to see
    // what waits for it).
    CloudWorker &cacheWorker() { return m_worker; }

private:
    QString documentsRoot() const;
    QString fullName(const QString &path) const;
    QUrl url(const QString &suffix) const;
    QCoro::Task<QByteArray> call(QByteArray method, QString suffix, QByteArray body);
    QJsonObject commitBody(const QList<CloudWrite> &writes) const;
    QJsonObject queryBody(const CloudQuery &query) const;
    struct Queued {
        qint64 lastSeq = 0;
        QList<CloudWrite> writes;
    };
    // The queued writes, oldest first, as the cache thread will see them next.
    QCoro::Task<Queued> queuedNow();
    // Runs `job` on the cache thread, after every cache job posted before it.
    template<typename R>
    QCoro::Task<R> onCache(std::function<R()> job);
    // The server answered: what waits can go now rather than at the next back-off.
    void serverAnswered();
    QCoro::Task<QList<CloudDocument>> fromCache(CloudQuery query);
    // get() and getFromServer(): without `cacheAllowed` an unreachable server fails the read.
    QCoro::Task<QList<CloudDocument>> readCollection(CloudQuery query, bool cacheAllowed);
    QCoro::Task<QList<CloudDocument>> runGroupQuery(CloudQuery query);
    void logSkipped(const QStringList &warnings);
    QCoro::Task<> replay();
    void startPolling();

    CloudOptions m_options;
    HttpJsonClient m_http;
    FirebaseAuth m_auth;
    // The cache file is read and written on a thread of its own (parsing the server's answers
    // too), in the order the calls were made, so a large answer never holds the event loop.
    // Declared before the worker: destroyed after the jobs that use it have run.
    std::unique_ptr<SqliteFile> m_cacheFile;
    std::unique_ptr<DocumentTable> m_cache;
    CloudWorker m_worker;
    LiveQuerySet m_live;
    TimerHandle m_poll;
    // Rows of pending_writes as the cache jobs posted from now on will find them: counted once
    // at start, changed when a job that adds or drops one is posted.
    int m_pendingWrites = 0;
    int m_groupPageSize = 1000;
    bool m_replaying = false;
    bool m_serverAway = false; // the last request found the server out of reach
    Millis m_replayWait;
    TimerHandle m_replayTimer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
