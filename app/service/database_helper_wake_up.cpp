/*
 * Local storage for wake-up calls, for ids whose deletion waits to reach the cloud, and for the
 * queue of call-server messages. Each method runs its work as one transaction through
 * inTransaction. Wake-ups and pending deletions are written with the Replace conflict mode. Queued
 * messages enter with sync 0 and are read back by content or oldest first. updateQueuedMessage
 * takes a message out of the waiting set by setting sync to 1 and clearing its address.
 */
#include "service/database_helper.h"

#include "service/database_operation.h"

using namespace DatabaseOperation;

namespace {
const QString kWakeUp = QStringLiteral("wakeup");
const QString kPending = QStringLiteral("pending_deletions");
const QString kQueue = QStringLiteral("queued_message");

// All calls go through one prepared statement. The values are listed by hand, so their order must
// match the column order of WakeUpModel::keys().
void insertWakeUpRows(SqliteConnection &db, const QList<WakeUpModel> &calls)
{
    db.executeMany(SqliteConnection::insertStatement(kWakeUp, WakeUpModel::keys(), Conflict::Replace), calls.size(),
                   [&calls](qsizetype i) -> QVariantList {
                       const WakeUpModel &c = calls.at(i);
                       return {c.id, c.time, c.date, c.destination, c.ipAddress, c.sync};
                   });
}
} // namespace

// --- wake-up calls --------------------------------------------------------------------------------

QCoro::Task<QList<WakeUpModel>> DatabaseHelper::getWakeUpCalls(QString ipAddress)
{
    // An empty address reads the calls of every address.
    return inTransaction<QList<WakeUpModel>>(QStringLiteral("getWakeUpCalls"), [ipAddress](SqliteConnection &db) {
        const Filter filter = Filter().addAddress(ipAddress);
        return readRecords<WakeUpModel>(db, kWakeUp, filter, {}, WakeUpModel::fromFields);
    });
}

QCoro::Task<QList<WakeUpModel>> DatabaseHelper::getUnsyncWakeUpCalls()
{
    return inTransaction<QList<WakeUpModel>>(QStringLiteral("getUnsyncWakeUpCalls"), [](SqliteConnection &db) {
        return readRecords<WakeUpModel>(db, kWakeUp, Filter().add(QStringLiteral("sync = ?"), 0), {}, WakeUpModel::fromFields);
    });
}

QCoro::Task<> DatabaseHelper::insertWakeUp(WakeUpModel call)
{
    return inTransaction<void>(QStringLiteral("insertWakeUp"), [call](SqliteConnection &db) { insertWakeUpRows(db, {call}); });
}

QCoro::Task<> DatabaseHelper::insertWakeUpsBatch(QList<WakeUpModel> calls)
{
    return inTransaction<void>(QStringLiteral("insertWakeUpsBatch"),
                               [calls](SqliteConnection &db) { insertWakeUpRows(db, calls); });
}

QCoro::Task<> DatabaseHelper::updateWakeUpCall(WakeUpModel call)
{
    return inTransaction<void>(QStringLiteral("updateWakeUpCall"), [call](SqliteConnection &db) {
        // Writes every column of the call to the row of its id.
        db.update(kWakeUp, call.toMap(), WakeUpModel::keys(), QStringLiteral("id = ?"), {call.id}, Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::deleteWakeUp(QString id)
{
    // Removes only the local row; nothing is recorded in pending_deletions here.
    return inTransaction<void>(QStringLiteral("deleteWakeUp"),
                               [id](SqliteConnection &db) { db.remove(kWakeUp, QStringLiteral("id = ?"), {id}); });
}

// --- pending deletions ----------------------------------------------------------------------------

QCoro::Task<> DatabaseHelper::insertPendingDeletion(QString id)
{
    return inTransaction<void>(QStringLiteral("insertPendingDeletion"), [id](SqliteConnection &db) {
        // The id is the primary key, so with Replace, recording the same id twice leaves one row.
        db.insert(kPending, {QStringLiteral("id")}, {id}, Conflict::Replace);
    });
}

QCoro::Task<QStringList> DatabaseHelper::getPendingDeletions()
{
    return inTransaction<QStringList>(QStringLiteral("getPendingDeletions"), [](SqliteConnection &db) {
        QStringList ids;
        for (const QVariantMap &row : db.query(kPending))
            ids << row.value(QStringLiteral("id")).toString();
        return ids;
    });
}

QCoro::Task<> DatabaseHelper::deletePendingDeletion(QString id)
{
    // Once the id is gone, storeDownloadedWakeUps no longer holds back a downloaded wake-up of
    // that id.
    return inTransaction<void>(QStringLiteral("deletePendingDeletion"),
                               [id](SqliteConnection &db) { db.remove(kPending, QStringLiteral("id = ?"), {id}); });
}

// --- queued call-server records -------------------------------------------------------------------

QCoro::Task<> DatabaseHelper::insertQueueMessage(QString message, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("insertQueueMessage"), [message, ipAddress](SqliteConnection &db) {
        // The row starts waiting with sync 0. AUTOINCREMENT gives later rows higher ids, which the
        // newest and oldest orderings below rely on.
        db.insert(kQueue, {QStringLiteral("message"), QStringLiteral("sync"), QStringLiteral("ipAddress")},
                  {message, 0, ipAddress}, Conflict::Ignore);
    });
}

QCoro::Task<std::optional<MessagesQueuedModel>> DatabaseHelper::findLatestMessageByContent(QString message, QString ipAddress)
{
    return inTransaction<std::optional<MessagesQueuedModel>>(
        QStringLiteral("findLatestMessageByContent"), [message, ipAddress](SqliteConnection &db) {
            // Ids grow with each insert, so "id DESC" with a limit of 1 picks the most recently
            // queued waiting row of this text and address; nullopt when none waits.
            const auto rows = db.query(kQueue, QStringLiteral("message = ? AND sync = ? AND ipAddress = ?"),
                                       {message, 0, ipAddress}, QStringLiteral("id DESC"), 1);
            return rows.isEmpty() ? std::nullopt : std::optional(MessagesQueuedModel::fromJson(rows.first()));
        });
}

QCoro::Task<QList<MessagesQueuedModel>> DatabaseHelper::getUnsyncMsgs(std::optional<QString> ipAddress)
{
    return inTransaction<QList<MessagesQueuedModel>>(QStringLiteral("getUnsyncMsgs"), [ipAddress](SqliteConnection &db) {
        Filter filter;
        // Without an address every waiting message is read; with one, only that address's.
        filter.add(QStringLiteral("sync = ?"), 0).addAddress(ipAddress.value_or(QString()));
        // Oldest first, also when the rows of every address are read through the index.
        return readRecords<MessagesQueuedModel>(db, kQueue, filter, QStringLiteral("id ASC"), MessagesQueuedModel::fromFields);
    });
}

QCoro::Task<> DatabaseHelper::updateQueuedMessage(MessagesQueuedModel record)
{
    return inTransaction<void>(QStringLiteral("updateQueuedMessage"), [record](SqliteConnection &db) {
        // Marks the record as done: sync 1 and a null address, so it no longer matches the waiting
        // queries above. A record without id binds NULL, and "id = NULL" matches no row.
        QVariantMap values = record.toJson();
        values.insert(QStringLiteral("sync"), 1);
        values.insert(QStringLiteral("ipAddress"), QVariant());
        const QVariant id = record.id ? QVariant(*record.id) : QVariant();
        db.update(kQueue, values, {"id", "message", "ipAddress", "sync"}, QStringLiteral("id = ?"), {id}, Conflict::None);
    });
}
