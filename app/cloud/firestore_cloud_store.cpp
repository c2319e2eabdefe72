/*
 * Implements the cloud store over Firestore's REST API, backed by a local SQLite cache and a
 * durable queue of commits. Each read first snapshots the queued writes (queuedNow), then asks the
 * server. On the cache thread it stores the answer and lays the still-queued writes over it, and
 * it falls back to the cache when the server is unreachable. A commit goes straight to the server
 * unless something already waits or the server is unreachable. In that case its body joins
 * pending_writes, and replay() sends the rows oldest first with a growing back-off. All cache and
 * queue access runs as jobs on m_worker in posting order, m_pendingWrites counts the rows ahead of
 * later jobs, and m_alive lets coroutines and timers notice the store is gone.
 */
#include "cloud/firestore_cloud_store.h"

#include "cloud/cloud_value.h"
#include "logger.h"
#include "runtime/spawn.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {
// Upper bound for the replay back-off, which doubles from retryBaseMs up to 60 seconds.
constexpr Millis kLongestReplayWait{60000};

QString quotedFieldPath(const QString &field)
{
    // A plain identifier passes unchanged. Anything else, e.g. "a.b" or "1x", is wrapped in
    // backquotes with backslashes and backquotes escaped, so a`b becomes `a\`b`.
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z_0-9]*$"));
    if (simple.match(field).hasMatch())
        return field;
    QString escaped = field;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("`"), QLatin1String("\\`"));
    return QLatin1Char('`') + escaped + QLatin1Char('`');
}

const char *operatorName(CloudFilterOp op)
{
    switch (op) {
    case CloudFilterOp::Equal: return "EQUAL";
    case CloudFilterOp::NotEqual: return "NOT_EQUAL";
    case CloudFilterOp::LessThan: return "LESS_THAN";
    case CloudFilterOp::LessOrEqual: return "LESS_THAN_OR_EQUAL";
    case CloudFilterOp::GreaterThan: return "GREATER_THAN";
    case CloudFilterOp::GreaterOrEqual: return "GREATER_THAN_OR_EQUAL";
    }
    // Reached only for a value outside the enumerators.
    return "EQUAL";
}

// The cached documents not among what the server answered.
QList<QString> goneFrom(const QList<CloudDocument> &cached, const QList<CloudDocument> &answer)
{
    QSet<QString> present;
    for (const CloudDocument &doc : answer)
        present.insert(doc.path);
    QList<QString> gone;
    for (const CloudDocument &doc : cached)
        if (!present.contains(doc.path))
            gone << doc.path;
    return gone;
}

// A document name of the server's answer as a path under `root` (the documents root and "/").
QString pathUnder(const QString &root, const QString &name)
{
    // Names outside the root are returned unchanged.
    return name.startsWith(root) ? name.mid(root.size()) : name;
}

// A commit body (sent, or read back from the queue) as the writes it carries.
QList<CloudWrite> writesOf(const QByteArray &body, const QString &root)
{
    QList<CloudWrite> out;
    // A body that does not parse yields no writes.
    for (const QJsonValue &item : QJsonDocument::fromJson(body).object().value(QLatin1String("writes")).toArray()) {
        const QJsonObject w = item.toObject();
        if (w.contains(QLatin1String("delete"))) {
            out.append({CloudWrite::Kind::Delete, pathUnder(root, w.value(QLatin1String("delete")).toString()), {}});
            continue;
        }
        const QJsonObject document = w.value(QLatin1String("update")).toObject();
        CloudWrite write;
        write.path = pathUnder(root, document.value(QLatin1String("name")).toString());
        write.fields = CloudValue::decodeFields(document.value(QLatin1String("fields")).toObject());
        // Undoes commitBody: no updateMask means Set; a mask plus the currentDocument precondition
        // means Update; a mask alone means Merge.
        write.kind = !w.contains(QLatin1String("updateMask"))      ? CloudWrite::Kind::Set
                     : w.contains(QLatin1String("currentDocument")) ? CloudWrite::Kind::Update
                                                                     : CloudWrite::Kind::Merge;
        out.append(write);
    }
    return out;
}

