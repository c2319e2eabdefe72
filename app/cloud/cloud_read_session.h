#pragma once

#include "cloud/cloud_store.h"

#include "runtime/loop_slice.h"

#include <QHash>
#include <QSet>

#include <memory>

// The reads of one download, served near what the store can deliver while each read still gets
// the answer the store would give it alone:
// - a query asked again (or while the first ask is still on its way) gets the first answer,
//   so a collection the download reads twice is fetched once;
// - after prefetchGroup(), a read of one collection of that group (say rooms/<id>/guestData)
//   whose filters include the group's is answered from one collection-group read, with the
//   store's own filtering, order and limit.
// A write made through the session ends both short cuts for the collections it touches. When
// the group read fails, each read goes to the store as it would without the session.
class CloudReadSession final : public CloudStore {
public:
    explicit CloudReadSession(std::shared_ptr<CloudStore> inner);
    ~CloudReadSession() override;

    // Starts the group read now, without waiting for it.
    void prefetchGroup(CloudQuery group);

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override;
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override;
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override;
    QCoro::Task<> commit(CloudWriteBatch batch) override;
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override;
    QString newId() override;

    // Reads the session sent to the store (for tests and figures).
    int storeReads() const { return m_storeReads; }

    struct Answer;

private:
    bool inGroup(const CloudQuery &query) const;
    std::optional<QList<CloudDocument>> fromGroup(const CloudQuery &query) const;

    std::shared_ptr<CloudStore> m_inner;
    QHash<QString, std::shared_ptr<Answer>> m_answers; // by query key
    std::optional<CloudQuery> m_group;
    std::shared_ptr<Answer> m_groupAnswer;
    QSet<QString> m_written; // collections written through the session: no group answers
    int m_storeReads = 0;
    LoopSlice m_slice; // answers from memory since the loop last had a turn
};
