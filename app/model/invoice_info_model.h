#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The invoice settings of one call server; one row of `invoice_info` per address.
class InvoiceInfoModel {
public:
    QString hotelName;
    QString hotelEmail;
    QString hotelPhone;
    QString hotelAddress;
    QString hotelRoomType;
    double hotelPrice = 0;
    double hotelSalesTax = 0;
    double hotelOccupancyTax = 0;
    QString ipAddress;
    std::optional<double> totalTax;
    std::optional<QString> countryCode;

    // The numbers as numbers; unset totalTax and countryCode as no value.
    QVariantMap toJson() const;
    // The numbers are read from their decimal texts (the table keeps them as text);
    // a text that is not a number throws FormatError, a wrong kind TypeError.
    static InvoiceInfoModel fromJson(const QVariantMap &map);
    static const QStringList &keys();
};
