/*
 * Builds an invoice PDF from an Invoice and hands its bytes to PdfApi for saving. The font,
 * fallback fonts and logo are loaded first, then each part of the page is built as a PdfBlock, a
 * measured size plus a paint closure, from the document's fields. PdfPageFlow places the parts top
 * to bottom and repeats the footer and the table header across pages. Sizes are in the writer's
 * device units, converted through PdfFont's pt and mm. generate checks the assets before the save
 * dialog opens, and render runs only once a path has been chosen.
 */
#include "pdf/pdf_invoice_api.h"

#include "constant/colors.h"
#include "designsystem/assets.h"
#include "pdf/pdf_api.h"
#include "pdf/qr_code.h"
#include "utils/utils.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Shared by the underlines under the total and by every table row's bottom rule.
const QColor lineGrey(0xBD, 0xBD, 0xBD);
// Stays in points until PdfFont::pt converts it, so the QR code and the logo box keep the same
// physical size at any writer resolution.
constexpr qreal qrSide = 50;   // points, also the logo's box
constexpr qreal infoWidth = 200; // points, the invoice-data rows
constexpr qreal pageMargin = 20; // millimetres

// The packaged logo, as a bitmap or as vector artwork.
struct Logo {
    // Exactly one of the two members is set: image for the bitmap, vector for the SVG.
    QImage image;
    // Held by shared pointer because QSvgRenderer cannot be copied, while each paint closure takes
    // its own copy of the Logo.
    std::shared_ptr<QSvgRenderer> vector;
};

// The bitmap is preferred. A bitmap that exists but cannot be read throws here and never falls
// back to the SVG.
Logo loadLogo()
{
    Logo logo;
    const QString bitmap = Assets::path(QStringLiteral("assets/icons/brenvo.png"));
    if (QFileInfo::exists(bitmap)) {
        logo.image = QImageReader(bitmap).read();
        if (logo.image.isNull())
            throw std::runtime_error("Logo asset unreadable: " + bitmap.toStdString());
        return logo;
    }
    const QString svg = Assets::path(QStringLiteral("assets/icons/brenvo.svg"));
    logo.vector = std::make_shared<QSvgRenderer>();
    if (!QFileInfo::exists(svg) || !logo.vector->load(svg) || !logo.vector->isValid())
        throw std::runtime_error("Logo asset missing or unreadable: " + svg.toStdString());
    return logo;
}

// Always takes a qrSide-square box. The artwork is scaled to fit and centred in it; for example,
// 200x100 artwork in a 50 pt box becomes 50x25 with 12.5 pt above and below. Artwork with no size
// fills the whole square.
PdfBlock logoBlock(const Logo &logo, const PdfFont &font)
{
    const qreal side = font.pt(qrSide);
    const QSizeF artwork = logo.vector ? QSizeF(logo.vector->defaultSize()) : QSizeF(logo.image.size());
    const QSizeF fitted = artwork.isEmpty() ? QSizeF(side, side) : artwork.scaled(side, side, Qt::KeepAspectRatio);
    return {QSizeF(side, side), [=](QPainter &p, QPointF at) {
                const QRectF target(at + QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted);
                if (logo.vector)
                    logo.vector->render(&p, target);
                else
                    p.drawImage(target, logo.image);
            }};
}

// The QR code encodes the invoice number. Its modules are turned into a path once, when the block
// is built, so painting only draws a finished path.
PdfBlock qrBlock(const QString &text, const PdfFont &font)
{
    const qreal side = font.pt(qrSide);
    const QrCode code(text);
    // One path of horizontal runs: adjacent squares drawn one by one leave hairline seams
    // when the page is rasterised, which scanners read as light modules.
    QPainterPath path;
    // Winding fill keeps every rectangle filled wherever the subpaths touch. Odd-even filling
    // would cancel areas that overlap.
    path.setFillRule(Qt::WindingFill);
    // Each module is the box side divided by the module count, so 25 modules in an 833-unit side
    // gives about 33.3 units each. A code with no modules yields an empty path.
    const qreal module = code.size() > 0 ? side / code.size() : 0;
    for (int y = 0; y < code.size(); ++y) {
        for (int x = 0; x < code.size();) {
            if (!code.isDark(x, y)) {
                ++x;
                continue;
            }
            // Scans to the end of the dark run. For example, dark modules at x = 3..6 become one
            // rectangle four modules wide, and the outer loop resumes at x = 7.
            int end = x;
            while (end < code.size() && code.isDark(end, y))
                ++end;
            path.addRect(QRectF(x * module, y * module, (end - x) * module, module));
            x = end;
        }
    }
    return {QSizeF(side, side), [=](QPainter &p, QPointF at) {
                // Translating keeps the path's coordinates relative to the block. Save and restore
                // keep the pen and brush from leaking into later blocks.
                p.save();
                p.translate(at);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawPath(path);
                p.restore();
            }};
}

