/*
 * Forwards every call to the wrapped store while counting some calls and failing others on
 * request. failReads fails both one-shot and group reads, while failGroupReads fails only group
 * reads. A commit first waits while holdCommits is set, then refuses the whole batch if any write
 * path matches. Only after that is the commit counted, its size recorded and the batch forwarded.
 */
#pragma once

#include "cloud/cloud_store.h"

#include <QStringList>
#include <qcoro/qcorotimer.h>

#include <chrono>

#include <memory>

// Wraps a real cloud store for repository tests: counts commits and reads, and fails the
// writes a test names (every write whose path contains `failWritesTo`) as the server would.
// While `holdCommits` is set, commits wait (a slow cloud) until the test clears it.
class ScriptedCloudStore final : public CloudStore {
public:
    explicit ScriptedCloudStore(std::shared_ptr<CloudStore> inner) : m_inner(std::move(inner)) {}

    QString failWritesTo; // "" = nothing fails
    bool failReads = false;
    bool failGroupReads = false;
    bool holdCommits = false;
    int heldCommits = 0; // commits waiting now
    int commits = 0;
    int reads = 0; // one-shot queries
    int groupReads = 0;
    QList<int> commitSizes;

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override { return read(std::move(query), &CloudStore::get); }
    QCoro::Task<QList<CloudDocument>> getFromServer(CloudQuery query) override
    {
        return read(std::move(query), &CloudStore::getFromServer);
    }
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override
    {
        // A failed read throws before it is counted, and group reads are counted apart from
        // one-shot reads.
        if (failReads || failGroupReads)
            throw CloudError(CloudError::Code::Unavailable, QStringLiteral("reads fail"));
        ++groupReads;
        co_return co_await m_inner->getGroup(std::move(query));
    }
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override
    {
        co_return co_await m_inner->getDocument(std::move(path));
    }
    QCoro::Task<> commit(CloudWriteBatch batch) override
    {
        if (holdCommits) {
            ++heldCommits;
            // Polling every 2 ms keeps the event loop running, so a test can clear the flag;
            // heldCommits shows how many commits are parked meanwhile.
            while (holdCommits)
                co_await QCoro::sleepFor(std::chrono::milliseconds(2));
            --heldCommits;
        }
        // The emptiness check is needed because every path contains an empty string. A refused
        // batch throws before it is counted or forwarded, so none of its writes reach the inner
        // store.
        for (const CloudWrite &w : batch.writes())
            if (!failWritesTo.isEmpty() && w.path.contains(failWritesTo))
                throw CloudError(CloudError::Code::PermissionDenied, QStringLiteral("write refused: ") + w.path);
        ++commits;
        commitSizes << batch.size();
        co_await m_inner->commit(std::move(batch));
    }
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override { return m_inner->listen(std::move(query)); }
    QString newId() override { return m_inner->newId(); }
    void networkReturned() override { m_inner->networkReturned(); }

private:
    using Read = QCoro::Task<QList<CloudDocument>> (CloudStore::*)(CloudQuery);
    // Shared by get and getFromServer. innerRead is a member pointer, so the virtual call reaches
    // the wrapped store's own override.
    QCoro::Task<QList<CloudDocument>> read(CloudQuery query, Read innerRead)
    {
        if (failReads)
            throw CloudError(CloudError::Code::Unavailable, QStringLiteral("reads fail"));
        ++reads;
        co_return co_await (m_inner.get()->*innerRead)(std::move(query));
    }

    std::shared_ptr<CloudStore> m_inner;
};
