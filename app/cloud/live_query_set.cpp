/*
 * Keeps each subscription it has handed out, together with its query, the last result it delivered
 * and whether a run is in flight. open, refresh and refreshFor all spawn run. run asks the runner
 * for the query's documents and emits snapshot only when the result differs from the last one, or
 * emits failed when the runner throws. Entries whose subscription has been destroyed are pruned
 * before each refresh.
 */
#include "cloud/live_query_set.h"

#include "runtime/spawn.h"

#include <QCoreApplication>

std::unique_ptr<CloudSubscription> LiveQuerySet::open(const CloudQuery &query)
{
    CloudPath::requireCollection(query.collection);
    auto subscription = std::make_unique<CloudSubscription>();
    // The entry is shared with every run spawned for it, so a run still waiting keeps the entry
    // alive after prune drops it from the list.
    auto entry = std::make_shared<Entry>(Entry{subscription.get(), query, std::nullopt, false});
    m_entries.append(entry);
    // The first run is queued with the subscription as context, so the caller can connect to
    // snapshot first, and the run is skipped if the subscription is destroyed before then.
    QMetaObject::invokeMethod(subscription.get(), [this, entry] { spawn(run(entry)); }, Qt::QueuedConnection);
    return subscription;
}

void LiveQuerySet::prune()
{
    // A QPointer turns null when its subscription is destroyed, which is how a closed subscription
    // leaves the set.
    m_entries.removeIf([](const std::shared_ptr<Entry> &e) { return e->subscription.isNull(); });
}

bool LiveQuerySet::isEmpty()
{
    prune();
    return m_entries.isEmpty();
}

void LiveQuerySet::refresh(const QString &collection)
{
    prune();
    for (const auto &entry : m_entries)
        if (collection.isEmpty() || entry->query.collection == collection)
            spawn(run(entry));
}

void LiveQuerySet::refreshFor(const QList<CloudWrite> &writes)
{
    prune();
    // A set, so several writes to one collection re-run that collection's queries only once.
    QSet<QString> touched;
    for (const CloudWrite &w : writes)
        touched.insert(CloudPath::parentOf(w.path));
    for (const auto &entry : m_entries)
        if (touched.contains(entry->query.collection))
            spawn(run(entry));
}

QCoro::Task<> LiveQuerySet::run(std::shared_ptr<Entry> entry)
{
    // One run per query at a time; a poll that overlaps a slow one is simply skipped.
    if (entry->running || entry->subscription.isNull())
        co_return;
    entry->running = true;
    try {
        QList<CloudDocument> result = co_await m_runner(entry->query);
        entry->running = false;
        // Checked again after the await, because the subscription may have closed while the runner
        // worked; the first result is always sent, since last is still empty.
        if (entry->subscription.isNull() || (entry->last && *entry->last == result))
            co_return;
        entry->last = result;
        Q_EMIT entry->subscription->snapshot(result);
    } catch (const std::exception &e) {
        entry->running = false;
        if (!entry->subscription.isNull())
            Q_EMIT entry->subscription->failed(QString::fromUtf8(e.what()));
    }
}
