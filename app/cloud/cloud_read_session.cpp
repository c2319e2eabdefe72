/*
 * Wraps another CloudStore for one download. It remembers each query's answer under a text key, so
 * repeated or overlapping reads share one store call, and it can answer per-collection reads from
 * one prefetched collection-group read. Shared Answer objects carry the result or the exception
 * plus the coroutines waiting on it; fill and fillGroup complete them and resume the waiters
 * through the event loop. Writes committed through the session drop the cached answers of the
 * touched collections and bar those collections from the group answer. The remaining calls pass
 * straight to the inner store.
 */
#include "cloud/cloud_read_session.h"

#include "cloud/cloud_value.h"
#include "runtime/loop_slice.h"
#include "runtime/on_pool_thread.h"
#include "runtime/release_off_loop.h"
#include "runtime/spawn.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <coroutine>
#include <vector>

// One read's answer, shared by everyone who asked while it was on its way.
struct CloudReadSession::Answer {
    std::optional<QList<CloudDocument>> documents;
    std::exception_ptr error;
    // Coroutines suspended in Arrival until this answer is done; finish empties the list.
    std::vector<std::coroutine_handle<>> waiters;
    // A group answer's documents by collection path, in the answer's order.
    QHash<QString, QList<CloudDocument>> byCollection;

