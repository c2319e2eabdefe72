#include "repositories/refused_write_recovery.h"

#include "cloud/cloud_store.h"
#include "logger.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"

namespace RefusedWriteRecovery {

namespace {
// The local table and row id behind a document path; the tables carry the collections' names.
// Stays are keyed by their room's id, which every stay document also holds in "id"; a pushed
// range document has a generated id and keeps the local one in "id".
std::optional<std::pair<QString, QString>> localRowOf(const CloudWrite &write)
{
    const QStringList segments = write.path.split(QLatin1Char('/'));
    const QString collection = segments.value(segments.size() - 2);
    if (segments.size() == 2 && (collection == QLatin1String("rooms") || collection == QLatin1String("wakeup")))
        return std::pair{collection, segments.at(1)};
    if (segments.size() == 2 && collection == QLatin1String("roomrange")) {
        const QString id = write.fields.value(QStringLiteral("id")).toString();
        return std::pair{collection, id.isEmpty() ? segments.at(1) : id};
    }
    if (segments.size() == 4 && segments.at(0) == QLatin1String("rooms") && collection == QLatin1String("guestData"))
        return std::pair{QStringLiteral("guestData"), segments.at(1)};
    return std::nullopt;
}
} // namespace

QCoro::Task<> putBackToWaiting(QList<CloudWrite> writes, CloudError::Code code, QString reason)
{
    DatabaseHelper db;
    for (const CloudWrite &write : writes) {
        const auto row = localRowOf(write);
        if (row && write.kind == CloudWrite::Kind::Delete && row->first == QLatin1String("wakeup")) {
            co_await db.insertPendingDeletion(row->second);
            Logger::warn(QStringLiteral("Cloud refused the deletion of %1 (%2); it is pending again").arg(write.path, reason));
            continue;
        }
        if (!row || write.kind == CloudWrite::Kind::Delete) {
            Logger::warn(QStringLiteral("Cloud refused the write of %1 (%2); nothing local waits for it").arg(write.path, reason));
            continue;
        }
        // An update finds no document when another desk removed it: sending it again would
        // bring back what was removed. Only an update whose document still exists waits again.
        if (code == CloudError::Code::NotFound && write.kind == CloudWrite::Kind::Update) {
            const auto current = co_await defaultCloudStore()->getDocument(write.path);
            if (!current) {
                Logger::warn(QStringLiteral("Cloud refused the write of %1 (%2); the document is gone").arg(write.path, reason));
                continue;
            }
        }
        // The table name comes from the fixed list above, never from the document.
        const QString sql = QStringLiteral("UPDATE %1 SET sync = 0 WHERE id = ?").arg(row->first);
        co_await db.rawQuery(sql, QVariantList() << row->second);
        Logger::warn(QStringLiteral("Cloud refused the write of %1 (%2); the local row waits for the next push").arg(write.path, reason));
    }
}

} // namespace RefusedWriteRecovery

namespace {
const bool handlerInstalled = [] {
    CloudStore::setRefusedWritesHandler([](const QList<CloudWrite> &writes, const CloudError &refusal) {
        spawn(RefusedWriteRecovery::putBackToWaiting(writes, refusal.code(), QString::fromUtf8(refusal.what())));
    });
    return true;
}();
} // namespace
