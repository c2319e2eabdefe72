#pragma once

#include "cloud/cloud_store.h"

#include <QPointer>

#include <functional>

// The live queries a backend has handed out, each with the last result it delivered, so a
// snapshot is sent only when the result really changed.
class LiveQuerySet {
public:
    using Runner = std::function<QCoro::Task<QList<CloudDocument>>(CloudQuery)>;
    explicit LiveQuerySet(Runner runner) : m_runner(std::move(runner)) {}

    // Opens a subscription and schedules its first snapshot on the next loop turn.
    std::unique_ptr<CloudSubscription> open(const CloudQuery &query);
    // Re-runs every open query of `collection` ("" = every query) and sends changed results.
    void refresh(const QString &collection = {});
    // Re-runs every open query touched by one of the written paths.
    void refreshFor(const QList<CloudWrite> &writes);
    bool isEmpty();

private:
    struct Entry {
        QPointer<CloudSubscription> subscription;
        CloudQuery query;
        std::optional<QList<CloudDocument>> last;
        bool running = false;
    };
    QCoro::Task<> run(std::shared_ptr<Entry> entry);
    void prune();

    Runner m_runner;
    QList<std::shared_ptr<Entry>> m_entries;
};