PdfBlock greyLine(qreal width, const PdfFont &font)
{
    // A solid bar 1 pt thick, drawn with a fill rather than a pen so that no pen width widens it.
    return PdfLayout::filledRect(QSizeF(width, font.pt(1)), lineGrey);
}

// The check-in and check-out dates of a stay; a guest without a stay has none.
QString stayDate(const QString &text)
{
    // An empty date still yields a line of one text height, so the guest block keeps the same
    // height with or without a stay.
    return text.isEmpty() ? QString() : AppUtils::formatDateTime(text);
}

// Registers a font file once and gives its first family, or nothing when it cannot be read.
QString addFontFile(const QString &file)
{
    // The cache lives for the whole process, so a later render does not register the same file
    // again. Failures are not cached and are retried on each call.
    static QHash<QString, QString> loaded; // file -> family
    if (const auto it = loaded.constFind(file); it != loaded.constEnd())
        return *it;
    // A missing file is never passed to the font database and counts as unreadable.
    const int id = QFileInfo::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
    const QString family = id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    if (!family.isEmpty())
        loaded.insert(file, family);
    return family;
}

// The sum of price times quantity for every item, before VAT. An invoice with no items gives 0.
double netTotal(const Invoice &invoice)
{
    double net = 0;
    for (const InvoiceItem &item : invoice.items)
        net += item.unitPrice * item.quantity;
    return net;
}

} // namespace

// Checks the file separately before registering it, so a missing file and an unreadable one raise
// different messages.
QString PdfInvoiceApi::loadFontFamily()
{
    const QString file = Assets::path(QStringLiteral("assets/fonts/Roboto-Regular.ttf"));
    if (!QFileInfo::exists(file))
        throw std::runtime_error("Font asset missing: " + file.toStdString());
    const QString family = addFontFile(file);
    if (family.isEmpty())
        throw std::runtime_error("Font asset unreadable: " + file.toStdString());
    return family;
}

// A missing folder or unreadable files simply shorten the list; nothing here throws. Files are
// sorted by name, so the fallback order, and with it which font wins for a letter that several
// fonts cover, stays the same from run to run.
QStringList PdfInvoiceApi::loadFallbackFamilies()
{
    const QDir folder(Assets::path(QStringLiteral("assets/fonts/fallback")));
    QStringList families;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        if (const QString family = addFontFile(folder.filePath(name)); !family.isEmpty())
            families << family;
    return families;
}

QString PdfInvoiceApi::formatPercent(double fraction)
{
    // A clerk enters a percentage with a few decimals at most; 15 significant digits keep all of
    // them and drop what dividing by 100 and multiplying back added (7.000000000000001).
    char buffer[64];
    // %.15g rounds to 15 significant digits, and strtod reads the result back as the cleaned-up
    // double.
    std::snprintf(buffer, sizeof buffer, "%.15g", fraction * 100);
    return AppUtils::formatDecimal(std::strtod(buffer, nullptr));
}

QString PdfInvoiceApi::formatAmount(double value)
{
    // Fixed notation, so 5 gives "5.00" and 1234.5 gives "1234.50", with no digit grouping.
    return QString::number(value, 'f', 2);
}

