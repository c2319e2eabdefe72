/*
 * Converts a wake-up call between a map and typed fields. fromMap reads through fromFields via a
 * MapSource, and every key is required.
 */
#include "model/wake_up_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "WakeUpModel";
}

QVariantMap WakeUpModel::toMap() const
{
    // Every member is written as it stands, as texts and one integer, so a map from toMap reads
    // back through fromMap.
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
    return fromFields(MapSource(map));
}

WakeUpModel WakeUpModel::fromFields(const FieldSource &source)
{
    WakeUpModel m;
    m.id = requireText(source, QStringLiteral("id"), kRecord);
    m.time = requireText(source, QStringLiteral("time"), kRecord);
    m.date = requireText(source, QStringLiteral("date"), kRecord);
    m.destination = requireText(source, QStringLiteral("destination"), kRecord);
    m.ipAddress = requireText(source, QStringLiteral("ipAddress"), kRecord);
    // sync must be an integer: 1 or a JSON-decoded 1.0 passes, while the text "1" or a missing
    // sync throws TypeError.
    m.sync = requireInteger(source, QStringLiteral("sync"), kRecord);
    return m;
}

const QStringList &WakeUpModel::keys()
{
    static const QStringList k{"id", "time", "date", "destination", "ipAddress", "sync"};
    return k;
}
