/*
 * Converts values between QVariant and Firestore's typed JSON form, and evaluates query filters
 * and result order over those values. encode and decode recurse through lists and maps, with
 * encode first passing values through normalised so that every integer width becomes qint64 and
 * every float becomes double. compare is the shared comparison that is aware of kinds. matches
 * uses it for ordering filters and for equality, orderOf uses it within a kind after ranking
 * kinds, and sortResults builds its document order on orderOf.
 */
#include "cloud/cloud_value.h"

#include <QJsonArray>
#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <optional>

namespace CloudValue {

namespace {
bool isInteger(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}
bool isNumber(const QVariant &v)
{
    return isInteger(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Orders values of one kind; nullopt when the kinds differ (no match for ordering filters).
std::optional<int> compare(const QVariant &a, const QVariant &b)
{
    if (isNumber(a) && isNumber(b)) {
        // Two integers compare exactly as qint64. Any mix with a double is compared as double, so
        // 2 against 2.5 gives -1 and 3 against 3.0 gives 0.
        if (isInteger(a) && isInteger(b)) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        // NaN has no order against anything, so it falls to the no-match result.
        if (std::isnan(x) || std::isnan(y))
            return std::nullopt;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        // Firestore orders strings by their UTF-8 bytes.
        const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // false sorts before true: false against true gives 0 - 1 = -1.
    if (a.typeId() == QMetaType::Bool && b.typeId() == QMetaType::Bool)
        return int(a.toBool()) - int(b.toBool());
    // Nulls, lists, maps and mixed kinds such as 1 against "1" all end here.
    return std::nullopt;
}

// Equality as filters see it. Comparable kinds are decided by compare, so 5 equals 5.0. Lists,
// maps and nulls are normalised and then must share a type; two nulls are equal, and anything else
// is compared with QVariant equality.
bool equalValues(const QVariant &a, const QVariant &b)
{
    if (const auto c = compare(a, b))
        return *c == 0;
    const QVariant x = normalised(a), y = normalised(b);
    if (x.typeId() != y.typeId())
        return false;
    if (x.isNull() && y.isNull())
        return true;
    return x == y;
}
} // namespace

// Invalid and null variants both become a nullptr variant, the single null form that the rest of
// the file tests with isNull. Lists and maps are rebuilt item by item, so nested ints also become
// qint64. Types not listed here, such as text, bool and double, pass through unchanged.
QVariant normalised(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant::fromValue(nullptr);
    if (isInteger(value))
        return QVariant(value.toLongLong());
    if (value.typeId() == QMetaType::Float)
        return QVariant(value.toDouble());
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        QVariantList out;
        for (const QVariant &item : value.toList())
            out << normalised(item);
        return out;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap out;
        const QVariantMap in = value.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), normalised(it.value()));
        return out;
    }
    return value;
}

// Each value becomes a one-key object that names its kind. Integers are written as decimal text,
// so 42 becomes {"integerValue": "42"}, while doubles stay JSON numbers.
QJsonObject encode(const QVariant &raw)
{
    const QVariant value = normalised(raw);
    if (value.isNull())
        return {{QStringLiteral("nullValue"), QJsonValue::Null}};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return {{QStringLiteral("booleanValue"), value.toBool()}};
    case QMetaType::LongLong:
        return {{QStringLiteral("integerValue"), QString::number(value.toLongLong())}};
    case QMetaType::Double:
        return {{QStringLiteral("doubleValue"), value.toDouble()}};
    case QMetaType::QVariantList: {
        QJsonArray values;
        for (const QVariant &item : value.toList())
            values.append(encode(item));
        return {{QStringLiteral("arrayValue"), QJsonObject{{QStringLiteral("values"), values}}}};
    }
    case QMetaType::QVariantMap:
        return {{QStringLiteral("mapValue"), QJsonObject{{QStringLiteral("fields"), encodeFields(value.toMap())}}}};
    // Any kind without its own case, such as a date, is written as text through
    // QVariant::toString, so it decodes back as a string.
    default:
        return {{QStringLiteral("stringValue"), value.toString()}};
    }
}

