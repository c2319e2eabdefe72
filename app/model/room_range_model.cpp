#include "model/room_range_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "RoomRangeModel";
}

QVariantMap RoomRangeModel::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("roomRange"), roomRange},
        {QStringLiteral("ipAddress"), ipAddress},
        {QStringLiteral("sync"), sync},
    };
}

QString RoomRangeModel::toJson() const
{
    return toOrderedJsonText(toMap(), keys());
}

RoomRangeModel RoomRangeModel::fromMap(const QVariantMap &map)
{
    RoomRangeModel m;
    m.id = requireText(map, QStringLiteral("id"), kRecord);
    m.roomRange = requireText(map, QStringLiteral("roomRange"), kRecord);
    m.ipAddress = textOrEmpty(map, QStringLiteral("ipAddress"), kRecord);
    m.sync = optionalInteger(map, QStringLiteral("sync"), kRecord).value_or(0);
    return m;
}

const QStringList &RoomRangeModel::keys()
{
    static const QStringList k{"id", "roomRange", "ipAddress", "sync"};
    return k;
}
