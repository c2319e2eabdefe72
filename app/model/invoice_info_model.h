#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace MapFields {
class FieldSource;
}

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
    // The same reading from any field source (a row of the local store read in place).
    static InvoiceInfoModel fromFields(const MapFields::FieldSource &source);
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(InvoiceInfoModel, Q_RELOCATABLE_TYPE);
