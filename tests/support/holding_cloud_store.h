#pragma once

#include "cloud/cloud_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <coroutine>
#include <memory>

// Wraps a cloud store and holds one operation until the test lets it go, to show what runs
// meanwhile: the next commit writing a path that contains a given text (or the next read of
// a matching collection) waits before it reaches the store, or, held after writing, waits
// with the write applied and its answer not yet given. A commit can also be made to fail
// after it was applied, as when the answer is lost on the way back.
class HoldingCloudStore final : public CloudStore {
public:
    enum class When { BeforeWriting, AfterWriting };

    explicit HoldingCloudStore(std::shared_ptr<CloudStore> inner) : m_inner(std::move(inner)) {}

    void holdNextCommit(const QString &pathPart = {}, When when = When::BeforeWriting)
    {
        m_commit = Trap{true, pathPart, when};
    }
    // BeforeWriting holds the read before it reaches the store, AfterWriting holds its answer.
    void holdNextRead(const QString &collectionPart = {}, When when = When::BeforeWriting)
    {
        m_read = Trap{true, collectionPart, when};
    }
    // The next matching commit is applied and then fails as if the server's answer was lost.
    void failNextCommitAfterWriting(const QString &pathPart = {}) { m_lostAnswer = Trap{true, pathPart, When::AfterWriting}; }

    // Disarms whatever hold has not caught an operation yet.
    void cancelHolds() { m_commit = m_read = m_lostAnswer = Trap{}; }
    bool isHolding() const { return bool(m_waiting); }
    // Runs the event loop until an operation is held (false after `timeoutMs`).
    bool waitUntilHeld(int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_waiting && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return bool(m_waiting);
    }
    void release()
    {
        const std::coroutine_handle<> held = m_waiting;
        m_waiting = {};
        if (held)
            QTimer::singleShot(0, QCoreApplication::instance(), [held] { held.resume(); });
    }

    QCoro::Task<QList<CloudDocument>> get(CloudQuery query) override { return read(std::move(query), &CloudStore::get); }
    QCoro::Task<QList<CloudDocument>> getFromServer(CloudQuery query) override
    {
        return read(std::move(query), &CloudStore::getFromServer);
    }
    QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) override { return read(std::move(query), &CloudStore::getGroup); }
    QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) override
    {
        if (takes(m_read, QStringList{path}))
            co_await Hold{this};
        co_return co_await m_inner->getDocument(std::move(path));
    }
    QCoro::Task<> commit(CloudWriteBatch batch) override
    {
        QStringList paths;
        for (const CloudWrite &w : batch.writes())
            paths << w.path;
        const bool held = takes(m_commit, paths);
        const When when = m_commit.when;
        if (held && when == When::BeforeWriting)
            co_await Hold{this};
        const bool loseAnswer = takes(m_lostAnswer, paths);
        co_await m_inner->commit(std::move(batch));
        if (held && when == When::AfterWriting)
            co_await Hold{this};
        if (loseAnswer)
            throw CloudError(CloudError::Code::Unavailable, QStringLiteral("the answer was lost"));
    }
    std::unique_ptr<CloudSubscription> listen(CloudQuery query) override { return m_inner->listen(std::move(query)); }
    QString newId() override { return m_inner->newId(); }
    void networkReturned() override { m_inner->networkReturned(); }

private:
    struct Trap {
        bool armed = false;
        QString part;
        When when = When::BeforeWriting;
    };
    struct Hold {
        HoldingCloudStore *store;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { store->m_waiting = handle; }
        void await_resume() const noexcept {}
    };
    using Read = QCoro::Task<QList<CloudDocument>> (CloudStore::*)(CloudQuery);
    QCoro::Task<QList<CloudDocument>> read(CloudQuery query, Read innerRead)
    {
        const bool held = takes(m_read, QStringList{query.collection});
        if (held && m_read.when == When::BeforeWriting)
            co_await Hold{this};
        QList<CloudDocument> answer = co_await (m_inner.get()->*innerRead)(std::move(query));
        if (held && m_read.when == When::AfterWriting)
            co_await Hold{this};
        co_return answer;
    }
    static bool takes(Trap &trap, const QStringList &paths)
    {
        if (!trap.armed)
            return false;
        for (const QString &path : paths) {
            if (path.contains(trap.part)) {
                trap.armed = false;
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<CloudStore> m_inner;
    Trap m_commit, m_read, m_lostAnswer;
    std::coroutine_handle<> m_waiting;
};