double PdfInvoiceApi::itemTotal(const InvoiceItem &item)
{
    // For example, a unit price of 80, a quantity of 3 and a VAT of 0.1 give 240 x 1.1, about 264.
    return item.unitPrice * item.quantity * (1 + item.vat);
}

PdfBlock PdfInvoiceApi::buildSimpleText(const QString &title, const QString &value, qreal maxWidth, const PdfFont &font)
{
    const PdfBlock titleBlock = PdfLayout::text(title, font.bold(), Qt::black, font);
    const qreal gap = font.mm(2);
    // The value keeps at least 50 pt even when the title leaves less. In that case the row can
    // grow wider than maxWidth.
    const qreal valueWidth = std::max<qreal>(font.pt(50), maxWidth - titleBlock.size.width() - gap);
    return PdfLayout::row({titleBlock, PdfLayout::hgap(gap), PdfLayout::text(value, font.regular(), Qt::black, font, valueWidth)},
                          Qt::AlignBottom);
}

PdfBlock PdfInvoiceApi::buildText(const QString &title, const QString &value, qreal fullWidth,
                                  const PdfTextOptions &options, const PdfFont &font)
{
    const QFont titleStyle = options.titleStyle.value_or(font.bold());
    // With unite set, the title and the value share the title style, which buildTotal uses for its
    // bold total lines.
    const QFont valueStyle = options.unite ? titleStyle : font.regular();
    const qreal width = options.width.value_or(fullWidth);
    const PdfBlock titleBlock = PdfLayout::text(title, titleStyle, Qt::black, font);
    const PdfBlock valueBlock = PdfLayout::text(value, valueStyle, Qt::black, font);
    // The 2 mm counts as the least gap between the two parts. When they fit, spreadRow pushes the
    // value to the right edge of the row.
    if (titleBlock.size.width() + font.mm(2) + valueBlock.size.width() <= width)
        return PdfLayout::spreadRow({titleBlock, valueBlock}, width, Qt::AlignVCenter);
    // Too long for one line: the value goes under the title, at the right edge, so that an
    // amount never runs into its label.
    return PdfLayout::column({PdfLayout::textBox(title, titleStyle, width, Qt::AlignLeft, font),
                              PdfLayout::textBox(value, valueStyle, width, Qt::AlignRight, font)});
}

PdfBlock PdfInvoiceApi::buildSupplierAddress(const HotelInfoModel &supplier, qreal maxWidth, const PdfFont &font)
{
    using namespace PdfLayout;
    // maxWidth wraps only the data lines; the heading is never limited. The e-mail and phone lines
    // stand together with no gap between them.
    const qreal mm1 = font.mm(1);
    const auto line = [&](const QString &text) { return PdfLayout::text(text, font.regular(), Qt::black, font, maxWidth); };
    return column({text(QStringLiteral("Company Information"), font.bold(), primaryColor, font), gap(mm1),
                   line(supplier.name), gap(mm1), line(supplier.address), gap(mm1), line(supplier.email),
                   line(supplier.phone), gap(mm1)});
}

PdfBlock PdfInvoiceApi::buildCustomerAddress(const GuestInfoModel &customer, qreal maxWidth, const PdfFont &font)
{
    using namespace PdfLayout;
    const qreal mm1 = font.mm(1);
    const auto line = [&](const QString &text) { return PdfLayout::text(text, font.regular(), Qt::black, font, maxWidth); };
    // The room number line is the only heading limited to maxWidth, since it carries guest data of
    // any length.
    return column({text(QStringLiteral("ROOM NUMBER: ") + customer.roomNumber, font.bold(), primaryColor, font, maxWidth),
                   text(QStringLiteral("Guest Information"), font.bold(), primaryColor, font), gap(mm1),
                   line(customer.guestName), gap(mm1), line(customer.phoneNumber), gap(mm1), line(customer.email),
                   gap(mm1), line(stayDate(customer.checkInDate)), gap(mm1), line(stayDate(customer.checkOutDate))});
}

