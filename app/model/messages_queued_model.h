#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One outgoing call-server record as kept in the table queued_message.
struct MessagesQueuedModel {
    std::optional<qint64> id;        // row id; the queue position (ids only grow)
    QString message;                 // the record's text without STX and ETX
    std::optional<QString> ipAddress; // the call-server address; not filled by the queue

    // Keys "id", "message", "ipAddress" (absent values become null).
    QVariantMap toJson() const;
    // Takes "id" (an integer or absent) and "message" (text); fails with a TypeError otherwise.
    static MessagesQueuedModel fromJson(const QVariantMap &map);

    bool operator==(const MessagesQueuedModel &) const = default;
};
