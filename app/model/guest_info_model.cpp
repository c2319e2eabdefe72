/*
 * Converts one guest stay between a QVariantMap and typed fields. fromJson wraps the map in a
 * MapSource and hands it to fromFields, which any other field source can also call. Each key is
 * read in turn through the MapFields helpers under this record's name, so the first bad key throws
 * and no partial record comes back.
 */
#include "model/guest_info_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
// Record name put into every error, e.g. GuestInfoModel: key "email" is missing (a text expected).
constexpr const char *kRecord = "GuestInfoModel";
}

QVariantMap GuestInfoModel::toJson() const
{
    // An unset time or checkInTime is written as empty text, not as no value, so reading the map
    // back gives "" there rather than nothing; an unset sync goes out as no value.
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
    return fromFields(MapSource(map));
}

GuestInfoModel GuestInfoModel::fromFields(const FieldSource &source)
{
    GuestInfoModel m;
    m.id = requireText(source, QStringLiteral("id"), kRecord);
    m.isActive = requireInteger(source, QStringLiteral("isActive"), kRecord);
    m.guestName = requireText(source, QStringLiteral("guestName"), kRecord);
    m.roomNumber = requireText(source, QStringLiteral("roomNumber"), kRecord);
    m.code = requireText(source, QStringLiteral("code"), kRecord);
    m.phoneNumber = requireText(source, QStringLiteral("phoneNumber"), kRecord);
    m.email = requireText(source, QStringLiteral("email"), kRecord);
    m.checkInDate = requireText(source, QStringLiteral("checkInDate"), kRecord);
    m.checkOutDate = requireText(source, QStringLiteral("checkOutDate"), kRecord);
    m.time = optionalText(source, QStringLiteral("time"), kRecord);
    m.numberOfGuests = requireText(source, QStringLiteral("numberOfGuests"), kRecord);
    m.ipAddress = textOrEmpty(source, QStringLiteral("ipAddress"), kRecord);
    // textOrEmpty always yields a text, so after reading, checkInTime is always set ("" when
    // missing or null), while time above stays unset in that case.
    m.checkInTime = textOrEmpty(source, QStringLiteral("checkInTime"), kRecord);
    m.sync = optionalInteger(source, QStringLiteral("sync"), kRecord);
    // A missing or null country code becomes "+1"; a present value of another kind still throws
    // TypeError.
    m.countryCode = optionalText(source, QStringLiteral("countryCode"), kRecord).value_or(QStringLiteral("+1"));
    return m;
}

const QStringList &GuestInfoModel::keys()
{
    static const QStringList k{"id", "isActive", "guestName", "roomNumber", "code", "phoneNumber", "email",
                               "checkInDate", "checkOutDate", "time", "numberOfGuests", "ipAddress",
                               "checkInTime", "sync", "countryCode"};
    return k;
}
