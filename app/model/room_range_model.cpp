/*
 * Converts a room range between a map, ordered JSON text and typed fields.
 */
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
    // Gives e.g. {"id":"1","roomRange":"101-110,120","ipAddress":"","sync":0}, with the keys in
    // keys() order.
    return toOrderedJsonText(toMap(), keys());
}

RoomRangeModel RoomRangeModel::fromMap(const QVariantMap &map)
{
    return fromFields(MapSource(map));
}

RoomRangeModel RoomRangeModel::fromFields(const FieldSource &source)
{
    RoomRangeModel m;
    m.id = requireText(source, QStringLiteral("id"), kRecord);
    m.roomRange = requireText(source, QStringLiteral("roomRange"), kRecord);
    m.ipAddress = textOrEmpty(source, QStringLiteral("ipAddress"), kRecord);
    // A missing or null sync becomes 0, so toMap always writes sync as an integer.
    m.sync = optionalInteger(source, QStringLiteral("sync"), kRecord).value_or(0);
    return m;
}

const QStringList &RoomRangeModel::keys()
{
    static const QStringList k{"id", "roomRange", "ipAddress", "sync"};
    return k;
}