// A runQuery answer read into documents. One unreadable document must not fail the whole
// answer: it is left out, with the warning to log.
struct QueryAnswer {
    QList<CloudDocument> documents;
    QStringList skipped;
    int items = 0;     // documents the server sent, readable or not
    QString lastName;  // the last one's full name, where the next page starts
};

QueryAnswer readQueryAnswer(const QByteArray &body, const QString &root)
{
    QueryAnswer out;
    for (const QJsonValue &item : QJsonDocument::fromJson(body).array()) {
        const QJsonObject document = item.toObject().value(QLatin1String("document")).toObject();
        // Items without a document object are neither read nor counted.
        if (document.isEmpty())
            continue;
        ++out.items;
        // Set before decoding, so paging still moves past a document that fails to decode.
        out.lastName = document.value(QLatin1String("name")).toString();
        const QString path = pathUnder(root, out.lastName);
        try {
            out.documents.append(CloudDocument{path, CloudValue::decodeFields(document.value(QLatin1String("fields")).toObject())});
        } catch (const CloudError &e) {
            out.skipped << QStringLiteral("Skipped cloud document %1: %2").arg(path, QString::fromUtf8(e.what()));
        }
    }
    return out;
}

// The queued writes after `afterSeq`, oldest first.
struct QueuedRows {
    qint64 lastSeq = 0;
    QList<CloudWrite> writes;
};

QueuedRows queuedAfter(SqliteFile &file, const QString &root, qint64 afterSeq)
{
    // lastSeq starts at afterSeq, so an empty result leaves the caller's position where it was.
    QueuedRows queued{afterSeq, {}};
    SqliteFile::Statement rows(file, "SELECT seq, body FROM pending_writes WHERE seq > ?1 ORDER BY seq");
    rows.bind(1, afterSeq);
    while (rows.step()) {
        queued.lastSeq = rows.integer(0);
        queued.writes += writesOf(rows.text(1).toUtf8(), root);
    }
    return queued;
}

// Keeps a query's answer in the cache. What the server no longer has under the query must not
// come back from the cache.
void remember(DocumentTable &cache, const CloudQuery &query, const QList<CloudDocument> &result)
{
    // A result that fills the limit may not show everything the server has, so nothing is dropped.
    // With limit 10 and 7 results, every cached document matching the query without its limit but
    // absent from the 7 is removed.
    if (query.limit > 0 && result.size() >= query.limit) {
        cache.put(result);
        return;
    }
    CloudQuery all = query;
    all.limit = 0;
    cache.put(result, goneFrom(cache.query(all), result));
}

// The server's answer with the desk's own queued changes laid over it, in the cache. Returns
// the cache's answer, or nothing when no write waits.
template<typename Answer>
std::optional<Answer> layOver(DocumentTable &cache, const QList<CloudWrite> &writes,
                              const std::function<bool(const QString &)> &concerns, const std::function<Answer()> &reread)
{
    // Returns nothing only when no write waits. When writes wait but none concern this read,
    // reread still runs, so the caller takes the cache's answer.
    if (writes.isEmpty())
        return std::nullopt;
    QList<CloudWrite> relevant;
    for (const CloudWrite &w : writes)
        if (concerns(w.path))
            relevant.append(w);
    if (!relevant.isEmpty())
        cache.apply(relevant, false);
    return reread();
}

// After a wait on the cache thread: the store may have been closed meanwhile.
void requireOpen(const std::weak_ptr<bool> &alive)
{
    // The pointer is empty once the store's shared flag is released, and false from the destructor
    // on.
    const auto open = alive.lock();
    if (!open || !*open)
        throw CloudError(CloudError::Code::Unavailable, QStringLiteral("The cloud store was closed"));
}

QJsonObject fieldMask(const CloudFields &fields)
{
    QJsonArray paths;
    // The mask names each top-level key of the fields, quoted like a query field path.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        paths.append(quotedFieldPath(it.key()));
    return {{QStringLiteral("fieldPaths"), paths}};
}
} // namespace

