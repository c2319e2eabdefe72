/*
 * Keeps queued messages as a list of rows with increasing ids, each starting unsynced (sync 0)
 * under its address. Lookups walk that list: findLatestMessageByContent returns the newest
 * unsynced match by content and address, and getUnsyncMsgs returns every unsynced row of an
 * address. Marking a row synced sets sync to 1 and clears its address. unsynced() lets a test read
 * the texts still waiting.
 */
#pragma once

#include "link/queued_message_store.h"
#include "runtime/app_error.h"

// The table queued_message in memory, for tests that run in virtual time.
class MemoryQueuedMessageStore final : public QueuedMessageStore {
public:
    struct Row {
        qint64 id;
        QString message;
        int sync;
        QString ipAddress;
    };
    QList<Row> rows;
    qint64 nextId = 1;
    bool failWrites = false; // every insert fails, as a full disk would

    QCoro::Task<> insertQueueMessage(QString message, QString address) override
    {
        if (failWrites)
            throw AppError(QStringLiteral("database or disk is full"));
        rows << Row{nextId++, message, 0, address};
        co_return;
    }
    QCoro::Task<std::optional<MessagesQueuedModel>> findLatestMessageByContent(QString message, QString address) override
    {
        // Walks backwards so the newest matching unsynced row wins when the same text was queued
        // more than once.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            if (it->message == message && it->sync == 0 && it->ipAddress == address)
                co_return toModel(*it);
        co_return std::nullopt;
    }
    QCoro::Task<QList<MessagesQueuedModel>> getUnsyncMsgs(QString address) override
    {
        QList<MessagesQueuedModel> out;
        // An empty address returns the unsynced rows of every address.
        for (const auto &row : rows)
            if (row.sync == 0 && (address.isEmpty() || row.ipAddress == address))
                out << toModel(row);
        co_return out;
    }
    QCoro::Task<> updateQueuedMessage(MessagesQueuedModel record) override
    {
        for (auto &row : rows)
            if (record.id && row.id == *record.id) {
                row.sync = 1;
                row.ipAddress.clear();
            }
        co_return;
    }

    QStringList unsynced() const
    {
        QStringList out;
        for (const auto &row : rows)
            if (row.sync == 0)
                out << row.message;
        return out;
    }

private:
    static MessagesQueuedModel toModel(const Row &row)
    {
        MessagesQueuedModel model;
        model.id = row.id;
        model.message = row.message;
        return model;
    }
};