PdfBlock PdfInvoiceApi::buildInvoiceInfo(const InvoiceInfo &info, const PdfFont &font)
{
    // The info block has a fixed width, so buildHeader can measure it and give the guest block
    // whatever is left.
    const qreal width = font.pt(infoWidth);
    const auto row = [&](const QString &title, const QString &value) {
        return buildText(title, value, width, {}, font);
    };
    // Calendar days: a change to or from summer time in between does not shorten the terms.
    const qint64 days = info.date.date().daysTo(info.dueDate.date());
    return PdfLayout::column({row(QStringLiteral("Invoice Number:"), info.number),
                              row(QStringLiteral("Invoice Date:"), AppUtils::formatDate(info.date)),
                              row(QStringLiteral("Payment Terms:"), QString::number(days) + QStringLiteral(" days")),
                              row(QStringLiteral("Due Date:"), AppUtils::formatDate(info.dueDate))});
}

PdfBlock PdfInvoiceApi::buildHeader(const Invoice &invoice, qreal width, const PdfFont &font)
{
    using namespace PdfLayout;
    const qreal cm1 = font.mm(10);
    // The info block is built first because its width decides how much room the guest address
    // gets.
    const qreal between = font.pt(12); // the least room left between the two blocks of a row
    const PdfBlock info = buildInvoiceInfo(invoice.info, font);
    // The supplier address gets the row width minus the QR side and the 12 pt gap, so wrapped
    // lines stay clear of the code.
    return column({gap(cm1),
                   spreadRow({buildSupplierAddress(invoice.supplier, width - font.pt(qrSide) - between, font),
                              qrBlock(invoice.info.number, font)},
                             width, Qt::AlignVCenter),
                   gap(cm1),
                   spreadRow({buildCustomerAddress(invoice.customer, width - info.size.width() - between, font), info}, width,
                             Qt::AlignBottom)});
}

PdfBlock PdfInvoiceApi::buildTitle(const PdfFont &font)
{
    using namespace PdfLayout;
    const qreal cm08 = font.mm(8);
    return column({text(QStringLiteral("INVOICE"), font.bold(24), primaryColor, font), gap(cm08),
                   text(QStringLiteral("Invoice Summary: Quantity, Unit Price, Total Cost,VAT"), font.regular(),
                        Qt::black, font),
                   gap(cm08)});
}

