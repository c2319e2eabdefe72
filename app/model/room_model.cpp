#include "model/room_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "RoomModel";
}

QVariantMap RoomModel::toJson() const
{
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
    RoomModel m;
    m.id = textOrEmpty(map, QStringLiteral("id"), kRecord);
    m.roomNumber = textOrEmpty(map, QStringLiteral("roomNumber"), kRecord);
    m.guestName = textOrEmpty(map, QStringLiteral("guestName"), kRecord);
    m.ipAddress = textOrEmpty(map, QStringLiteral("ipAddress"), kRecord);
    m.checkInDate = textOrEmpty(map, QStringLiteral("checkInDate"), kRecord);
    m.checkOutDate = textOrEmpty(map, QStringLiteral("checkOutDate"), kRecord);
    m.sync = optionalInteger(map, QStringLiteral("sync"), kRecord);
    return m;
}

const QStringList &RoomModel::keys()
{
    static const QStringList k{"id", "roomNumber", "guestName", "ipAddress", "checkInDate", "checkOutDate", "sync"};
    return k;
}
