#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One outgoing call-server record as kept in `queued_message`.
class MessagesQueuedModel {
public:
    std::optional<qint64> id;
    QString message;
    std::optional<QString> ipAddress;

    QVariantMap toJson() const;
    // Takes "id" (integer or absent) and "message" (required text) only.
    static MessagesQueuedModel fromJson(const QVariantMap &map);
    static const QStringList &keys();
};
