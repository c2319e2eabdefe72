#pragma once

#include "pdf/invoice.h"

#include <QString>

#include <qcoro/qcorotask.h>

// Lays an invoice out as a multi-page A4 PDF and saves it through PdfApi.
class PdfInvoiceApi {
public:
    // Gives the path of the saved file. Throws std::runtime_error("File save cancelled") when the
    // clerk cancels the save dialog, and std::runtime_error on a missing asset or a failed write.
    static QCoro::Task<QString> generate(Invoice invoice);

    // The document's bytes alone, without any dialog (also used by the benchmark and tests).
    static QByteArray render(const Invoice &invoice);
};
