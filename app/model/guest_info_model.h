#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace MapFields {
class FieldSource;
}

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
    // The same reading from any field source (a row of the local store read in place).
    static GuestInfoModel fromFields(const MapFields::FieldSource &source);
    // The keys of toJson(), in their order.
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(GuestInfoModel, Q_RELOCATABLE_TYPE);
