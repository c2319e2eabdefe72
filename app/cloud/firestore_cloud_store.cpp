#include "cloud/firestore_cloud_store.h"

#include "cloud/cloud_value.h"
#include "logger.h"
#include "runtime/spawn.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {
constexpr Millis kLongestReplayWait{60000};

QString quotedFieldPath(const QString &field)
{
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

QJsonObject fieldMask(const CloudFields &fields)
{
    QJsonArray paths;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        paths.append(quotedFieldPath(it.key()));
    return {{QStringLiteral("fieldPaths"), paths}};
}
} // namespace

FirestoreCloudStore::FirestoreCloudStore(const CloudOptions &options, const QString &cacheFilePath)
    : m_options(options), m_http(options.requestTimeoutMs, options.retryBaseMs), m_auth(m_options, m_http),
      m_cacheFile(cacheFilePath), m_cache(m_cacheFile),
      m_live([this](CloudQuery query) { return get(std::move(query)); }), m_replayWait(options.retryBaseMs)
{
    if (!options.isConfigured())
        throw AppError(QStringLiteral("No cloud project configured"));
    m_cacheFile.exec("CREATE TABLE IF NOT EXISTS pending_writes ("
                     " seq INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)");
    SqliteFile::Statement count(m_cacheFile, "SELECT COUNT(*) FROM pending_writes");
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

QString FirestoreCloudStore::pathOf(const QString &name) const
{
    const QString root = documentsRoot() + QLatin1Char('/');
    return name.startsWith(root) ? name.mid(root.size()) : name;
}

QUrl FirestoreCloudStore::url(const QString &suffix) const
{
    const QString host = m_options.emulatorHost.isEmpty() ? QStringLiteral("https://firestore.googleapis.com")
                                                          : QStringLiteral("http://") + m_options.emulatorHost;
    QUrl url(host + QStringLiteral("/v1/") + documentsRoot() + suffix);
    if (!m_options.apiKey.isEmpty() && m_options.emulatorHost.isEmpty())
        url.setQuery(QStringLiteral("key=") + QString::fromUtf8(QUrl::toPercentEncoding(m_options.apiKey)));
    return url;
}

QCoro::Task<QJsonDocument> FirestoreCloudStore::call(QByteArray method, QString suffix, QByteArray body)
{
    for (int attempt = 0;; ++attempt) {
        HttpJsonClient::Request request;
        request.method = method;
        request.url = url(suffix);
        request.body = body;
        request.bearer = co_await m_auth.token();
        bool refused = false;
        try {
            co_return co_await m_http.send(request);
        } catch (const CloudError &e) {
            // An expired or revoked token: sign in again once.
            if (e.code() != CloudError::Code::PermissionDenied || !m_options.hasCredentials() || attempt > 0)
                throw;
            refused = true;
        }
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
        if (w.kind != CloudWrite::Kind::Set)
            write.insert(QStringLiteral("updateMask"), fieldMask(w.fields));
        if (w.kind == CloudWrite::Kind::Update)
            write.insert(QStringLiteral("currentDocument"), QJsonObject{{QStringLiteral("exists"), true}});
        out.append(write);
    }
    return {{QStringLiteral("writes"), out}};
}

QJsonObject FirestoreCloudStore::queryBody(const CloudQuery &query) const
{
    QJsonObject structured{{QStringLiteral("from"),
                            QJsonArray{QJsonObject{{QStringLiteral("collectionId"), query.collection.section(QLatin1Char('/'), -1)}}}}};
    QJsonArray filters;
    for (const CloudFilter &f : query.filters)
        filters.append(QJsonObject{{QStringLiteral("fieldFilter"),
                                    QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), quotedFieldPath(f.field)}}},
                                                {QStringLiteral("op"), QLatin1String(operatorName(f.op))},
                                                {QStringLiteral("value"), CloudValue::encode(f.value)}}}});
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

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::runQuery(CloudQuery query)
{
    const QString parent = query.collection.section(QLatin1Char('/'), 0, -2);
    const QString suffix = (parent.isEmpty() ? QString() : QLatin1Char('/') + parent) + QStringLiteral(":runQuery");
    const QJsonDocument answer = co_await call("POST", suffix, QJsonDocument(queryBody(query)).toJson(QJsonDocument::Compact));
    QList<CloudDocument> out;
    for (const QJsonValue &item : answer.array()) {
        const QJsonObject document = item.toObject().value(QLatin1String("document")).toObject();
        if (document.isEmpty())
            continue;
        out.append(CloudDocument{pathOf(document.value(QLatin1String("name")).toString()),
                                 CloudValue::decodeFields(document.value(QLatin1String("fields")).toObject())});
    }
    co_return out;
}