namespace {
// A column's share, title and alignment are found by its index, which must match the order of the
// cells that buildInvoice builds.
struct TableColumn {
    const char *title;
    qreal share; // of the table's width
    Qt::Alignment alignment;
};
// The shares add up to exactly 1, so the unadjusted columns fill the table's width.
constexpr TableColumn tableColumns[] = {
    {"Description", 0.27, Qt::AlignCenter},
    {"Date", 0.17, Qt::AlignLeft | Qt::AlignVCenter},
    {"Quantity", 0.12, Qt::AlignCenter},
    {"Unit Price", 0.16, Qt::AlignCenter},
    {"VAT", 0.12, Qt::AlignCenter},
    {"Total", 0.16, Qt::AlignRight | Qt::AlignVCenter},
};

constexpr qreal cellPaddingX = 5; // points
constexpr qreal cellPaddingY = 4; // points

// Each column's share of the table, except that a number is never broken: a column whose widest
// text needs more room takes it from the description, which wraps at words. Only where the
// description would keep less than half its share do the numbers wrap after all.
QList<qreal> columnWidths(const QList<qreal> &needed, qreal width)
{
    // For example, take a width of 500. The shares give 135, 85, 60, 80, 60 and 80. If Date needs
    // 95 and Total needs 100, then 30 is wanted, all 30 is given, Date becomes 95, Total 100, and
    // the description 105.
    QList<qreal> widths;
    qreal wanted = 0;
    for (int i = 0; i < needed.size(); ++i) {
        widths << width * tableColumns[i].share;
        if (i > 0)
            wanted += std::max<qreal>(0, needed[i] - widths[i]);
    }
    // No more than half of the description's width is ever taken. When more is wanted, each number
    // column gets its shortfall times given/wanted, so the total width stays the same.
    const qreal given = std::min(wanted, widths[0] / 2);
    if (given <= 0)
        return widths;
    for (int i = 1; i < needed.size(); ++i)
        widths[i] += std::max<qreal>(0, needed[i] - widths[i]) * given / wanted;
    widths[0] -= given;
    return widths;
}

// The width the texts of each column but the description take on one line, padding included.
void measureCells(const QList<QStringList> &rows, const QFont &style, const PdfFont &font, QList<qreal> &needed)
{
    // Measured against the writer, so widths are in the same device units as the layout. Column 0
    // is skipped and keeps a need of 0.
    const QFontMetricsF metrics(style, font.device());
    for (const QStringList &cells : rows)
        for (int i = 1; i < cells.size(); ++i)
            needed[i] = std::max(needed[i], metrics.horizontalAdvance(cells[i]) + 2 * font.pt(cellPaddingX));
}

PdfBlock tableRow(const QStringList &cells, const QFont &style, const QColor &background, const QList<qreal> &widths,
                  const PdfFont &font)
{
    // Each cell's text box is its column width minus padding on both sides. The row's height is
    // its tallest cell plus vertical padding.
    const qreal padX = font.pt(cellPaddingX);
    const qreal padY = font.pt(cellPaddingY);
    QList<PdfBlock> boxes;
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < cells.size(); ++i) {
        boxes << PdfLayout::textBox(cells[i], style, widths[i] - 2 * padX, tableColumns[i].alignment, font);
        height = std::max(height, boxes.last().size.height());
        width += widths[i];
    }
    height += 2 * padY;
    const qreal rule = font.pt(0.5);
    // The text boxes are laid out once and only painted here. Each cell is centred vertically
    // within the row's height.
    return {QSizeF(width, height), [=](QPainter &p, QPointF at) {
                // An invalid colour, as body rows pass, means no fill.
                if (background.isValid())
                    p.fillRect(QRectF(at, QSizeF(width, height)), background);
                qreal x = at.x();
                for (int i = 0; i < boxes.size(); ++i) {
                    const PdfBlock &box = boxes[i];
                    box.paint(p, QPointF(x + padX, at.y() + (height - box.size.height()) / 2));
                    x += widths[i];
                }
                // The rule lies inside the row's own height, along its bottom edge, so stacked
                // rows never overlap.
                p.fillRect(QRectF(at.x(), at.y() + height - rule, width, rule), lineGrey);
            }};
}
} // namespace

PdfTable PdfInvoiceApi::buildInvoice(const Invoice &invoice, qreal width, const PdfFont &font)
{
    QStringList titles;
    for (const TableColumn &column : tableColumns)
        titles << QString::fromLatin1(column.title);
    const QFont regular = font.regular();
    QList<QStringList> items;
    for (const InvoiceItem &item : invoice.items) {
        const QString quantity = QString::number(item.quantity);
        // The quantity appears both in the description ("3 x Room") and in its own column.
        items << QStringList{quantity + QStringLiteral(" x ") + item.description, AppUtils::formatDate(item.date), quantity,
                             QStringLiteral("$ ") + AppUtils::formatDecimal(item.unitPrice),
                             formatPercent(item.vat) + QStringLiteral(" %"),
                             QStringLiteral("$ ") + formatAmount(itemTotal(item))};
    }
    QList<qreal> needed(titles.size(), 0);
    // Headers are measured in bold and rows in regular, matching how tableRow draws each of them.
    measureCells({titles}, font.bold(), font, needed);
    measureCells(items, regular, font, needed);
    // Header and rows share one set of widths, so their columns line up on every page.
    const QList<qreal> widths = columnWidths(needed, width);
    PdfTable table;
    table.header = tableRow(titles, font.bold(), primaryColor, widths, font);
    // Rows are kept as separate blocks so that addTable can break the page between any two of
    // them.
    for (const QStringList &cells : std::as_const(items))
        table.rows << tableRow(cells, regular, QColor(), widths, font);
    return table;
}

