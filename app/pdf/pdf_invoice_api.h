#pragma once

#include "pdf/invoice.h"
#include "pdf/pdf_api.h"
#include "pdf/pdf_layout.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// How buildText sets a row: `width` (device units, see PdfFont::pt) unset takes the full width,
// `titleStyle` unset takes the bold face, and `unite` sets the value in the title's style too.
struct PdfTextOptions {
    std::optional<qreal> width;
    std::optional<QFont> titleStyle;
    bool unite = false;
};

// Lays an invoice out as a multi-page A4 PDF and saves it through PdfApi.
class PdfInvoiceApi {
public:
    // Saves the invoice through PdfApi::saveDocument. `number`, when given, is asked for the
    // invoice's number once the clerk has chosen the file, just before it is written. Throws
    // std::runtime_error("File save cancelled") when the clerk cancels the save dialog, and
    // std::runtime_error on a missing asset or a failed write of the chosen file.
    static QCoro::Task<SavedDocument> generate(Invoice invoice, std::function<QCoro::Task<QString>()> number = {});

    // The document's bytes alone, without any dialog (also used by the benchmark and tests).
    static QByteArray render(const Invoice &invoice);

    // The blocks of the document. Every one takes the loaded font last; widths come from it too.
    static PdfBlock buildHeader(const Invoice &invoice, qreal width, const PdfFont &font);
    // `maxWidth`: longer lines wrap, so that a long address never runs under its neighbour.
    static PdfBlock buildSupplierAddress(const HotelInfoModel &supplier, qreal maxWidth, const PdfFont &font);
    static PdfBlock buildCustomerAddress(const GuestInfoModel &customer, qreal maxWidth, const PdfFont &font);
    static PdfBlock buildInvoiceInfo(const InvoiceInfo &info, const PdfFont &font);
    static PdfBlock buildTitle(const PdfFont &font);
    static PdfTable buildInvoice(const Invoice &invoice, qreal width, const PdfFont &font);
    static PdfBlock buildTotal(const Invoice &invoice, qreal width, const PdfFont &font);
    static PdfBlock buildFooter(const Invoice &invoice, qreal width, const PdfFont &font);
    // Bold title, 2 mm, regular value; as wide as its content (a value wider than `maxWidth`
    // allows wraps), aligned at the bottom.
    static PdfBlock buildSimpleText(const QString &title, const QString &value, qreal maxWidth, const PdfFont &font);
    // The title takes all the room the value leaves in the row; when the two do not fit side by side
    // with 2 mm between them, the value stands under the title at the right edge.
    static PdfBlock buildText(const QString &title, const QString &value, qreal fullWidth,
                              const PdfTextOptions &options, const PdfFont &font);

    // Amounts and rates as the document prints them (plain numbers: AppUtils::formatDecimal).
    // The percentage a VAT fraction stands for, as the clerk entered it: 0.1 and 0.07 give
    // "10.0" and "7.0", not the binary artefacts of multiplying by 100.
    static QString formatPercent(double fraction);
    // Two decimals, rounded from the exact binary value (7.995 gives 7.99).
    static QString formatAmount(double value);
    // Unit price x quantity x (1 + VAT).
    static double itemTotal(const InvoiceItem &item);

    // The packaged font; throws std::runtime_error when the asset is missing or unreadable.
    static QString loadFontFamily();
    // The packaged fonts for the scripts Roboto lacks (Chinese, Korean, Thai), from
    // "assets/fonts/fallback"; without them those letters are left to the system's own fonts.
    static QStringList loadFallbackFamilies();
};