// Keys are tested in a fixed order and the first one present wins, so an object carrying both
// stringValue and integerValue decodes as text.
QVariant decode(const QJsonObject &value)
{
    if (value.contains(QLatin1String("stringValue")))
        return value.value(QLatin1String("stringValue")).toString();
    if (value.contains(QLatin1String("integerValue"))) {
        const QJsonValue v = value.value(QLatin1String("integerValue"));
        bool ok = true;
        // Integers are read either from text, which is the form encode writes, or from a JSON
        // number, which is truncated through double.
        const qint64 n = v.isString() ? v.toString().toLongLong(&ok) : qint64(v.toDouble());
        // ok is false only when text fails to parse, for example "12x".
        if (!ok)
            throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("Bad integer value"));
        return QVariant(n);
    }
    if (value.contains(QLatin1String("doubleValue"))) {
        const QJsonValue v = value.value(QLatin1String("doubleValue"));
        return QVariant(v.isString() ? v.toString().toDouble() : v.toDouble());
    }
    if (value.contains(QLatin1String("booleanValue")))
        return QVariant(value.value(QLatin1String("booleanValue")).toBool());
    if (value.contains(QLatin1String("nullValue")))
        return QVariant::fromValue(nullptr);
    if (value.contains(QLatin1String("arrayValue"))) {
        QVariantList out;
        // A missing values array reads as an empty list.
        for (const QJsonValue &item : value.value(QLatin1String("arrayValue")).toObject().value(QLatin1String("values")).toArray())
            out << decode(item.toObject());
        return out;
    }
    if (value.contains(QLatin1String("mapValue")))
        return decodeFields(value.value(QLatin1String("mapValue")).toObject().value(QLatin1String("fields")).toObject());
    // Kinds the desk never writes (timestamps, references, ...) are read as their text.
    for (const char *key : {"timestampValue", "referenceValue", "bytesValue"})
        if (value.contains(QLatin1String(key)))
            return value.value(QLatin1String(key)).toString();
    throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("Unknown value kind"));
}

QJsonObject encodeFields(const CloudFields &fields)
{
    QJsonObject out;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out.insert(it.key(), encode(it.value()));
    return out;
}

CloudFields decodeFields(const QJsonObject &fields)
{
    CloudFields out;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out.insert(it.key(), decode(it.value().toObject()));
    return out;
}

bool matches(const CloudFields &fields, const CloudFilter &filter)
{
    const auto it = fields.constFind(filter.field);
    if (it == fields.constEnd())
        return false;
    const QVariant &actual = *it;
    switch (filter.op) {
    case CloudFilterOp::Equal:
        return equalValues(actual, filter.value);
    case CloudFilterOp::NotEqual:
        // A null field never satisfies not-equal, even against a value that is not null.
        return !normalised(actual).isNull() && !equalValues(actual, filter.value);
    default:
        break;
    }
    const auto c = compare(actual, filter.value);
    if (!c)
        return false;
    switch (filter.op) {
    case CloudFilterOp::LessThan: return *c < 0;
    case CloudFilterOp::LessOrEqual: return *c <= 0;
    case CloudFilterOp::GreaterThan: return *c > 0;
    case CloudFilterOp::GreaterOrEqual: return *c >= 0;
    // Any operator not handled above yields no match.
    default: return false;
    }
}

namespace {
// Gives the rank of a normalised value's kind, and orderOf sorts lower ranks first. Kinds not
// listed here rank with texts.
int kindRank(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Bool)
        return 1;
    if (isNumber(value))
        return 2;
    if (value.typeId() == QMetaType::QString)
        return 4;
    if (value.typeId() == QMetaType::QVariantList)
        return 8;
    if (value.typeId() == QMetaType::QVariantMap)
        return 9;
    return 4;
}
} // namespace

// Values of different kinds order by rank alone, so null < false < 0 < "a" < [] < {}. Within a
// kind, compare decides where it can. Lists then compare element by element and then by length, so
// [1,2] < [1,3] and [1] < [1,0]. Two maps, two nulls, and NaN against a number all come out equal.
int orderOf(const QVariant &rawA, const QVariant &rawB)
{
    const QVariant a = normalised(rawA), b = normalised(rawB);
    const int ra = kindRank(a), rb = kindRank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (const auto c = compare(a, b))
        return *c;
    if (ra == 8) {
        const QVariantList x = a.toList(), y = b.toList();
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
            if (const int c = orderOf(x.at(i), y.at(i)))
                return c;
        return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
    }
    return 0;
}

// The sort keys are the fields of all non-equality filters, not-equal included, each listed once
// in first-seen order. A document lacking a key field reads as null there, so it sorts before
// every document that holds that field. Ties on every key fall back to path order.
void sortResults(QList<CloudDocument> &documents, const QList<CloudFilter> &filters)
{
    QStringList fields;
    for (const CloudFilter &f : filters)
        if (f.op != CloudFilterOp::Equal && !fields.contains(f.field))
            fields << f.field;
    std::stable_sort(documents.begin(), documents.end(), [&](const CloudDocument &x, const CloudDocument &y) {
        for (const QString &field : fields)
            if (const int c = orderOf(x.fields.value(field), y.fields.value(field)))
                return c < 0;
        return x.path < y.path;
    });
}

// An empty filter list matches every document. The first failing filter stops the scan.
bool matchesAll(const CloudFields &fields, const QList<CloudFilter> &filters)
{
    for (const CloudFilter &filter : filters)
        if (!matches(fields, filter))
            return false;
    return true;
}

} // namespace CloudValue
