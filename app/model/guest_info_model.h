#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One guest stay; the map keys are the columns of `guestData` and the fields of the cloud's
// "guestData" documents.
class GuestInfoModel {
public:
    QString guestName;
    QString roomNumber;
    QString phoneNumber;
    QString email;
    QString checkInDate;
    QString checkOutDate;
    QString numberOfGuests;
    QString id;
    qint64 isActive = 0;
    QString countryCode;
    QString code;
    std::optional<QString> time;
    std::optional<QString> checkInTime;
    QString ipAddress;
    std::optional<qint64> sync;

    QVariantMap toJson() const;
    // Throws TypeError when a required key is missing or holds another kind of value.
    static GuestInfoModel fromJson(const QVariantMap &map);
    // The keys of toJson(), in their order.
    static const QStringList &keys();
};
