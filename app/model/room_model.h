#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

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
    static const QStringList &keys();
};
