/*
 * Tests PdfInvoiceApi's number formatting and the PDFs it renders, reading them back through
 * PdfReader the way a viewer or a barcode scanner would. The formatting tests call formatDecimal,
 * formatPercent and formatAmount directly. The rendering tests build invoices from
 * InvoiceExamples, render them, and check text order, totals, page breaks, wrapping, ink on the
 * rendered page, embedded fonts and the QR code. Tests that need a command-line tool skip when it
 * is missing. The last two run generate through a fake FileSelector to see what happens before and
 * after the save dialog.
 */
#include "pdf/pdf_invoice_api.h"
#include "utils/utils.h"

#include "support/invoice_examples.h"
#include "pdf/pdf_reader.h"
#include "support/fake_file_selector.h"
#include "support/run_task.h"
#include "platform/plugin_registry.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <stdexcept>

namespace {

// Expands to an unbraced if followed by QSKIP, which returns from the test slot, so use it only as
// a statement of its own.
#define REQUIRE_TOOL(tool)                                                                                       \
    if (!PdfReader::has(QStringLiteral(tool)))                                                                   \
    QSKIP(tool " is not installed (poppler-utils / zbar-tools)")

// Where `pattern` matches in `text`, or -1; `from` lets callers check an order.
qsizetype find(const QString &text, const QString &pattern, qsizetype from = 0)
{
    // pdftotext -layout separates columns with runs of spaces, which is why the callers' patterns
    // use " +" between cells.
    const auto match = QRegularExpression(pattern).match(text, from);
    return match.hasMatch() ? match.capturedStart() : -1;
}

// The lines of the text that hold `needle`.
QStringList linesWith(const QString &text, const QString &needle)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(needle))
            out << line.simplified();
    return out;
}

// Whether both ends of a word left ink on the rendered page. A glyph drawn outside its box is
// clipped away there and leaves none, while pdftotext still reads it. Half an average glyph at
// each end is enough to hold ink of the first and last glyph and too little to reach a neighbour.
bool drawnInFull(const QImage &page, const QRectF &box, qsizetype letters)
{
    // toAlignedRect rounds outward to whole pixels, so the box covers every pixel the word
    // touches.
    const QRect area = box.toAlignedRect();
    // A box reaching past the image, or a word with no letters, counts as not drawn.
    if (!page.rect().contains(area) || letters == 0)
        return false;
    // The lightest pixel in the box is taken as its background, which works on white and on the
    // header's colour alike.
    int lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lightest = std::max(lightest, qGray(page.pixel(x, y)));
    // Ink stands out from the box's background (white, or the table header's colour); the grey
    // rules do not.
    const auto inked = [&](int from, int to) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = from; x <= to; ++x)
                if (lightest - qGray(page.pixel(x, y)) > 80)
                    return true;
        return false;
    };
    // For example, a 60-pixel box of 10 letters checks 3 pixels at each end; a narrow box still
    // checks at least 1.
    const int end = std::max(1, int(box.width() / letters / 2));
    return inked(area.left(), area.left() + end) && inked(area.right() - end, area.right());
}

// The first two words drawn over each other, or nothing.
QString overlapping(const QList<PdfReader::Word> &words)
{
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const auto &a = words[i];
            const auto &b = words[j];
            // Boxes of neighbouring lines may touch; a real overlap is more than a sliver.
            const QRectF shared = a.box.intersected(b.box);
            // Two words overlap only on the same page, and only when the shared area is at least
            // half a point wide and one point high.
            if (a.page == b.page && !shared.isEmpty() && shared.width() >= 0.5 && shared.height() >= 1)
                return a.text + QStringLiteral(" / ") + b.text;
        }
    return {};
}

