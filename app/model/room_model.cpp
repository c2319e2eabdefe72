/*
 * Converts a room between a map and typed fields. fromJson wraps the map in a MapSource for
 * fromFields, which reads every text leniently with textOrEmpty.
 */
#include "model/room_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "RoomModel";
}

QVariantMap RoomModel::toJson() const
{
    // An unset sync goes out as no value, which fromFields reads back as unset.
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("roomNumber"), roomNumber},
        {QStringLiteral("guestName"), guestName},
        {QStringLiteral("ipAddress"), ipAddress},
        {QStringLiteral("checkInDate"), checkInDate},
        {QStringLiteral("checkOutDate"), checkOutDate},
        {QStringLiteral("sync"), orNull(sync)},
    };
}

RoomModel RoomModel::fromJson(const QVariantMap &map)
{
    return fromFields(MapSource(map));
}

RoomModel RoomModel::fromFields(const FieldSource &source)
{
    RoomModel m;
    // An empty map gives a room whose six texts are all "" and whose sync is unset; a present
    // value of another kind, such as a numeric id, still throws.
    m.id = textOrEmpty(source, QStringLiteral("id"), kRecord);
    m.roomNumber = textOrEmpty(source, QStringLiteral("roomNumber"), kRecord);
    m.guestName = textOrEmpty(source, QStringLiteral("guestName"), kRecord);
    m.ipAddress = textOrEmpty(source, QStringLiteral("ipAddress"), kRecord);
    m.checkInDate = textOrEmpty(source, QStringLiteral("checkInDate"), kRecord);
    m.checkOutDate = textOrEmpty(source, QStringLiteral("checkOutDate"), kRecord);
    m.sync = optionalInteger(source, QStringLiteral("sync"), kRecord);
    return m;
}

const QStringList &RoomModel::keys()
{
    static const QStringList k{"id", "roomNumber", "guestName", "ipAddress", "checkInDate", "checkOutDate", "sync"};
    return k;
}