void FirestoreCloudStore::remember(const CloudQuery &query, const QList<CloudDocument> &result)
{
    if (query.limit > 0 && result.size() >= query.limit) {
        m_cache.put(result);
        return;
    }
    // What the server no longer has under this query must not come back from the cache.
    CloudQuery all = query;
    all.limit = 0;
    m_cache.put(result, goneFrom(m_cache.query(all), result));
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::runGroupQuery(CloudQuery query)
{
    for (const CloudFilter &f : query.filters)
        if (f.op != CloudFilterOp::Equal)
            throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("A group read takes equality filters only"));
    QJsonObject body = queryBody(query);
    QJsonObject structured = body.value(QLatin1String("structuredQuery")).toObject();
    structured.insert(QStringLiteral("from"), QJsonArray{QJsonObject{{QStringLiteral("collectionId"), query.collection},
                                                                     {QStringLiteral("allDescendants"), true}}});
    structured.insert(QStringLiteral("orderBy"),
                      QJsonArray{QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), QStringLiteral("__name__")}}},
                                             {QStringLiteral("direction"), QStringLiteral("ASCENDING")}}});
    structured.insert(QStringLiteral("limit"), m_groupPageSize);
    QList<CloudDocument> all;
    for (;;) {
        if (!all.isEmpty())
            structured.insert(QStringLiteral("startAt"),
                              QJsonObject{{QStringLiteral("values"), QJsonArray{QJsonObject{{QStringLiteral("referenceValue"), fullName(all.last().path)}}}},
                                          {QStringLiteral("before"), false}});
        body.insert(QStringLiteral("structuredQuery"), structured);
        const QJsonDocument answer = co_await call("POST", QStringLiteral(":runQuery"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        QList<CloudDocument> page;
        for (const QJsonValue &item : answer.array()) {
            const QJsonObject document = item.toObject().value(QLatin1String("document")).toObject();
            if (!document.isEmpty())
                page.append(CloudDocument{pathOf(document.value(QLatin1String("name")).toString()),
                                          CloudValue::decodeFields(document.value(QLatin1String("fields")).toObject())});
        }
        all += page;
        // Each page reaches the cache in one transaction; the last one also drops what the
        // server no longer has in the group.
        if (page.size() < m_groupPageSize) {
            m_cache.put(page, goneFrom(m_cache.groupQuery(query), all));
            co_return all;
        }
        m_cache.put(page);
    }
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::getGroup(CloudQuery query)
{
    if (pendingWrites() > 0)
        co_return m_cache.groupQuery(query);
    bool offline = false;
    QList<CloudDocument> result;
    try {
        result = co_await runGroupQuery(query);
    } catch (const CloudError &e) {
        if (e.code() != CloudError::Code::Unavailable)
            throw;
        offline = true;
    }
    if (offline)
        co_return m_cache.groupQuery(query);
    co_return result;
}

QCoro::Task<QList<CloudDocument>> FirestoreCloudStore::get(CloudQuery query)
{
    CloudPath::requireCollection(query.collection);
    if (pendingWrites() > 0)
        co_return m_cache.query(query);
    bool offline = false;
    QList<CloudDocument> result;
    try {
        result = co_await runQuery(query);
    } catch (const CloudError &e) {
        if (e.code() != CloudError::Code::Unavailable)
            throw;
        offline = true;
    }
    if (offline)
        co_return m_cache.query(query);
    remember(query, result);
    co_return result;
}

QCoro::Task<std::optional<CloudDocument>> FirestoreCloudStore::getDocument(QString path)
{
    CloudPath::requireDocument(path);
    if (pendingWrites() > 0)
        co_return m_cache.document(path);
    enum class Outcome { Found, Missing, Offline } outcome = Outcome::Found;
    QJsonDocument answer;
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
        co_return m_cache.document(path);
    if (outcome == Outcome::Missing) {
        m_cache.erase(path);
        co_return std::nullopt;
    }
    CloudDocument doc{path, CloudValue::decodeFields(answer.object().value(QLatin1String("fields")).toObject())};
    m_cache.put({doc});
    co_return doc;
}

QCoro::Task<> FirestoreCloudStore::commit(CloudWriteBatch batch)
{
    if (batch.isEmpty())
        co_return;
    const QJsonObject body = commitBody(batch.writes());
    bool queued = pendingWrites() > 0;
    if (!queued) {
        try {
            co_await call("POST", QStringLiteral(":commit"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        } catch (const CloudError &e) {
            if (e.code() != CloudError::Code::Unavailable)
                throw;
            queued = true;
        }
    }
    if (queued) {
        // Behind writes already waiting, so the server sees them in the order they were made.
        enqueue(body);
        if (!m_replaying && !m_replayTimer.isActive()) {
            std::weak_ptr<bool> alive = m_alive;
            m_replayTimer = TimerService::instance().singleShot(m_replayWait, [this, alive] {
                if (alive.lock() && *alive.lock())
                    spawn(replay());
            });
        }
    }
    m_cache.apply(batch.writes(), false);
    m_live.refreshFor(batch.writes());
}

void FirestoreCloudStore::enqueue(const QJsonObject &body)
{
    SqliteFile::Statement insert(m_cacheFile, "INSERT INTO pending_writes (body) VALUES (?1)");
    insert.bind(1, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    insert.step();
    ++m_pendingWrites;
}

int FirestoreCloudStore::pendingWrites()
{
    return m_pendingWrites;
}

void FirestoreCloudStore::retryPendingWrites()
{
    m_replayTimer.cancel();
    m_replayWait = Millis(m_options.retryBaseMs);
    if (!m_replaying)
        spawn(replay());
}

QCoro::Task<> FirestoreCloudStore::replay()
{
    if (m_replaying)
        co_return;
    m_replaying = true;
    std::weak_ptr<bool> alive = m_alive;
    bool replayedAny = false;
    for (;;) {
        qint64 seq = 0;
        QByteArray body;
        {
            SqliteFile::Statement head(m_cacheFile, "SELECT seq, body FROM pending_writes ORDER BY seq LIMIT 1");
            if (!head.step())
                break;
            seq = head.integer(0);
            body = head.text(1).toUtf8();
        }
        bool unreachable = false;
        QString refusal;
        try {
            co_await call("POST", QStringLiteral(":commit"), body);
        } catch (const CloudError &e) {
            if (e.code() == CloudError::Code::Unavailable)
                unreachable = true;
            else
                refusal = QString::fromUtf8(e.what());
        }
        if (!alive.lock() || !*alive.lock())
            co_return;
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
        if (!refusal.isEmpty()) {
            Logger::warn(QStringLiteral("Cloud store refused a queued write: ") + refusal);
            // The cache holds the refused change; let the server's copy come back on next read.
            const QJsonArray writes = QJsonDocument::fromJson(body).object().value(QLatin1String("writes")).toArray();
            for (const QJsonValue &w : writes) {
                const QJsonObject o = w.toObject();
                const QString name = o.contains(QLatin1String("delete")) ? o.value(QLatin1String("delete")).toString()
                                                                         : o.value(QLatin1String("update")).toObject().value(QLatin1String("name")).toString();
                m_cache.erase(pathOf(name));
            }
        }
        SqliteFile::Statement drop(m_cacheFile, "DELETE FROM pending_writes WHERE seq = ?1");
        drop.bind(1, seq);
        drop.step();
        m_pendingWrites = std::max(0, m_pendingWrites - 1);
        replayedAny = true;
    }
    m_replaying = false;
    m_replayWait = Millis(m_options.retryBaseMs);
    if (replayedAny)
        m_live.refresh();
}

std::unique_ptr<CloudSubscription> FirestoreCloudStore::listen(CloudQuery query)
{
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
        if (m_live.isEmpty()) {
            m_poll.cancel();
            return;
        }
        m_live.refresh();
    });
}
