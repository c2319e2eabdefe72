#include "model/wake_up_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "WakeUpModel";
}

QVariantMap WakeUpModel::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("time"), time},
        {QStringLiteral("date"), date},
        {QStringLiteral("destination"), destination},
        {QStringLiteral("ipAddress"), ipAddress},
        {QStringLiteral("sync"), sync},
    };
}

WakeUpModel WakeUpModel::fromMap(const QVariantMap &map)
{
    WakeUpModel m;
    m.id = requireText(map, QStringLiteral("id"), kRecord);
    m.time = requireText(map, QStringLiteral("time"), kRecord);
    m.date = requireText(map, QStringLiteral("date"), kRecord);
    m.destination = requireText(map, QStringLiteral("destination"), kRecord);
    m.ipAddress = requireText(map, QStringLiteral("ipAddress"), kRecord);
    m.sync = requireInteger(map, QStringLiteral("sync"), kRecord);
    return m;
}

const QStringList &WakeUpModel::keys()
{
    static const QStringList k{"id", "time", "date", "destination", "ipAddress", "sync"};
    return k;
}
