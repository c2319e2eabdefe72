/*
 * Converts a queued message between a map and typed fields. fromJson reads through fromFields with
 * a MapSource, and ipAddress is not read, so it stays unset after reading. toJson writes an unset
 * id or address as no value.
 */
#include "model/messages_queued_model.h"

#include "model/map_fields.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "MessagesQueuedModel";
}

QVariantMap MessagesQueuedModel::toJson() const
{
    return {{QStringLiteral("id"), orNull(id)}, {QStringLiteral("message"), message}, {QStringLiteral("ipAddress"), orNull(ipAddress)}};
}

MessagesQueuedModel MessagesQueuedModel::fromJson(const QVariantMap &map)
{
    return fromFields(MapSource(map));
}

MessagesQueuedModel MessagesQueuedModel::fromFields(const FieldSource &source)
{
    MessagesQueuedModel m;
    m.id = optionalInteger(source, QStringLiteral("id"), kRecord);
    m.message = requireText(source, QStringLiteral("message"), kRecord);
    return m;
}

const QStringList &MessagesQueuedModel::keys()
{
    static const QStringList k{"id", "message", "ipAddress"};
    return k;
}