// The live-query set fetches through get(), so its refreshes also get the cache fallback and the
// queued-write overlay. The not-configured check throws only after all members are built.
FirestoreCloudStore::FirestoreCloudStore(const CloudOptions &options, const QString &cacheFilePath)
    : m_options(options), m_http(options.requestTimeoutMs, options.retryBaseMs), m_auth(m_options, m_http),
      m_cacheFile(std::make_unique<SqliteFile>(cacheFilePath)), m_cache(std::make_unique<DocumentTable>(*m_cacheFile)),
      m_worker(QStringLiteral("cloud cache")), m_live([this](CloudQuery query) { return get(std::move(query)); }),
      m_replayWait(options.retryBaseMs)
{
    if (!options.isConfigured())
        throw AppError(QStringLiteral("No cloud project configured"));
    // The AUTOINCREMENT seq records commit order. Rows left from an earlier run are counted and
    // replayed at once.
    m_cacheFile->exec("CREATE TABLE IF NOT EXISTS pending_writes ("
                      " seq INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)");
    SqliteFile::Statement count(*m_cacheFile, "SELECT COUNT(*) FROM pending_writes");
    count.step();
    m_pendingWrites = int(count.integer(0));
    if (pendingWrites() > 0)
        retryPendingWrites();
}

FirestoreCloudStore::~FirestoreCloudStore()
{
    *m_alive = false;
    m_poll.cancel();
    m_replayTimer.cancel();
}

QString FirestoreCloudStore::documentsRoot() const
{
    return QStringLiteral("projects/%1/databases/(default)/documents").arg(m_options.projectId);
}

QString FirestoreCloudStore::fullName(const QString &path) const
{
    return documentsRoot() + QLatin1Char('/') + path;
}

QUrl FirestoreCloudStore::url(const QString &suffix) const
{
    const QString host = m_options.emulatorHost.isEmpty() ? QStringLiteral("https://firestore.googleapis.com")
                                                          : QStringLiteral("http://") + m_options.emulatorHost;
    QUrl url(host + QStringLiteral("/v1/") + documentsRoot() + suffix);
    // The key is sent only to the real service, never to the emulator.
    if (!m_options.apiKey.isEmpty() && m_options.emulatorHost.isEmpty())
        url.setQuery(QStringLiteral("key=") + QString::fromUtf8(QUrl::toPercentEncoding(m_options.apiKey)));
    return url;
}

template<typename R>
QCoro::Task<R> FirestoreCloudStore::onCache(std::function<R()> job)
{
    return m_worker.run<R>(std::move(job));
}

QCoro::Task<QByteArray> FirestoreCloudStore::call(QByteArray method, QString suffix, QByteArray body)
{
    // At most two passes. Only a PermissionDenied on the first pass, with credentials configured,
    // drops the token and goes round again. Every other error, and any error on the second pass,
    // reaches the caller.
    for (int attempt = 0;; ++attempt) {
        HttpJsonClient::Request request;
        request.method = method;
        request.url = url(suffix);
        request.body = body;
        request.bearer = co_await m_auth.token();
        // A hung server costs one time-out, not four: a read then answers from the cache and a
        // write waits in the queue, so the clerk goes on.
        request.retryTimeouts = false;
        bool refused = false;
        try {
            QByteArray answer = co_await m_http.sendRaw(request);
            // Any answer marks the server present. Unreachable marks it away, which makes the read
            // methods answer from the cache while rows are queued.
            m_serverAway = false;
            co_return answer;
        } catch (const CloudError &e) {
            if (e.code() == CloudError::Code::Unavailable)
                m_serverAway = true;
            // An expired or revoked token: sign in again once.
            if (e.code() != CloudError::Code::PermissionDenied || !m_options.hasCredentials() || attempt > 0)
                throw;
            refused = true;
        }
        // The token is dropped after the handler; the next pass then asks m_auth for a new one.
        if (refused)
            m_auth.invalidate();
    }
}