PdfBlock PdfInvoiceApi::buildTotal(const Invoice &invoice, qreal width, const PdfFont &font)
{
    using namespace PdfLayout;
    const double net = netTotal(invoice);
    // The rate of the first item stands for the invoice; an invoice without items has none.
    const double rate = invoice.items.isEmpty() ? 0 : invoice.items.constFirst().vat;
    // For example, a net of 200 at a rate of 0.1 gives a VAT of 20 and a total due of 220.
    const double vat = net * rate;
    const qreal blockWidth = width * 0.4;
    // Each row is 40 % of the width. The width option overrides the full width given to buildText.
    const PdfTextOptions united{blockWidth, std::nullopt, true};
    PdfTextOptions dueStyle = united;
    dueStyle.titleStyle = font.bold(14);
    const PdfBlock block = column({
        buildText(QStringLiteral("Net total"), AppUtils::formatPrice(net), width, united, font),
        buildText(QStringLiteral("Vat ") + formatPercent(rate) + QStringLiteral(" %"), AppUtils::formatPrice(vat), width,
                  united, font),
        divider(blockWidth, font),
        buildText(QStringLiteral("Total amount due"), AppUtils::formatPrice(net + vat), width, dueStyle, font),
        gap(font.mm(2)),
        greyLine(blockWidth, font),
        gap(font.mm(0.5)),
        greyLine(blockWidth, font),
    });
    // Spans the full width but draws the 40 % block at the right edge.
    return boxed(block, QSizeF(width, block.size.height()), Qt::AlignRight | Qt::AlignTop);
}

PdfBlock PdfInvoiceApi::buildFooter(const Invoice &invoice, qreal width, const PdfFont &font)
{
    using namespace PdfLayout;
    // The footer sits centred on every page that PdfPageFlow starts, so it must stay short enough
    // to leave room for content.
    return column({divider(width, font), gap(font.mm(2)),
                   buildSimpleText(QStringLiteral("Address"), invoice.supplier.address, width, font), gap(font.mm(1)),
                   buildSimpleText(QStringLiteral("Paypal"), invoice.supplier.paymentInfo, width, font)},
                  Qt::AlignHCenter);
}

QByteArray PdfInvoiceApi::render(const Invoice &invoice)
{
    // Both assets first: a missing one ends the document before anything is drawn or saved.
    const QString family = loadFontFamily();
    const QStringList fallbacks = loadFallbackFamilies();
    const Logo logo = loadLogo();

    // The writer streams into the buffer. The byte array is complete only after painter.end()
    // below.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Invoice ") + invoice.info.number);
    writer.setCreator(QStringLiteral("Corvane Desk"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("The PDF document could not be started");
    painter.setRenderHint(QPainter::Antialiasing);

    const PdfFont font(family, &writer, fallbacks);
    // This is the A4 width minus both 20 mm margins, in writer units: 170 mm at 1200 dpi is about
    // 8031 units.
    const qreal width = writer.pageLayout().paintRectPixels(writer.resolution()).width();
    // Painting the footer on the first page needs an active painter, so the flow is created only
    // after begin succeeds.
    PdfPageFlow flow(writer, painter, buildFooter(invoice, width, font), font.pt(12));
    // The blocks are added in page order, top to bottom. Each one starts a new page only when it
    // no longer fits above the footer.
    flow.add(logoBlock(logo, font), Qt::AlignHCenter);
    flow.add(buildHeader(invoice, width, font));
    flow.addGap(font.mm(30));
    flow.add(buildTitle(font));
    flow.addTable(buildInvoice(invoice, width, font));
    flow.add(PdfLayout::divider(width, font));
    flow.add(buildTotal(invoice, width, font));
    // Ends the PDF, writing what remains into the buffer before its bytes are returned.
    painter.end();
    return bytes;
}

QCoro::Task<SavedDocument> PdfInvoiceApi::generate(Invoice invoice, std::function<QCoro::Task<QString>()> number)
{
    // The assets before the dialog: a missing one ends the invoice before anything is asked.
    loadFontFamily();
    loadLogo();
    // The lambda holds references to this coroutine's own parameters, which stay alive until the
    // awaited save finishes. The number is fetched only once a path has been chosen, so a
    // cancelled dialog never uses one up.
    co_return co_await PdfApi::saveDocument([&invoice, &number]() -> QCoro::Task<QByteArray> {
        if (number)
            invoice.info.number = co_await number();
        co_return render(invoice);
    });
}