// Whether the characters of `needle` all come, in order, in `text` (other text may stand between).
bool holdsInOrder(const QString &text, const QString &needle)
{
    // at moves just past each character found, so for example "ab" is found in "xaxb" at positions
    // 1 and then 3.
    qsizetype at = 0;
    for (const QChar c : needle) {
        at = text.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Registers Invoice as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Invoice)

class TestPdfInvoiceApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersAreTheShortestRoundTripText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Each text is the shortest decimal that reads back to the same double. A whole value
        // keeps ".0", and no row uses exponent notation.
        QTest::newRow("fraction") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("whole") << 2.0 << QStringLiteral("2.0");
        QTest::newRow("price") << 30.99 << QStringLiteral("30.99");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        // 0.07 * 100 is not exactly 7 in binary, so formatDecimal shows the extra digits.
        QTest::newRow("artefact kept") << 0.07 * 100 << QStringLiteral("7.000000000000001");
        QTest::newRow("large") << 1900.0 << QStringLiteral("1900.0");
        QTest::newRow("negative") << -5.5 << QStringLiteral("-5.5");
        QTest::newRow("millions, no exponent") << 12000000.0 << QStringLiteral("12000000.0");
        QTest::newRow("small, no exponent") << 0.0001 << QStringLiteral("0.0001");
    }
    void numbersAreTheShortestRoundTripText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(AppUtils::formatDecimal(value), text);
    }

    // The VAT shows the percentage the clerk entered, never the fraction or 7.000000000000001.
    void percentagesShowWhatWasEntered_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        // formatPercent shows the fraction times 100 as it was entered, so 0.07 gives 7.0. A rate
        // of 19 is not treated as a percentage and shows as 1900.0.
        QTest::newRow("10 %") << 10 / 100.0 << QStringLiteral("10.0");
        QTest::newRow("7 %") << 0.07 << QStringLiteral("7.0");
        QTest::newRow("7 % entered") << 7 / 100.0 << QStringLiteral("7.0");
        QTest::newRow("19 %") << 0.19 << QStringLiteral("19.0");
        QTest::newRow("12.5 %") << 0.125 << QStringLiteral("12.5");
        QTest::newRow("5.55 %") << 5.55 / 100 << QStringLiteral("5.55");
        QTest::newRow("0 %") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("rate 19") << 19.0 << QStringLiteral("1900.0");
    }
    void percentagesShowWhatWasEntered()
    {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(PdfInvoiceApi::formatPercent(fraction), text);
    }

    void amountsRoundTheBinaryValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The worked example's sums lie just below their half-cents in binary (7.995, 87.945).
        const double net = 30.99 * 2 + 5.99 * 3;
        QTest::newRow("vat") << net * 0.1 << QStringLiteral("7.99");
        QTest::newRow("due") << net + net * 0.1 << QStringLiteral("87.94");
        QTest::newRow("night stay") << 30.99 * 2 * 1.1 << QStringLiteral("68.18");
        QTest::newRow("breakfast") << 5.99 * 3 * 1.1 << QStringLiteral("19.77");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
    }
    void amountsRoundTheBinaryValue()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PdfInvoiceApi::formatAmount(value), text);
    }

    // The worked example, as a reader of the PDF sees it: both rows and the three totals, in order.
    void workedExampleReadsInOrder()
    {
        REQUIRE_TOOL("pdftotext");
        const auto text = PdfReader(PdfInvoiceApi::render(InvoiceExamples::worked())).text();
        QVERIFY(text);
        // Each later search starts at the previous match, so the rows and totals must appear in
        // this order.
        const qsizetype header = find(*text, QStringLiteral("Description +Date +Quantity +Unit Price +VAT +Total"));
        QVERIFY2(header >= 0, qPrintable(*text));
        const qsizetype night =
            find(*text, QStringLiteral("2 x night stay +\\S.* +2 +\\$ 30\\.99 +10\\.0 % +\\$ 68\\.18"), header);
        QVERIFY2(night > header, qPrintable(*text));
        const qsizetype breakfast =
            find(*text, QStringLiteral("3 x breakfast +\\S.* +3 +\\$ 5\\.99 +10\\.0 % +\\$ 19\\.77"), night);
        QVERIFY2(breakfast > night, qPrintable(*text));
        const qsizetype net = find(*text, QStringLiteral("Net total +\\$ 79\\.95"), breakfast);
        QVERIFY2(net > breakfast, qPrintable(*text));
        const qsizetype vat = find(*text, QStringLiteral("Vat 10\\.0 % +\\$ 7\\.99"), net);
        QVERIFY2(vat > net, qPrintable(*text));
        const qsizetype due = find(*text, QStringLiteral("Total amount due +\\$ 87\\.94"), vat);
        QVERIFY2(due > vat, qPrintable(*text));
        // The item VAT of 0.1 must never be printed as "0.1 %".
        QVERIFY2(!text->contains(QStringLiteral("0.1 %")), "the fraction is shown as a percentage");
    }

    void vatLineShowsTheEnteredPercentage_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("totals");
        QTest::newRow("7 %") << 0.07 << QStringLiteral("7.0 %") << QStringLiteral("Vat 7.0 %");
        QTest::newRow("rate 19") << 19.0 << QStringLiteral("1900.0 %") << QStringLiteral("Vat 1900.0 %");
    }
    void vatLineShowsTheEnteredPercentage()
    {
        QFETCH(double, rate);
        QFETCH(QString, column);
        QFETCH(QString, totals);
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        for (InvoiceItem &item : invoice.items)
            item.vat = rate;
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        // A single line holds the night-stay row, so its cells were not spread over two lines.
        QCOMPARE(linesWith(*text, QStringLiteral("x night stay")).size(), 1);
        QVERIFY2(linesWith(*text, QStringLiteral("x night stay")).constFirst().contains(column), qPrintable(*text));
        QVERIFY2(text->contains(totals + QStringLiteral(" ")), qPrintable(*text));
        // No float artefact digits reach the page.
        QVERIFY(!text->contains(QStringLiteral("000000000001")));
    }

    // Every amount includes the VAT rate as given, however large.
    void largeRateIsInEveryAmount()
    {
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        for (InvoiceItem &item : invoice.items)
            item.vat = 19;
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        // 30.99 x 2 x 20 and 79.95 x 20.
        QVERIFY2(find(*text, QStringLiteral("2 x night stay.*\\$ 1239\\.60")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Total amount due +\\$ 1599\\.00")) >= 0, qPrintable(*text));
    }

    void quantityZeroCostsNothing()
    {
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        // items[1] is the breakfast; with quantity 0 its row costs $ 0.00 and the net total is the
        // night stay's 61.98 alone.
        invoice.items[1].quantity = 0;
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        const QStringList rows = linesWith(*text, QStringLiteral("x breakfast"));
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.constFirst().startsWith(QStringLiteral("0 x breakfast")), qPrintable(rows.constFirst()));
        QVERIFY2(rows.constFirst().endsWith(QStringLiteral("$ 0.00")), qPrintable(rows.constFirst()));
        QVERIFY2(find(*text, QStringLiteral("Net total +\\$ 61\\.98")) >= 0, qPrintable(*text));
    }

    void invoiceDataAndCustomerBlock()
    {
        REQUIRE_TOOL("pdftotext");
        const Invoice invoice = InvoiceExamples::worked();
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        QVERIFY2(find(*text, QStringLiteral("Invoice Number: +2026-0001")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Payment Terms: +7 days")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Invoice Date: +\\S")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Due Date: +\\S")) >= 0, qPrintable(*text));
        // The guest block must read in this order, room number first and the check-out date last,
        // with the company block above it.
        const qsizetype room = find(*text, QStringLiteral("ROOM NUMBER: 204"));
        const qsizetype guest = find(*text, QStringLiteral("Guest Information"), room);
        const qsizetype name = find(*text, QStringLiteral("Ada Lovelace"), guest);
        const qsizetype phone = find(*text, QStringLiteral("\\+351 912 345 678"), name);
        const qsizetype email = find(*text, QStringLiteral("ada@example\\.org"), phone);
        const qsizetype checkIn = find(*text, QStringLiteral("12 March 2026"), email);
        const qsizetype checkOut = find(*text, QStringLiteral("15 March 2026"), checkIn);
        QVERIFY2(room >= 0 && guest > room && name > guest && phone > name && email > phone, qPrintable(*text));
        QVERIFY2(checkIn > email && checkOut > checkIn, qPrintable(*text));
        const qsizetype company = find(*text, QStringLiteral("Company Information"));
        QVERIFY2(company >= 0 && company < room, qPrintable(*text));
        QVERIFY(text->contains(QStringLiteral("Hotel Corvane")));
        QVERIFY(text->contains(QStringLiteral("INVOICE")));
        QVERIFY(text->contains(QStringLiteral("Invoice Summary: Quantity, Unit Price, Total Cost,VAT")));
    }

    // The terms count calendar days: a week over the change to summer time is still 7 days.
    void paymentTermsCountCalendarDays()
    {
        REQUIRE_TOOL("pdftotext");
        const QTimeZone lisbon("Europe/Lisbon");
        if (!lisbon.isValid())
            QSKIP("no time-zone data");
        Invoice invoice = InvoiceExamples::worked();
        invoice.info.date = QDateTime(QDate(2026, 3, 25), QTime(12, 0), lisbon);
        invoice.info.dueDate = QDateTime(QDate(2026, 4, 1), QTime(12, 0), lisbon);
        // The interval is one hour short of 7 x 86400 seconds, so dividing elapsed seconds by a
        // day's length would give 6 days.
        QVERIFY(invoice.info.date.secsTo(invoice.info.dueDate) < 7 * 86400); // one hour short
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        QVERIFY2(find(*text, QStringLiteral("Payment Terms: +7 days")) >= 0, qPrintable(*text));
    }

    // An invoice without items totals nothing instead of failing on a first item it lacks.
    void invoiceWithoutItemsTotalsZero()
    {
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        // No items at all: the table header and three zero totals must still be printed.
        invoice.items.clear();
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        QVERIFY2(find(*text, QStringLiteral("Description +Date +Quantity")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Net total +\\$ 0\\.00")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Vat 0\\.0 % +\\$ 0\\.00")) >= 0, qPrintable(*text));
        QVERIFY2(find(*text, QStringLiteral("Total amount due +\\$ 0\\.00")) >= 0, qPrintable(*text));
    }

    // A guest without a stay has no dates: the block stays empty there instead of failing.
    void guestWithoutStayHasEmptyDates()
    {
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        invoice.customer.guestName = QStringLiteral("vacant");
        invoice.customer.checkInDate.clear();
        invoice.customer.checkOutDate.clear();
        invoice.customer.email.clear();
        invoice.customer.phoneNumber.clear();
        const auto text = PdfReader(PdfInvoiceApi::render(invoice)).text();
        QVERIFY(text);
        QVERIFY(text->contains(QStringLiteral("vacant")));
        // No "March 2026" on the page means none of the worked example's stay dates remain once
        // the guest is vacant.
        QVERIFY(!text->contains(QStringLiteral("March 2026")));
    }

    void theQrCodeScansAsTheInvoiceNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("first of the year") << QStringLiteral("2026-0001");
        QTest::newRow("last of the year") << QStringLiteral("2026-9999");
    }
    void theQrCodeScansAsTheInvoiceNumber()
    {
        QFETCH(QString, number);
        REQUIRE_TOOL("pdftoppm");
        REQUIRE_TOOL("zbarimg");
        Invoice invoice = InvoiceExamples::worked();
        invoice.info.number = number;
        const PdfReader reader(PdfInvoiceApi::render(invoice));
        const auto codes = reader.scanCodes();
        QVERIFY(codes);
        // trimmed drops the whitespace the scanner prints after the code.
        QCOMPARE(codes->trimmed(), number);
        const auto text = reader.text();
        QVERIFY(text);
        // The number is escaped because it is placed into a regular expression.
        QVERIFY(find(*text, QStringLiteral("Invoice Number: +") + QRegularExpression::escape(number)) >= 0);
    }

    // A long invoice runs over several pages: every page has the footer, every page with items
    // starts with the table's header, and the items come once each, in order.
    void longInvoiceContinuesWithFooterOnEveryPage()
    {
        REQUIRE_TOOL("pdftotext");
        REQUIRE_TOOL("pdfinfo");
        // Sixty items are enough to spill onto more than one page.
        const Invoice invoice = InvoiceExamples::withItems(60);
        const PdfReader reader(PdfInvoiceApi::render(invoice));
        const auto pages = reader.pageCount();
        QVERIFY(pages);
        QVERIFY2(*pages > 1, qPrintable(QString::number(*pages)));
        int nextItem = 1;
        for (int page = 1; page <= *pages; ++page) {
            const auto text = reader.text(page);
            QVERIFY(text);
            QVERIFY2(find(*text, QStringLiteral("Address +1 Harbour Road, Lisbon")) >= 0, qPrintable(*text));
            QVERIFY2(find(*text, QStringLiteral("Paypal +https://pay\\.example\\.com/corvane")) >= 0, qPrintable(*text));
            const qsizetype header = find(*text, QStringLiteral("Description +Date +Quantity"));
            qsizetype at = header;
            while (true) {
                // Item names carry three digits, such as "1 x item 007". The loop takes items on
                // this page in order and stops at the first one missing, which the next page must
                // then start with.
                const qsizetype row = find(*text, QStringLiteral("1 x item %1 ").arg(nextItem, 3, 10, QLatin1Char('0')), 0);
                if (row < 0)
                    break;
                // Any page that has an item must also have the table header above it.
                QVERIFY2(header >= 0 && row > at, qPrintable(*text));
                at = row;
                ++nextItem;
            }
            // The footer is below everything else of the page.
            QVERIFY(find(*text, QStringLiteral("Paypal")) > at);
        }
        // Reaching 61 means each of the 60 items was found exactly once, in order.
        QCOMPARE(nextItem, 61);
        const auto all = reader.text();
        QVERIFY(all);
        // The totals come once, on the last page, after the last item.
        QCOMPARE(linesWith(*all, QStringLiteral("Total amount due")).size(), 1);
        QVERIFY(find(*all, QStringLiteral("1 x item 060")) < find(*all, QStringLiteral("Net total")));
    }

    // Long addresses, names and links wrap inside the page: no word leaves it or runs into another.
    void longTextsStayOnThePageWithoutOverlap()
    {
        REQUIRE_TOOL("pdftotext");
        Invoice invoice = InvoiceExamples::worked();
        const QString longAddress =
            QStringLiteral("Building C, Floor 4, 1234 Avenida da Liberdade, Santo Antonio, 1250-096 Lisboa, Portugal, Europe");
        invoice.supplier.address = longAddress;
        invoice.supplier.name = QStringLiteral("The Grand Corvane Harbour Hotel and Conference Centre of the Old Town");
        invoice.customer.guestName =
            QStringLiteral("Maria Fernanda Albuquerque de Sousa Coutinho Vasconcelos Teixeira Magalhaes");
        invoice.customer.email = QStringLiteral("maria.fernanda.albuquerque@example.org");
        invoice.items[0].description = QStringLiteral("night stay in the sea-view double room with balcony and late check-out");
        const auto read = PdfReader(PdfInvoiceApi::render(invoice)).words();
        QVERIFY(read);
        QVERIFY(!read->words.isEmpty());
        // pageSize is the size of the last page read; all pages of the invoice share it.
        const QRectF page(QPointF(0, 0), read->pageSize);
        for (const auto &word : read->words)
            QVERIFY2(page.contains(word.box), qPrintable(word.text));
        QCOMPARE(overlapping(read->words), QString());
        int addressWords = 0;
        for (const auto &word : read->words)
            addressWords += word.page == 1 && word.text == QStringLiteral("Liberdade,");
        // Page 1 shows the address twice, in the supplier block and in the footer, so wrapping
        // dropped neither copy.
        QCOMPARE(addressWords, 2); // supplier block and footer
    }

    // Texts with no room to break in their box: every glyph of the page is drawn, none cut at the
    // edge of its box, no character dropped, and an amount never runs into its label.
    void everyWordIsDrawnInFull_data()
    {
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<QString>("printed");
        Invoice email = InvoiceExamples::worked();
        email.customer.email =
            QStringLiteral("maria.fernanda.albuquerque.de.sousa.coutinho@reservations.example-hotels.org");
        QTest::newRow("guest e-mail") << email << email.customer.email;
        Invoice link = InvoiceExamples::worked();
        link.supplier.paymentInfo = QStringLiteral("https://pay.example.com/corvane/checkout?session="
                                                   "4f9c2b7e1d3a48c6b5e0a9f7d2c1b3e4a5f6d7c8b9a0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6");
        QTest::newRow("payment link") << link << link.supplier.paymentInfo;
        Invoice quantity = InvoiceExamples::worked();
        quantity.items[0].quantity = 2147483647;
        QTest::newRow("largest quantity") << quantity
                                          << QStringLiteral("2147483647 $ 73205570042.58 Total amount due $ 73205570062.35");
        Invoice price = InvoiceExamples::worked();
        price.items[0].unitPrice = 98765432109.87;
        // 98765432109.87 x 2 x 1.1 = 217283950641.714, printed as 217283950641.71.
        QTest::newRow("price in the billions") << price << QStringLiteral("$ 98765432109.87 $ 217283950641.71");
    }
    void everyWordIsDrawnInFull()
    {
        QFETCH(Invoice, invoice);
        QFETCH(QString, printed);
        REQUIRE_TOOL("pdftotext");
        REQUIRE_TOOL("pdftoppm");
        const PdfReader reader(PdfInvoiceApi::render(invoice));
        const auto read = reader.words();
        QVERIFY(read);
        const auto page = reader.pageImage(1, 150);
        QVERIFY(page);
        // Converts points into pixels of the rendered image; at 150 dpi that is about 150 / 72.
        const qreal scale = page->width() / read->pageSize.width();
        QString all;
        for (const auto &word : read->words) {
            if (word.page != 1)
                continue;
            const QRectF box(word.box.topLeft() * scale, word.box.bottomRight() * scale);
            QVERIFY2(drawnInFull(*page, box, word.text.size()), qPrintable(word.text));
            // A "$" right after a non-space means an amount ran into its label or into another
            // number.
            QVERIFY2(!word.text.contains(QRegularExpression(QStringLiteral("\\S\\$"))), qPrintable(word.text));
            all += word.text;
        }
        // Words are joined without spaces, so the spaces are removed from the expected text before
        // the in-order check.
        QVERIFY2(holdsInOrder(all, QString(printed).remove(QLatin1Char(' '))), qPrintable(all));
        QCOMPARE(overlapping(read->words), QString());
    }

    // The document embeds its own font, so a viewer without Roboto shows the same page.
    void fontIsEmbedded()
    {
        REQUIRE_TOOL("pdffonts");
        const auto fonts = PdfReader(PdfInvoiceApi::render(InvoiceExamples::worked())).fonts();
        QVERIFY(fonts);
        const QStringList roboto = linesWith(*fonts, QStringLiteral("Roboto"));
        QVERIFY2(!roboto.isEmpty(), qPrintable(*fonts));
        for (const QString &line : roboto)
            QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line)); // emb column
    }

    // Names and addresses in the scripts a hotel sees daily print with their own glyphs, never as
    // empty boxes, from fonts the document carries: a missing glyph reads back as nothing.
    void everyScriptPrintsItsGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("Chinese") << QStringLiteral("张伟") << QStringLiteral("北京市朝阳区建国路88号");
        QTest::newRow("Korean") << QStringLiteral("김민준") << QStringLiteral("서울특별시 중구 세종대로 110");
        QTest::newRow("Thai") << QStringLiteral("สมชาย ใจดี") << QStringLiteral("99 ถนนสุขุมวิท กรุงเทพมหานคร 10110");
    }
    void everyScriptPrintsItsGlyphs()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        REQUIRE_TOOL("pdftotext");
        REQUIRE_TOOL("pdffonts");
        Invoice invoice = InvoiceExamples::worked();
        invoice.customer.guestName = name;
        invoice.supplier.address = address;
        const PdfReader reader(PdfInvoiceApi::render(invoice));
        const auto text = reader.text();
        QVERIFY(text);
        QVERIFY2(text->contains(name), qPrintable(*text));
        // The address is printed twice, in the supplier block and in the footer.
        QCOMPARE(text->count(address), 2); // supplier block and footer
        const auto fonts = reader.fonts();
        QVERIFY(fonts);
        // Matches the last columns of a pdffonts line (emb, sub, uni and the two numbers of the
        // object id); capture 1 is emb.
        static const QRegularExpression columns(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"));
        // mid(2) skips pdffonts' two header lines.
        const QStringList lines = fonts->split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY2(lines.size() > 1, qPrintable(*fonts)); // Roboto and the script's own font
        for (const QString &line : lines)
            QVERIFY2(columns.match(line).captured(1) == QStringLiteral("yes"), qPrintable(line)); // emb
    }

    // A missing asset ends the invoice before the save dialog opens.
    void missingAssetEndsBeforeSaving()
    {
        QTemporaryDir empty;
        // Points assets at an empty folder, so generate fails while loading them, before it
        // reaches the dialog.
        qputenv("CORVANE_ASSETS_DIR", empty.path().toUtf8());
        auto selector = std::make_shared<FakeFileSelector>();
        selector->answer = empty.filePath(QStringLiteral("out.pdf"));
        PluginRegistry::instance().add<FileSelector>(QString::fromLatin1(FileSelector::pluginName), selector);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(PdfInvoiceApi::generate(InvoiceExamples::worked())));
        qunsetenv("CORVANE_ASSETS_DIR");
        PluginRegistry::instance().remove(QString::fromLatin1(FileSelector::pluginName));
        QVERIFY(selector->requests.isEmpty());
        // The selector was never asked, and nothing was written at the path it would have
        // answered.
        QVERIFY(!QFile::exists(*selector->answer));
    }

    // The number is asked for once the clerk has chosen the file, and is the one printed and
    // encoded in the QR code.
    void generateSavesTheDocumentWithTheNumberGivenAtWriteTime()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        auto selector = std::make_shared<FakeFileSelector>();
        selector->answer = home.filePath(QStringLiteral("chosen.pdf"));
        PluginRegistry::instance().add<FileSelector>(QString::fromLatin1(FileSelector::pluginName), selector);
        QList<qsizetype> dialogsWhenAsked;
        // The number callback records how many dialogs had been requested when it ran; {1} means
        // it ran once, after the single dialog.
        const SavedDocument saved = runTask(PdfInvoiceApi::generate(InvoiceExamples::worked(), [&]() -> QCoro::Task<QString> {
            dialogsWhenAsked << selector->requests.size();
            co_return QStringLiteral("2026-0042");
        }));
        PluginRegistry::instance().remove(QString::fromLatin1(FileSelector::pluginName));
        QCOMPARE(dialogsWhenAsked, QList<qsizetype>{1});
        QCOMPARE(saved.path, *selector->answer);
        QFile file(saved.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file's PDF header and trailer are checked before the tool checks, so this part still
        // runs when the tools are missing.
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        REQUIRE_TOOL("pdftotext");
        REQUIRE_TOOL("zbarimg");
        const PdfReader reader(bytes);
        QVERIFY(find(*reader.text(), QStringLiteral("Invoice Number: +2026-0042")) >= 0);
        QCOMPARE(reader.scanCodes()->trimmed(), QStringLiteral("2026-0042"));
    }
};

QTEST_MAIN(TestPdfInvoiceApi)
#include "tst_pdf_invoice_api.moc"
