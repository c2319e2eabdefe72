#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace MapFields {
class FieldSource;
}

// One room of a call server; map keys are the columns of `rooms` and the fields of "rooms".
class RoomModel {
public:
    QString id;
    QString roomNumber;
    QString guestName;
    QString ipAddress;
    QString checkInDate;
    QString checkOutDate;
    std::optional<qint64> sync;

    QVariantMap toJson() const;
    // Missing text keys become ""; a value of another kind throws TypeError.
    static RoomModel fromJson(const QVariantMap &map);
    // The same reading from any field source (a row of the local store read in place).
    static RoomModel fromFields(const MapFields::FieldSource &source);
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(RoomModel, Q_RELOCATABLE_TYPE);
