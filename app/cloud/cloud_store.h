#pragma once

#include "cloud/cloud_types.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// A live query: snapshot() carries the whole result, first soon after it is opened and then
// whenever the result changes. Deleting the object ends the subscription.
class CloudSubscription : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void snapshot(const QList<CloudDocument> &documents);
    void failed(const QString &message);
};

// The cloud document store the repositories work with. Two backends: the embedded store (its
// own SQLite file, used when no cloud project is configured) and Cloud Firestore over REST.
// Paths are slash-separated: "rooms", "rooms/<id>", "rooms/<id>/guestData", ...
class CloudStore {
public:
    virtual ~CloudStore() = default;

    // One-shot read: from the server, or from the local cache when the server is out of reach.
    virtual QCoro::Task<QList<CloudDocument>> get(CloudQuery query) = 0;
    // One-shot read that must reach the server (the desk's own writes still waiting for it laid
    // over its answer): fails with CloudError Unavailable instead of answering from a cache. A
    // store without a cache is its own server.
    virtual QCoro::Task<QList<CloudDocument>> getFromServer(CloudQuery query) { return get(std::move(query)); }
    // A collection-group read: every document of every collection whose last segment is
    // `query.collection` (a collection id such as "guestData"), filtered by equalities; no limit.
    // Cloud Firestore needs a collection-group index on the filtered field
    // (firestore.indexes.json.example).
    virtual QCoro::Task<QList<CloudDocument>> getGroup(CloudQuery query) = 0;
    virtual QCoro::Task<std::optional<CloudDocument>> getDocument(QString path) = 0;
    // All writes or none. Update fails (CloudError NotFound) when its document is missing.
    virtual QCoro::Task<> commit(CloudWriteBatch batch) = 0;
    virtual std::unique_ptr<CloudSubscription> listen(CloudQuery query) = 0;

    // The network watcher saw the network come back: a store that keeps writes for later sends
    // them now.
    virtual void networkReturned() {}

    // Writes whose commit a caller was told had succeeded (queued while the server was away)
    // but that the server refused when they were finally sent, with the server's error. One
    // handler for the process: the layer that keeps the rows behind the writes.
    using RefusedWritesHandler = std::function<void(const QList<CloudWrite> &writes, const CloudError &refusal)>;
    static void setRefusedWritesHandler(RefusedWritesHandler handler);

    // A new document id (20 letters and digits); nothing is written.
    virtual QString newId();
    QString newDocumentPath(const QString &collection) { return collection + QLatin1Char('/') + newId(); }

    // Single writes, each a batch of one.
    QCoro::Task<> set(QString path, CloudFields fields);
    QCoro::Task<> setMerge(QString path, CloudFields fields);
    QCoro::Task<> update(QString path, CloudFields fields);
    QCoro::Task<> remove(QString path);
    // Adds a document under a generated id and returns that id.
    QCoro::Task<QString> add(QString collection, CloudFields fields);

protected:
    static void reportRefusedWrites(const QList<CloudWrite> &writes, const CloudError &refusal);
};

// The name under which the host registers the cloud store in the PluginRegistry.
inline const QString kCloudStorePlugin = QStringLiteral("cloud_firestore");

// The registered store; fails with an error naming the plug-in when none is registered.
std::shared_ptr<CloudStore> defaultCloudStore();
