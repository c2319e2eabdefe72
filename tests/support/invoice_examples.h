#pragma once

#include "pdf/invoice.h"

// Invoices for tests and benchmarks: the hotel's worked example (two nights and three
// breakfasts at 10 % VAT) and long invoices of numbered items.
namespace InvoiceExamples {

inline Invoice worked()
{
    Invoice invoice;
    const QDateTime issued(QDate(2026, 3, 15), QTime(11, 30));
    invoice.info = {QStringLiteral("Stay of room 204"), QStringLiteral("2026-0001"), issued, issued.addDays(7)};
    invoice.supplier = {QStringLiteral("Hotel Corvane"), QStringLiteral("1 Harbour Road, Lisbon"),
                        QStringLiteral("desk@corvane.example"), QStringLiteral("+351 210 000 000"),
                        QStringLiteral("https://pay.example.com/corvane")};
    invoice.customer.guestName = QStringLiteral("Ada Lovelace");
    invoice.customer.roomNumber = QStringLiteral("204");
    invoice.customer.phoneNumber = QStringLiteral("+351 912 345 678");
    invoice.customer.email = QStringLiteral("ada@example.org");
    invoice.customer.checkInDate = QStringLiteral("2026-03-12");
    invoice.customer.checkOutDate = QStringLiteral("2026-03-15");
    invoice.items = {{QStringLiteral("night stay"), issued, 2, 0.1, 30.99},
                     {QStringLiteral("breakfast"), issued, 3, 0.1, 5.99}};
    return invoice;
}

// `count` items "item 001", "item 002", ..., one of each.
inline Invoice withItems(int count)
{
    Invoice invoice = worked();
    invoice.items.clear();
    for (int i = 1; i <= count; ++i)
        invoice.items.append({QStringLiteral("item %1").arg(i, 3, 10, QLatin1Char('0')), invoice.info.date.addDays(-(i % 5)),
                              1, 0.1, 10.0 + i});
    return invoice;
}

} // namespace InvoiceExamples
