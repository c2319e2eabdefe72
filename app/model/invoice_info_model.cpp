/*
 * Converts the invoice settings of one call server between a map and typed fields, with its own
 * number reader because the MapFields helpers read only texts and integers. fromJson goes through
 * fromFields via a MapSource. Texts use the shared helpers, while the price and the two taxes pass
 * through requireNumber and optionalNumber below, which accept a decimal text or an already
 * numeric value.
 */
#include "model/invoice_info_model.h"

#include "model/map_fields.h"
#include "runtime/app_error.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "InvoiceInfoModel";

std::optional<double> optionalNumber(const FieldSource &source, const QString &key)
{
    // A missing key is folded into an invalid variant, so it and a stored null both count as no
    // value.
    const QVariant value = source.field(key).value_or(QVariant());
    if (isAbsent(value))
        return std::nullopt;
    if (isText(value)) {
        bool ok = false;
        // Surrounding blanks are dropped first: " 12.5 " gives 12.5, while "" or "12,5" fails to
        // convert and throws FormatError instead of counting as absent.
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw FormatError(QStringLiteral("%1: key \"%2\" is not a number: %3")
                                  .arg(QLatin1String(kRecord), key, value.toString()));
        return number;
    }
    // Doubles and integers of any width are taken as numbers; any other kind, such as a bool,
    // falls through to TypeError.
    if (value.metaType().id() == QMetaType::Double || isInteger(value))
        return value.toDouble();
    throw TypeError(QStringLiteral("%1: key \"%2\" holds %3, a number text expected")
                        .arg(QLatin1String(kRecord), key, QLatin1String(value.metaType().name())));
}

double requireNumber(const FieldSource &source, const QString &key)
{
    // Absence is an error here: a missing or null price throws TypeError instead of leaving 0.
    const auto number = optionalNumber(source, key);
    if (!number)
        throw TypeError(QStringLiteral("%1: key \"%2\" has no value, a number text expected").arg(QLatin1String(kRecord), key));
    return *number;
}
} // namespace

QVariantMap InvoiceInfoModel::toJson() const
{
    return {
        {QStringLiteral("hotelName"), hotelName},
        {QStringLiteral("hotelEmail"), hotelEmail},
        {QStringLiteral("hotelPhone"), hotelPhone},
        {QStringLiteral("hotelAddress"), hotelAddress},
        {QStringLiteral("hotelRoomType"), hotelRoomType},
        {QStringLiteral("hotelPrice"), hotelPrice},
        {QStringLiteral("hotelSalesTax"), hotelSalesTax},
        {QStringLiteral("hotelOccupancyTax"), hotelOccupancyTax},
        {QStringLiteral("ipAddress"), ipAddress},
        {QStringLiteral("totalTax"), totalTax ? QVariant(*totalTax) : QVariant()},
        {QStringLiteral("countryCode"), orNull(countryCode)},
    };
}

InvoiceInfoModel InvoiceInfoModel::fromJson(const QVariantMap &map)
{
    return fromFields(MapSource(map));
}

InvoiceInfoModel InvoiceInfoModel::fromFields(const FieldSource &source)
{
    InvoiceInfoModel m;
    m.hotelName = requireText(source, QStringLiteral("hotelName"), kRecord);
    m.hotelEmail = requireText(source, QStringLiteral("hotelEmail"), kRecord);
    m.hotelPhone = requireText(source, QStringLiteral("hotelPhone"), kRecord);
    m.hotelAddress = requireText(source, QStringLiteral("hotelAddress"), kRecord);
    m.hotelRoomType = requireText(source, QStringLiteral("hotelRoomType"), kRecord);
    m.hotelPrice = requireNumber(source, QStringLiteral("hotelPrice"));
    m.hotelSalesTax = requireNumber(source, QStringLiteral("hotelSalesTax"));
    m.hotelOccupancyTax = requireNumber(source, QStringLiteral("hotelOccupancyTax"));
    m.ipAddress = requireText(source, QStringLiteral("ipAddress"), kRecord);
    // totalTax may be absent; hotelPrice and the two tax rates above may not.
    m.totalTax = optionalNumber(source, QStringLiteral("totalTax"));
    m.countryCode = optionalText(source, QStringLiteral("countryCode"), kRecord);
    return m;
}

const QStringList &InvoiceInfoModel::keys()
{
    static const QStringList k{"hotelName", "hotelEmail", "hotelPhone", "hotelAddress", "hotelRoomType", "hotelPrice",
                               "hotelSalesTax", "hotelOccupancyTax", "ipAddress", "totalTax", "countryCode"};
    return k;
}
