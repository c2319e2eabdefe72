#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The running invoice numbers, kept per year in the local database: year, "-" and at least four
// digits (2026-0001, 2026-0002, ...). A document takes its number when its file is about to be
// written, so a document that never gets written leaves it for the next one.
class InvoiceNumbers {
public:
    InvoiceNumbers() = delete;

    // The number the next invoice of `year` gets, without using it up.
    static QCoro::Task<QString> next(int year);
    // Marks a number given by next() as used. Numbers only move forward. Throws FormatError for
    // a text that is not year-number.
    static QCoro::Task<> use(QString number);
    // Gives the next number of `year` and uses it up in one step: two documents never get the
    // same number, whatever order their dialogs close in.
    static QCoro::Task<QString> take(int year);
    // Returns a number from take() under which nothing was written, while no later number has
    // been taken; otherwise it stays used (a gap rather than a number given twice).
    static QCoro::Task<> giveBack(QString number);
    // "2026-0007" for (2026, 7).
    static QString format(int year, qint64 sequence);
};
