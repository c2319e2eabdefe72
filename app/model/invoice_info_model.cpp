#include "model/invoice_info_model.h"

#include "model/map_fields.h"
#include "runtime/app_error.h"

using namespace MapFields;

namespace {
constexpr const char *kRecord = "InvoiceInfoModel";

std::optional<double> optionalNumber(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (isAbsent(value))
        return std::nullopt;
    if (isText(value)) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw FormatError(QStringLiteral("%1: key \"%2\" is not a number: %3")
                                  .arg(QLatin1String(kRecord), key, value.toString()));
        return number;
    }
    if (value.metaType().id() == QMetaType::Double || isInteger(value))
        return value.toDouble();
    throw TypeError(QStringLiteral("%1: key \"%2\" holds %3, a number text expected")
                        .arg(QLatin1String(kRecord), key, QLatin1String(value.metaType().name())));
}

double requireNumber(const QVariantMap &map, const QString &key)
{
    const auto number = optionalNumber(map, key);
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
    InvoiceInfoModel m;
    m.hotelName = requireText(map, QStringLiteral("hotelName"), kRecord);
    m.hotelEmail = requireText(map, QStringLiteral("hotelEmail"), kRecord);
    m.hotelPhone = requireText(map, QStringLiteral("hotelPhone"), kRecord);
    m.hotelAddress = requireText(map, QStringLiteral("hotelAddress"), kRecord);
    m.hotelRoomType = requireText(map, QStringLiteral("hotelRoomType"), kRecord);
    m.hotelPrice = requireNumber(map, QStringLiteral("hotelPrice"));
    m.hotelSalesTax = requireNumber(map, QStringLiteral("hotelSalesTax"));
    m.hotelOccupancyTax = requireNumber(map, QStringLiteral("hotelOccupancyTax"));
    m.ipAddress = requireText(map, QStringLiteral("ipAddress"), kRecord);
    m.totalTax = optionalNumber(map, QStringLiteral("totalTax"));
    m.countryCode = optionalText(map, QStringLiteral("countryCode"), kRecord);
    return m;
}

const QStringList &InvoiceInfoModel::keys()
{
    static const QStringList k{"hotelName", "hotelEmail", "hotelPhone", "hotelAddress", "hotelRoomType", "hotelPrice",
                               "hotelSalesTax", "hotelOccupancyTax", "ipAddress", "totalTax", "countryCode"};
    return k;
}
