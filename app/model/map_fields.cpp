/*
 * Implements the typed record reads. Each reader first asks the FieldSource for a typed answer,
 * then falls back to the raw variant from field(). It checks the value's kind with isText,
 * isInteger and isAbsent, and throws a TypeError built by fail() on a mismatch. The base
 * FieldSource answers Other to every typed read, so a source that overrides only field() still
 * works through the fallback. toOrderedJsonText writes a map as JSON in a key order the caller
 * gives.
 */
#include "model/map_fields.h"

#include "runtime/app_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaType>

#include <cmath>

namespace MapFields {

namespace {
QString kindOf(const QVariant &value)
{
    // A key mapped to an invalid or null variant is reported as "no value" rather than by a type
    // name.
    if (isAbsent(value))
        return QStringLiteral("no value");
    return QString::fromLatin1(value.metaType().name());
}

// A null value pointer means the key was missing; otherwise the message names what the key
// actually held.
[[noreturn]] void fail(const char *record, const QString &key, const QString &expected, const QVariant *value)
{
    if (!value)
        throw TypeError(QStringLiteral("%1: key \"%2\" is missing (%3 expected)").arg(QLatin1String(record), key, expected));
    throw TypeError(QStringLiteral("%1: key \"%2\" holds %3, %4 expected")
                        .arg(QLatin1String(record), key, kindOf(*value), expected));
}
} // namespace

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

bool isInteger(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Whole doubles count when their size is below 2^53, the range where every integer is
        // exact in a double: 3.0 passes, while 2.5, infinity and NaN do not.
        return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.007199254740992e15;
    }
    default:
        return false;
    }
}

bool isAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

FieldSource::Found FieldSource::text(const QString &, QString &) const
{
    // Other sends each reader on to field(), so a source need not override these two.
    return Found::Other;
}

FieldSource::Found FieldSource::integer(const QString &, qint64 &) const
{
    return Found::Other;
}

QString requireText(const FieldSource &source, const QString &key, const char *record)
{
    const auto value = source.field(key);
    if (!value)
        fail(record, key, QStringLiteral("a text"), nullptr);
    if (!isText(*value))
        fail(record, key, QStringLiteral("a text"), &*value);
    return value->toString();
}

std::optional<QString> optionalText(const FieldSource &source, const QString &key, const char *record)
{
    QString text;
    switch (source.text(key, text)) {
    case FieldSource::Found::Missing:
    case FieldSource::Found::Null:
        return std::nullopt;
    case FieldSource::Found::Value:
        return text;
    case FieldSource::Found::Other:
        break;
    }
    const auto value = source.field(key);
    // A missing key and a stored no value give the same result; only a present value of another
    // kind throws.
    if (!value || isAbsent(*value))
        return std::nullopt;
    if (!isText(*value))
        fail(record, key, QStringLiteral("a text or no value"), &*value);
    return value->toString();
}

QString textOrEmpty(const FieldSource &source, const QString &key, const char *record)
{
    return optionalText(source, key, record).value_or(QString());
}

qint64 requireInteger(const FieldSource &source, const QString &key, const char *record)
{
    const auto value = source.field(key);
    if (!value)
        fail(record, key, QStringLiteral("an integer"), nullptr);
    if (!isInteger(*value))
        fail(record, key, QStringLiteral("an integer"), &*value);
    // For a whole double this returns the same number, e.g. 42.0 gives 42.
    return value->toLongLong();
}

std::optional<qint64> optionalInteger(const FieldSource &source, const QString &key, const char *record)
{
    qint64 number = 0;
    switch (source.integer(key, number)) {
    case FieldSource::Found::Missing:
    case FieldSource::Found::Null:
        return std::nullopt;
    case FieldSource::Found::Value:
        return number;
    case FieldSource::Found::Other:
        break;
    }
    const auto value = source.field(key);
    if (!value || isAbsent(*value))
        return std::nullopt;
    if (!isInteger(*value))
        fail(record, key, QStringLiteral("an integer or no value"), &*value);
    return value->toLongLong();
}

QVariant orNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant orNull(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QString toOrderedJsonText(const QVariantMap &map, const QStringList &keyOrder)
{
    QStringList members;
    // Keys of keyOrder that the map lacks are skipped, and map keys outside keyOrder are not
    // written at all.
    for (const QString &key : keyOrder) {
        if (!map.contains(key))
            continue;
        const QJsonValue name(key);
        const QJsonValue value = QJsonValue::fromVariant(map.value(key));
        // Encode each member through a one-element array so escaping stays the JSON writer's job.
        const QByteArray nameText = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
        const QByteArray valueText = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // mid strips the brackets of the one-element array: ["pName"] becomes "pName" with its
        // quotes, and [5] becomes 5. An invalid variant comes out as null.
        members << QString::fromUtf8(nameText.mid(1, nameText.size() - 2)) + QLatin1Char(':')
                       + QString::fromUtf8(valueText.mid(1, valueText.size() - 2));
    }
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace MapFields
