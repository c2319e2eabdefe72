#pragma once

#include "model/guest_info_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The records of one invoice, built by the invoice form and laid out by PdfInvoiceApi.

struct InvoiceInfo {
    QString description;
    QString number;
    QDateTime date;
    QDateTime dueDate;
};

struct InvoiceItem {
    QString description;
    QDateTime date;
    int quantity = 0;
    double vat = 0; // a fraction: 0.1 stands for 10 %
    double unitPrice = 0;
};

// The supplier: the hotel.
struct HotelInfoModel {
    QString name;
    QString address;
    QString email;
    QString phone;
    QString paymentInfo;
};

struct Invoice {
    InvoiceInfo info;
    HotelInfoModel supplier;
    GuestInfoModel customer;
    QList<InvoiceItem> items;
};
