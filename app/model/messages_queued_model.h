#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace MapFields {
class FieldSource;
}

// One outgoing call-server record as kept in `queued_message`.
class MessagesQueuedModel {
public:
    std::optional<qint64> id;
    QString message;
    std::optional<QString> ipAddress;

    QVariantMap toJson() const;
    // Takes "id" (integer or absent) and "message" (required text) only.
    static MessagesQueuedModel fromJson(const QVariantMap &map);
    // The same reading from any field source (a row of the local store read in place).
    static MessagesQueuedModel fromFields(const MapFields::FieldSource &source);
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(MessagesQueuedModel, Q_RELOCATABLE_TYPE);
