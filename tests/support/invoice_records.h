#pragma once

#include "model/invoice_info_model.h"

// The invoice settings of the hotel the tests and the screenshot tour use.
inline InvoiceInfoModel hotelAdlerSettings(const QString &address)
{
    InvoiceInfoModel info;
    info.hotelName = QStringLiteral("Hotel Adler");
    info.hotelEmail = QStringLiteral("desk@adler.example");
    info.hotelPhone = QStringLiteral("49301234567");
    info.countryCode = QStringLiteral("DE");
    info.hotelAddress = QStringLiteral("Unter den Linden 1, Berlin");
    info.hotelRoomType = QStringLiteral("Suite");
    info.hotelPrice = 4200;
    info.hotelSalesTax = 7;
    info.hotelOccupancyTax = 5;
    info.totalTax = 504;
    info.ipAddress = address;
    return info;
}
