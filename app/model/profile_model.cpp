/*
 * Converts the call-server profile between a map, ordered JSON text and typed fields; all three
 * members are required texts.
 */
#include "model/profile_model.h"

#include "model/map_fields.h"
#include "runtime/app_error.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace MapFields;

namespace {
constexpr const char *kRecord = "ProfileModel";
}

QVariantMap ProfileModel::toJson() const
{
    return {{QStringLiteral("pName"), pName}, {QStringLiteral("s1Ip"), s1Ip}, {QStringLiteral("s1Port"), s1Port}};
}

QString ProfileModel::toJsonText() const
{
    return toOrderedJsonText(toJson(), keys());
}

ProfileModel ProfileModel::fromJson(const QVariantMap &map)
{
    // Reads straight from a MapSource over the map; there is no fromFields here.
    const MapSource source(map);
    ProfileModel m;
    m.pName = requireText(source, QStringLiteral("pName"), kRecord);
    m.s1Ip = requireText(source, QStringLiteral("s1Ip"), kRecord);
    m.s1Port = requireText(source, QStringLiteral("s1Port"), kRecord);
    return m;
}

ProfileModel ProfileModel::fromJsonText(const QString &text)
{
    QJsonParseError error;
    // A parse error, or a top-level array such as [1], gives FormatError. A port stored as the
    // number 5060 parses, but then fails requireText with TypeError.
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw FormatError(QStringLiteral("ProfileModel: not a JSON object: %1").arg(error.errorString()));
    return fromJson(doc.object().toVariantMap());
}

const QStringList &ProfileModel::keys()
{
    static const QStringList k{"pName", "s1Ip", "s1Port"};
    return k;
}
