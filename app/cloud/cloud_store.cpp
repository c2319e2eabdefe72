/*
 * Implements the backend-independent parts of CloudStore: batch validation, path checks, the
 * process-wide refused-writes hook and random document ids. It also provides single-write helpers,
 * each of which wraps one write in a batch and commits it. defaultCloudStore fetches the store
 * registered under kCloudStorePlugin.
 */
#include "cloud/cloud_store.h"

#include "platform/plugin_registry.h"

#include <QRandomGenerator>

CloudWriteBatch &CloudWriteBatch::add(CloudWrite write)
{
    // A full batch or a bad path throws CloudError InvalidArgument and leaves the batch unchanged.
    if (isFull())
        throw CloudError(CloudError::Code::InvalidArgument,
                         QStringLiteral("A write batch holds at most %1 writes").arg(maxWrites));
    CloudPath::requireDocument(write.path);
    m_writes.append(std::move(write));
    return *this;
}

namespace CloudPath {
namespace {
QStringList segments(const QString &path)
{
    return path.split(QLatin1Char('/'));
}
bool wellFormed(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Empty segments reject leading, trailing or doubled slashes: "rooms/", "/rooms" and
    // "rooms//x" are all malformed.
    for (const QString &segment : segments(path))
        if (segment.isEmpty())
            return false;
    return true;
}
} // namespace

bool isCollection(const QString &path)
{
    // Example: "rooms/abc/guestData" has three segments and is a collection; "rooms/abc" has two
    // and is a document.
    return wellFormed(path) && segments(path).size() % 2 == 1;
}
bool isDocument(const QString &path)
{
    return wellFormed(path) && segments(path).size() % 2 == 0;
}
QString parentOf(const QString &documentPath)
{
    // Drops the last segment: "rooms/abc/guestData/xyz" gives "rooms/abc/guestData".
    return documentPath.section(QLatin1Char('/'), 0, -2);
}
void requireCollection(const QString &path)
{
    if (!isCollection(path))
        throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("Not a collection path: \"%1\"").arg(path));
}
void requireDocument(const QString &path)
{
    if (!isDocument(path))
        throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("Not a document path: \"%1\"").arg(path));
}
} // namespace CloudPath

namespace {
CloudStore::RefusedWritesHandler &refusedWritesHandler()
{
    // A function-local static, so the handler exists on first use; while it is empty,
    // reportRefusedWrites does nothing.
    static CloudStore::RefusedWritesHandler handler;
    return handler;
}
} // namespace

void CloudStore::setRefusedWritesHandler(RefusedWritesHandler handler)
{
    refusedWritesHandler() = std::move(handler);
}

void CloudStore::reportRefusedWrites(const QList<CloudWrite> &writes, const CloudError &refusal)
{
    if (refusedWritesHandler())
        refusedWritesHandler()(writes, refusal);
}

QString CloudStore::newId()
{
    // 62 symbols: bounded(62) picks indexes 0 to 61, which never reaches the string's terminating
    // null, and twenty picks from the system generator make the id.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    id.reserve(20);
    auto *random = QRandomGenerator::system();
    for (int i = 0; i < 20; ++i)
        id.append(QLatin1Char(alphabet[random->bounded(62)]));
    return id;
}

// The batch checks the path, so a bad document path throws before commit is called; setMerge,
// update and remove behave the same way.
QCoro::Task<> CloudStore::set(QString path, CloudFields fields)
{
    CloudWriteBatch batch;
    batch.set(path, fields);
    co_await commit(std::move(batch));
}

QCoro::Task<> CloudStore::setMerge(QString path, CloudFields fields)
{
    CloudWriteBatch batch;
    batch.setMerge(path, fields);
    co_await commit(std::move(batch));
}

QCoro::Task<> CloudStore::update(QString path, CloudFields fields)
{
    CloudWriteBatch batch;
    batch.update(path, fields);
    co_await commit(std::move(batch));
}

QCoro::Task<> CloudStore::remove(QString path)
{
    CloudWriteBatch batch;
    batch.remove(path);
    co_await commit(std::move(batch));
}

QCoro::Task<QString> CloudStore::add(QString collection, CloudFields fields)
{
    CloudPath::requireCollection(collection);
    // The id comes from newId, which a backend may override, and it is returned only after the
    // commit succeeds.
    const QString id = newId();
    CloudWriteBatch batch;
    batch.set(collection + QLatin1Char('/') + id, fields);
    co_await commit(std::move(batch));
    co_return id;
}

std::shared_ptr<CloudStore> defaultCloudStore()
{
    return PluginRegistry::instance().require<CloudStore>(kCloudStorePlugin);
}