QJsonObject FirestoreCloudStore::commitBody(const QList<CloudWrite> &writes) const
{
    QJsonArray out;
    for (const CloudWrite &w : writes) {
        if (w.kind == CloudWrite::Kind::Delete) {
            out.append(QJsonObject{{QStringLiteral("delete"), fullName(w.path)}});
            continue;
        }
        QJsonObject write{{QStringLiteral("update"), QJsonObject{{QStringLiteral("name"), fullName(w.path)},
                                                                 {QStringLiteral("fields"), CloudValue::encodeFields(w.fields)}}}};
        // Set replaces the whole document. Merge and Update send an updateMask of their top-level
        // fields, so other fields stay. Update also requires the document to exist, so the server
        // fails it on a missing document.
        if (w.kind != CloudWrite::Kind::Set)
            write.insert(QStringLiteral("updateMask"), fieldMask(w.fields));
        if (w.kind == CloudWrite::Kind::Update)
            write.insert(QStringLiteral("currentDocument"), QJsonObject{{QStringLiteral("exists"), true}});
        out.append(write);
    }
    return {{QStringLiteral("writes"), out}};
}

QCoro::Task<FirestoreCloudStore::Queued> FirestoreCloudStore::queuedNow()
{
    // No row waits for the jobs posted from now on: nothing to read.
    if (pendingWrites() == 0)
        co_return Queued{};
    // Reads every queued row (after seq 0) on the cache thread. lastSeq marks where the same read
    // later resumes with queuedAfter, so rows queued in between are laid over too.
    SqliteFile *file = m_cacheFile.get();
    const QString root = fullName({});
    std::function<Queued()> job = [file, root] {
        QueuedRows rows = queuedAfter(*file, root, 0);
        return Queued{rows.lastSeq, std::move(rows.writes)};
    };
    co_return co_await onCache(std::move(job));
}

void FirestoreCloudStore::serverAnswered()
{
    // A read that got through shows the server is back: replay starts if rows wait and none is
    // running.
    if (!m_replaying && pendingWrites() > 0)
        retryPendingWrites();
}

