#include "model/messages_queued_model.h"

#include "runtime/app_error.h"

QVariantMap MessagesQueuedModel::toJson() const
{
    return {
        {QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
        {QStringLiteral("message"), message},
        {QStringLiteral("ipAddress"), ipAddress ? QVariant(*ipAddress) : QVariant()},
    };
}

MessagesQueuedModel MessagesQueuedModel::fromJson(const QVariantMap &map)
{
    MessagesQueuedModel model;
    const QVariant id = map.value(QStringLiteral("id"));
    if (id.isValid() && !id.isNull()) {
        const auto type = id.typeId();
        if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::UInt
            && type != QMetaType::ULongLong)
            throw TypeError(QStringLiteral("MessagesQueuedModel: \"id\" is not an integer"));
        model.id = id.toLongLong();
    }
    const QVariant message = map.value(QStringLiteral("message"));
    if (message.typeId() != QMetaType::QString)
        throw TypeError(QStringLiteral("MessagesQueuedModel: \"message\" is not a text"));
    model.message = message.toString();
    return model;
}