    // Done once either the documents or the error is set; an empty document list still counts as
    // done.
    bool done() const { return documents || error; }
    // Each resume is queued on the application object, so the waiters run only after the filling
    // coroutine has returned, in the order they began waiting.
    void finish()
    {
        // The waiters go on from the event loop, not inside the reader's stack.
        for (std::coroutine_handle<> waiter : std::exchange(waiters, {}))
            QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
};

namespace {
struct Arrival {
    std::shared_ptr<CloudReadSession::Answer> answer;
    // No suspension when the answer is already done; otherwise the handle joins the waiters that
    // finish resumes.
    bool await_ready() const noexcept { return answer->done(); }
    void await_suspend(std::coroutine_handle<> handle) { answer->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

QString keyOf(const CloudQuery &query)
{
    // Example: collection "rooms", limit 0 and one Equal filter on "floor" give "rooms|0|floor 0
    // <encoded value>". Filter order is part of the key, so the same filters in another order are
    // cached apart.
    QString key = query.collection + QLatin1Char('|') + QString::number(query.limit);
    for (const CloudFilter &f : query.filters)
        key += QLatin1Char('|') + f.field + QLatin1Char(' ') + QString::number(int(f.op)) + QLatin1Char(' ')
            + QString::fromUtf8(QJsonDocument(CloudValue::encode(f.value)).toJson(QJsonDocument::Compact));
    return key;
}

bool sameFilter(const CloudFilter &a, const CloudFilter &b)
{
    if (a.field != b.field || a.op != b.op)
        return false;
    // Asked once per room of a download: texts (the address) compared as they are.
    if (a.value.typeId() == QMetaType::QString && b.value.typeId() == QMetaType::QString)
        return a.value.toString() == b.value.toString();
    return CloudValue::encode(a.value) == CloudValue::encode(b.value);
}

QCoro::Task<> fill(std::shared_ptr<CloudReadSession::Answer> answer, QCoro::Task<QList<CloudDocument>> read)
{
    try {
        answer->documents = co_await std::move(read);
    } catch (...) {
        answer->error = std::current_exception();
    }
    // Runs on success and on failure alike, so no waiter is left suspended.
    answer->finish();
}

QCoro::Task<> fillGroup(std::shared_ptr<CloudReadSession::Answer> answer, QCoro::Task<QList<CloudDocument>> read)
{
    try {
        QList<CloudDocument> documents = co_await std::move(read);
        // Thousands of documents: sorted into their collections away from the loop.
        QHash<QString, QList<CloudDocument>> byCollection;
        // The worker fills these locals by reference; awaiting sorting below keeps this frame, and
        // so the locals, alive while it runs.
        OnPoolThread sorting{[&documents, &byCollection] {
            for (const CloudDocument &doc : documents)
                byCollection[CloudPath::parentOf(doc.path)].append(doc);
        }};
        co_await sorting;
        // byCollection is set before documents because fromGroup takes set documents as the sign
        // that the grouping is ready.
        answer->byCollection = std::move(byCollection);
        answer->documents = std::move(documents);
    } catch (...) {
        answer->error = std::current_exception();
    }
    answer->finish();
}
} // namespace

CloudReadSession::CloudReadSession(std::shared_ptr<CloudStore> inner) : m_inner(std::move(inner)) {}

CloudReadSession::~CloudReadSession()
{
    // The answers of a whole download: thousands of documents.
    releaseOffLoop(std::move(m_answers), std::move(m_groupAnswer));
}

void CloudReadSession::prefetchGroup(CloudQuery group)
{
    // A second call replaces the group and its answer; an earlier group read still in flight
    // completes only the Answer it holds.
    m_group = group;
    m_groupAnswer = std::make_shared<Answer>();
    ++m_storeReads;
    spawn(fillGroup(m_groupAnswer, m_inner->getGroup(std::move(group))));
}

bool CloudReadSession::inGroup(const CloudQuery &query) const
{
    // Example: group "guestData" with filter f == 1 serves "rooms/r1/guestData" filtered on f == 1
    // and g > 2. It does not serve "rooms/r1/notes", a guestData collection already written
    // through the session, or a query lacking f == 1.
    if (!m_group || m_written.contains(query.collection) || !CloudPath::isCollection(query.collection)
        || query.collection.section(QLatin1Char('/'), -1) != m_group->collection)
        return false;
    // Each group filter must appear among the query's filters; the query's extra filters are
    // applied later, in fromGroup, to the cached documents.
    for (const CloudFilter &required : m_group->filters)
        if (std::none_of(query.filters.begin(), query.filters.end(), [&](const CloudFilter &f) { return sameFilter(f, required); }))
            return false;
    return true;
}

std::optional<QList<CloudDocument>> CloudReadSession::fromGroup(const CloudQuery &query) const
{
    // Also nullopt when the group read failed, since its documents then stay unset and the caller
    // falls back to the per-query path.
    if (!inGroup(query) || !m_groupAnswer->documents)
        return std::nullopt;
    QList<CloudDocument> out;
    // Only documents whose parent is exactly this collection path; the query's filters, order and
    // limit are then applied here, with limit 0 meaning all.
    for (const CloudDocument &doc : m_groupAnswer->byCollection.value(query.collection))
        if (CloudValue::matchesAll(doc.fields, query.filters))
            out << doc;
    CloudValue::sortResults(out, query.filters);
    if (query.limit > 0 && out.size() > query.limit)
        out.resize(query.limit);
    return out;
}

QCoro::Task<QList<CloudDocument>> CloudReadSession::get(CloudQuery query)
{
    // Waits for the unfinished group read only when the group will answer this query, so such
    // reads never reach the store separately.
    if (inGroup(query) && !m_groupAnswer->done()) {
        Arrival groupArrival{m_groupAnswer};
        co_await groupArrival;
    }
    if (auto answered = fromGroup(query)) {
        // Answers from memory come without a wait: the loop gets a turn between slices of them.
        if (m_slice.due())
            co_await m_slice.nextTurn();
        co_return *answered;
    }
    m_slice.restart();
    const QString key = keyOf(query);
    std::shared_ptr<Answer> answer = m_answers.value(key);
    // A cached error is not reused: the next caller asks the store again, while the waiters of the
    // failed ask still receive its error.
    if (!answer || answer->error) {
        answer = std::make_shared<Answer>();
        m_answers.insert(key, answer);
        ++m_storeReads;
        // Awaited inline; callers with the same key meanwhile find this answer not done and wait
        // on it.
        co_await fill(answer, m_inner->get(query));
    } else if (!answer->done()) {
        Arrival arrival{answer};
        co_await arrival;
    }
    // Every caller sharing a failed answer rethrows the same stored exception.
    if (answer->error)
        std::rethrow_exception(answer->error);
    // A copy: co_return of a non-const lvalue moves it out (QCoro's return_value), and the
    // answer is shared.
    QList<CloudDocument> documents = *answer->documents;
    co_return documents;
}

// Group reads are neither cached nor shared; each call counts as one store read.
QCoro::Task<QList<CloudDocument>> CloudReadSession::getGroup(CloudQuery query)
{
    ++m_storeReads;
    co_return co_await m_inner->getGroup(std::move(query));
}

QCoro::Task<std::optional<CloudDocument>> CloudReadSession::getDocument(QString path)
{
    co_return co_await m_inner->getDocument(std::move(path));
}

QCoro::Task<> CloudReadSession::commit(CloudWriteBatch batch)
{
    for (const CloudWrite &w : batch.writes()) {
        const QString collection = CloudPath::parentOf(w.path);
        m_written.insert(collection);
        // Runs before the commit is sent, so later reads go back to the store. The prefix
        // "<collection>|" removes every limit and filter variant of that collection and none of
        // its sub-collections.
        m_answers.removeIf([&](const auto &entry) { return entry.key().startsWith(collection + QLatin1Char('|')); });
    }
    co_await m_inner->commit(std::move(batch));
}

std::unique_ptr<CloudSubscription> CloudReadSession::listen(CloudQuery query)
{
    return m_inner->listen(std::move(query));
}

QString CloudReadSession::newId()
{
    return m_inner->newId();
}