void FirestoreCloudStore::logSkipped(const QStringList &warnings)
{
    for (const QString &warning : warnings)
        Logger::warn(warning);
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::fromCache(CloudQuery query)
{
    DocumentTable *cache = m_cache.get();
    std::function<QList<CloudDocument>()> job = [cache, query] { return cache->query(query); };
    co_return co_await onCache(std::move(job));
}

QJsonObject FirestoreCloudStore::queryBody(const CloudQuery &query) const
{
    // Only the last path segment is the collection id; readCollection puts the parent path into
    // the URL.
    QJsonObject structured{{QStringLiteral("from"),
                            QJsonArray{QJsonObject{{QStringLiteral("collectionId"), query.collection.section(QLatin1Char('/'), -1)}}}}};
    QJsonArray filters;
    for (const CloudFilter &f : query.filters)
        filters.append(QJsonObject{{QStringLiteral("fieldFilter"),
                                    QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), quotedFieldPath(f.field)}}},
                                                {QStringLiteral("op"), QLatin1String(operatorName(f.op))},
                                                {QStringLiteral("value"), CloudValue::encode(f.value)}}}});
    // One filter goes in as it is; several are ANDed; none leaves no where clause.
    if (filters.size() == 1)
        structured.insert(QStringLiteral("where"), filters.first());
    else if (filters.size() > 1)
        structured.insert(QStringLiteral("where"),
                          QJsonObject{{QStringLiteral("compositeFilter"),
                                       QJsonObject{{QStringLiteral("op"), QStringLiteral("AND")}, {QStringLiteral("filters"), filters}}}});
    if (query.limit > 0)
        structured.insert(QStringLiteral("limit"), query.limit);
    return {{QStringLiteral("structuredQuery"), structured}};
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::runGroupQuery(CloudQuery query)
{
    // Any operator but Equal is refused with InvalidArgument before a request is made.
    for (const CloudFilter &f : query.filters)
        if (f.op != CloudFilterOp::Equal)
            throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("A group read takes equality filters only"));
    QJsonObject body = queryBody(query);
    QJsonObject structured = body.value(QLatin1String("structuredQuery")).toObject();
    // The whole collection string becomes the id, searched in all descendants. Ordering by
    // document name lets each page start just after the previous page's last name (before: false).
    structured.insert(QStringLiteral("from"), QJsonArray{QJsonObject{{QStringLiteral("collectionId"), query.collection},
                                                                     {QStringLiteral("allDescendants"), true}}});
    structured.insert(QStringLiteral("orderBy"),
                      QJsonArray{QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), QStringLiteral("__name__")}}},
                                             {QStringLiteral("direction"), QStringLiteral("ASCENDING")}}});
    // The page size replaces any query.limit.
    structured.insert(QStringLiteral("limit"), m_groupPageSize);
    DocumentTable *cache = m_cache.get();
    const QString root = fullName({});
    const int pageSize = m_groupPageSize;
    QList<CloudDocument> all;
    QString lastName;
    for (;;) {
        if (!lastName.isEmpty())
            structured.insert(QStringLiteral("startAt"),
                              QJsonObject{{QStringLiteral("values"), QJsonArray{QJsonObject{{QStringLiteral("referenceValue"), lastName}}}},
                                          {QStringLiteral("before"), false}});
        body.insert(QStringLiteral("structuredQuery"), structured);
        const QByteArray answer = co_await call("POST", QStringLiteral(":runQuery"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        // Read and cached on the cache thread, each page in one transaction; the last one also
        // drops what the server no longer has in the group.
        std::function<QueryAnswer()> job = [cache, root, answer, query, all, pageSize] {
            QueryAnswer page = readQueryAnswer(answer, root);
            // items counts undecodable documents too, so a page full of them still counts as full
            // and paging continues.
            if (page.items < pageSize)
                cache->put(page.documents, goneFrom(cache->groupQuery(query), all + page.documents));
            else
                cache->put(page.documents);
            return page;
        };
        std::weak_ptr<bool> alive = m_alive;
        const QueryAnswer page = co_await onCache(std::move(job));
        requireOpen(alive);
        logSkipped(page.skipped);
        all += page.documents;
        // A short page, including an empty one, ends the read.
        if (page.items < pageSize)
            co_return all;
        lastName = page.lastName;
    }
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::getGroup(CloudQuery query)
{
    DocumentTable *cache = m_cache.get();
    std::function<QList<CloudDocument>()> cached = [cache, query] { return cache->groupQuery(query); };
    // While the server is known to be away, the cache holds the desk's queued changes.
    if (m_serverAway && pendingWrites() > 0)
        co_return co_await onCache(std::move(cached));
    // As for a single collection: the server's answer with the desk's queued changes laid over
    // it. The cache alone would miss what other desks wrote, and a push that looks its records up
    // here would then add them a second time.
    std::weak_ptr<bool> alive = m_alive;
    // Snapshot of the queue before the request; rows added later are read from before.lastSeq.
    const Queued before = co_await queuedNow();
    requireOpen(alive);
    bool offline = false;
    QList<CloudDocument> result;
    try {
        result = co_await runGroupQuery(query);
    } catch (const CloudError &e) {
        if (e.code() != CloudError::Code::Unavailable)
            throw;
        offline = true;
    }
    // Unreachable falls back to the cache; other errors reach the caller.
    if (offline)
        co_return co_await onCache(std::move(cached));
    SqliteFile *file = m_cacheFile.get();
    const QString root = fullName({});
    const QString group = query.collection;
    std::function<std::optional<QList<CloudDocument>>()> job = [cache, file, root, before, group, cached] {
        const QList<CloudWrite> waiting = before.writes + queuedAfter(*file, root, before.lastSeq).writes;
        // Concerns writes whose parent collection's last segment equals the group, at any depth.
        return layOver(*cache, waiting, [&group](const QString &path) {
            return CloudPath::parentOf(path).section(QLatin1Char('/'), -1) == group;
        }, cached);
    };
    std::optional<QList<CloudDocument>> laid = co_await onCache(std::move(job));
    requireOpen(alive);
    // With nothing queued the server's pages, already cached by runGroupQuery, are the answer.
    if (!laid)
        co_return result;
    serverAnswered();
    co_return std::move(*laid);
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::get(CloudQuery query)
{
    return readCollection(std::move(query), true);
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::getFromServer(CloudQuery query)
{
    return readCollection(std::move(query), false);
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::readCollection(CloudQuery query, bool cacheAllowed)
{
    CloudPath::requireCollection(query.collection);
    // While the server is known to be away, the cache holds the desk's queued changes.
    if (cacheAllowed && m_serverAway && pendingWrites() > 0)
        co_return co_await fromCache(query);
    // Writes queued when the read starts: the replay may commit them while the read is under
    // way, so the server's answer need not show them yet.
    std::weak_ptr<bool> alive = m_alive;
    const Queued before = co_await queuedNow();
    requireOpen(alive);
    // For "shops/a/orders" the parent is "shops/a" and the suffix "/shops/a:runQuery"; for
    // "orders" it is just ":runQuery".
    const QString parent = query.collection.section(QLatin1Char('/'), 0, -2);
    const QString suffix = (parent.isEmpty() ? QString() : QLatin1Char('/') + parent) + QStringLiteral(":runQuery");
    bool offline = false;
    QByteArray answer;
    try {
        answer = co_await call("POST", suffix, QJsonDocument(queryBody(query)).toJson(QJsonDocument::Compact));
    } catch (const CloudError &e) {
        // getFromServer, which does not allow the cache, passes Unreachable on as well.
        if (e.code() != CloudError::Code::Unavailable || !cacheAllowed)
            throw;
        offline = true;
    }
    if (offline)
        co_return co_await fromCache(query);
    struct Read {
        QueryAnswer answer;
        bool laidOver = false;
    };
    DocumentTable *cache = m_cache.get();
    SqliteFile *file = m_cacheFile.get();
    const QString root = fullName({});
    std::function<Read()> job = [cache, file, root, answer, query, before] {
        Read read{readQueryAnswer(answer, root)};
        // Cached before the overlay, so the reread sees the server's answer with the queued writes
        // applied on top.
        remember(*cache, query, read.answer.documents);
        const QList<CloudWrite> waiting = before.writes + queuedAfter(*file, root, before.lastSeq).writes;
        const QString collection = query.collection;
        std::function<QList<CloudDocument>()> reread = [cache, &query] { return cache->query(query); };
        // Only writes directly in this collection are applied.
        if (auto laid = layOver(*cache, waiting, [&collection](const QString &path) { return CloudPath::parentOf(path) == collection; }, reread)) {
            read.answer.documents = std::move(*laid);
            read.laidOver = true;
        }
        return read;
    };
    Read read = co_await onCache(std::move(job));
    requireOpen(alive);
    logSkipped(read.answer.skipped);
    if (read.laidOver)
        serverAnswered();
    co_return std::move(read.answer.documents);
}

QCoro::Task<std::optional<CloudDocument>> FirestoreCloudStore::getDocument(QString path)
{
    CloudPath::requireDocument(path);
    DocumentTable *cache = m_cache.get();
    std::function<std::optional<CloudDocument>()> cached = [cache, path] { return cache->document(path); };
    if (m_serverAway && pendingWrites() > 0)
        co_return co_await onCache(std::move(cached));
    std::weak_ptr<bool> alive = m_alive;
    const Queued before = co_await queuedNow();
    requireOpen(alive);
    // NotFound is a result here, not an error.
    enum class Outcome { Found, Missing, Offline } outcome = Outcome::Found;
    QByteArray answer;
    try {
        answer = co_await call("GET", QLatin1Char('/') + path, {});
    } catch (const CloudError &e) {
        if (e.code() == CloudError::Code::NotFound)
            outcome = Outcome::Missing;
        else if (e.code() == CloudError::Code::Unavailable)
            outcome = Outcome::Offline;
        else
            throw;
    }
    if (outcome == Outcome::Offline)
        co_return co_await onCache(std::move(cached));
    struct Read {
        std::optional<CloudDocument> document;
        bool laidOver = false;
    };
    SqliteFile *file = m_cacheFile.get();
    const QString root = fullName({});
    const bool found = outcome == Outcome::Found;
    std::function<Read()> job = [cache, file, root, answer, path, found, before, cached] {
        Read read;
        // A missing document removes any cached copy; a found one replaces it.
        if (!found) {
            cache->erase(path);
        } else {
            read.document = CloudDocument{path, CloudValue::decodeFields(QJsonDocument::fromJson(answer).object().value(QLatin1String("fields")).toObject())};
            cache->put({*read.document});
        }
        const QList<CloudWrite> waiting = before.writes + queuedAfter(*file, root, before.lastSeq).writes;
        // Only queued writes to this exact path are applied.
        if (auto laid = layOver(*cache, waiting, [&path](const QString &written) { return written == path; }, cached)) {
            read.document = std::move(*laid);
            read.laidOver = true;
        }
        return read;
    };
    Read read = co_await onCache(std::move(job));
    requireOpen(alive);
    if (read.laidOver)
        serverAnswered();
    co_return std::move(read.document);
}

QCoro::Task<> FirestoreCloudStore::commit(CloudWriteBatch batch)
{
    // An empty batch does nothing.
    if (batch.isEmpty())
        co_return;
    const QList<CloudWrite> writes = batch.writes();
    const QByteArray body = QJsonDocument(commitBody(writes)).toJson(QJsonDocument::Compact);
    // While any row waits, the batch is queued without asking the server, so it cannot overtake
    // earlier writes. Errors other than Unreachable reach the caller before anything is cached.
    bool queued = pendingWrites() > 0;
    if (!queued) {
        try {
            co_await call("POST", QStringLiteral(":commit"), body);
        } catch (const CloudError &e) {
            if (e.code() != CloudError::Code::Unavailable)
                throw;
            queued = true;
        }
    }
    if (queued) {
        // Behind writes already waiting, so the server sees them in the order they were made.
        // Counted now: the job below comes before any the replay posts.
        ++m_pendingWrites;
        // A replay is scheduled only when none is running or already scheduled; it waits the
        // current back-off.
        if (!m_replaying && !m_replayTimer.isActive()) {
            std::weak_ptr<bool> alive = m_alive;
            m_replayTimer = TimerService::instance().singleShot(m_replayWait, [this, alive] {
                if (alive.lock() && *alive.lock())
                    spawn(replay());
            });
        }
    }
    DocumentTable *cache = m_cache.get();
    SqliteFile *file = m_cacheFile.get();
    // Queueing and applying run in one job, so the cache shows the write even while it only waits
    // in the queue.
    std::function<void()> job = [cache, file, writes, body, queued] {
        if (queued) {
            SqliteFile::Statement insert(*file, "INSERT INTO pending_writes (body) VALUES (?1)");
            insert.bind(1, QString::fromUtf8(body));
            insert.step();
        }
        cache->apply(writes, false);
    };
    std::weak_ptr<bool> alive = m_alive;
    co_await onCache(std::move(job));
    // Live queries are refreshed only while the store is still alive.
    if (alive.lock() && *alive.lock())
        m_live.refreshFor(writes);
}

int FirestoreCloudStore::pendingWrites()
{
    return m_pendingWrites;
}

void FirestoreCloudStore::networkReturned()
{
    // Cleared even with nothing queued, so reads try the server again.
    m_serverAway = false;
    if (pendingWrites() > 0)
        retryPendingWrites();
}

void FirestoreCloudStore::retryPendingWrites()
{
    // Worth asking again: reads go to the server while the replay runs.
    m_serverAway = false;
    // Drops any scheduled retry and resets the back-off, so replay starts at once.
    m_replayTimer.cancel();
    m_replayWait = Millis(m_options.retryBaseMs);
    if (!m_replaying)
        spawn(replay());
}

QCoro::Task<> FirestoreCloudStore::replay()
{
    // Guards against a second concurrent replay.
    if (m_replaying)
        co_return;
    m_replaying = true;
    std::weak_ptr<bool> alive = m_alive;
    auto gone = [&alive] { return !alive.lock() || !*alive.lock(); };
    SqliteFile *file = m_cacheFile.get();
    DocumentTable *cache = m_cache.get();
    const QString root = fullName({});
    bool replayedAny = false;
    for (;;) {
        std::function<std::optional<std::pair<qint64, QByteArray>>()> head = [file]() -> std::optional<std::pair<qint64, QByteArray>> {
            SqliteFile::Statement first(*file, "SELECT seq, body FROM pending_writes ORDER BY seq LIMIT 1");
            if (!first.step())
                return std::nullopt;
            return std::make_pair(first.integer(0), first.text(1).toUtf8());
        };
        // Counted before the read is posted. If the read finds no row, every counted row is gone.
        // A commit counted after the posting has its insert behind the read. Traced: counted 0,
        // m_pendingWrites 1 leaves 1, so the loop reads again and finds that row.
        const int counted = pendingWrites(); // rows whose jobs come before the read
        const auto next = co_await onCache(std::move(head));
        if (gone())
            co_return;
        if (!next) {
            // A commit queued while the read was on its way waits behind it: read again.
            m_pendingWrites = std::max(0, m_pendingWrites - counted);
            if (pendingWrites() > 0)
                continue;
            break;
        }
        const qint64 seq = next->first;
        const QByteArray body = next->second;
        bool unreachable = false;
        std::optional<CloudError> refusal;
        try {
            // Each row is sent as the body stored at commit time.
            co_await call("POST", QStringLiteral(":commit"), body);
        } catch (const CloudError &e) {
            if (e.code() == CloudError::Code::Unavailable)
                unreachable = true;
            else
                refusal = e;
        }
        if (gone())
            co_return;
        // With a base of 500 ms the retries wait 500, 1000, 2000 ms and so on, capped at 60000.
        // The current wait is used before it doubles.
        if (unreachable) {
            // Still offline: try again later, waiting longer each time.
            m_replaying = false;
            m_replayTimer = TimerService::instance().singleShot(m_replayWait, [this, alive] {
                if (alive.lock() && *alive.lock())
                    spawn(replay());
            });
            m_replayWait = std::min(m_replayWait * 2, kLongestReplayWait);
            co_return;
        }
        // A refused row is logged and dropped, not retried, so it never blocks the rows behind it.
        if (refusal)
            Logger::warn(QStringLiteral("Cloud store refused a queued write: ") + QString::fromUtf8(refusal->what()));
        // Counted now: jobs posted after this one find the row gone.
        m_pendingWrites = std::max(0, m_pendingWrites - 1);
        const bool refused = refusal.has_value();
        // Clearing the cached documents and deleting the row happen in one job.
        std::function<QList<CloudWrite>()> drop = [file, cache, root, body, seq, refused] {
            QList<CloudWrite> writes;
            if (refused) {
                // The cache holds the refused change; let the server's copy come back on next read.
                writes = writesOf(body, root);
                for (const CloudWrite &w : writes)
                    cache->erase(w.path);
            }
            SqliteFile::Statement remove(*file, "DELETE FROM pending_writes WHERE seq = ?1");
            remove.bind(1, seq);
            remove.step();
            return writes;
        };
        const QList<CloudWrite> refusedWrites = co_await onCache(std::move(drop));
        if (gone())
            co_return;
        // Its caller was told it succeeded: whoever keeps the rows behind it must hear.
        if (refusal)
            reportRefusedWrites(refusedWrites, *refusal);
        replayedAny = true;
    }
    // The queue is empty: the back-off is reset, and live queries refresh if any row was sent,
    // accepted or refused.
    m_replaying = false;
    m_replayWait = Millis(m_options.retryBaseMs);
    if (replayedAny)
        m_live.refresh();
}

std::unique_ptr<CloudSubscription> FirestoreCloudStore::listen(CloudQuery query)
{
    // Every listen makes sure polling runs; a running poll is kept.
    auto subscription = m_live.open(query);
    startPolling();
    return subscription;
}

void FirestoreCloudStore::startPolling()
{
    if (m_poll.isActive())
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_poll = TimerService::instance().periodic(Millis(m_options.pollIntervalMs), [this, alive] {
        if (!alive.lock() || !*alive.lock())
            return;
        // Polling stops itself once no subscription is left, and the next listen starts it again.
        if (m_live.isEmpty()) {
            m_poll.cancel();
            return;
        }
        m_live.refresh();
    });
}
