#include "model/guest_info_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "GuestInfoModel";
}

QVariantMap GuestInfoModel::toJson() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("isActive"), isActive},
        {QStringLiteral("guestName"), guestName},
        {QStringLiteral("roomNumber"), roomNumber},
        {QStringLiteral("code"), code},
        {QStringLiteral("phoneNumber"), phoneNumber},
        {QStringLiteral("email"), email},
        {QStringLiteral("checkInDate"), checkInDate},
        {QStringLiteral("checkOutDate"), checkOutDate},
        {QStringLiteral("time"), time.value_or(QString())},
        {QStringLiteral("numberOfGuests"), numberOfGuests},
        {QStringLiteral("ipAddress"), ipAddress},
        {QStringLiteral("checkInTime"), checkInTime.value_or(QString())},
        {QStringLiteral("sync"), orNull(sync)},
        {QStringLiteral("countryCode"), countryCode},
    };
}

GuestInfoModel GuestInfoModel::fromJson(const QVariantMap &map)
{
    GuestInfoModel m;
    m.id = requireText(map, QStringLiteral("id"), kRecord);
    m.isActive = requireInteger(map, QStringLiteral("isActive"), kRecord);
    m.guestName = requireText(map, QStringLiteral("guestName"), kRecord);
    m.roomNumber = requireText(map, QStringLiteral("roomNumber"), kRecord);
    m.code = requireText(map, QStringLiteral("code"), kRecord);
    m.phoneNumber = requireText(map, QStringLiteral("phoneNumber"), kRecord);
    m.email = requireText(map, QStringLiteral("email"), kRecord);
    m.checkInDate = requireText(map, QStringLiteral("checkInDate"), kRecord);
    m.checkOutDate = requireText(map, QStringLiteral("checkOutDate"), kRecord);
    m.time = optionalText(map, QStringLiteral("time"), kRecord);
    m.numberOfGuests = requireText(map, QStringLiteral("numberOfGuests"), kRecord);
    m.ipAddress = textOrEmpty(map, QStringLiteral("ipAddress"), kRecord);
    m.checkInTime = textOrEmpty(map, QStringLiteral("checkInTime"), kRecord);
    m.sync = optionalInteger(map, QStringLiteral("sync"), kRecord);
    m.countryCode = optionalText(map, QStringLiteral("countryCode"), kRecord).value_or(QStringLiteral("+1"));
    return m;
}

const QStringList &GuestInfoModel::keys()
{
    static const QStringList k{"id", "isActive", "guestName", "roomNumber", "code", "phoneNumber", "email",
                               "checkInDate", "checkOutDate", "time", "numberOfGuests", "ipAddress",
                               "checkInTime", "sync", "countryCode"};
    return k;
}
