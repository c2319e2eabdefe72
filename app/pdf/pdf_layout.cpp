/*
 * Lays out and paints PDF content from PdfBlock values, each a fixed size plus a closure that
 * paints at a given top-left point. The text, spacer, rule and box functions make leaf blocks;
 * column, row, spreadRow and boxed nest them, adding up child sizes when built and passing shifted
 * points down when painted. PdfFont turns points into device units and builds the fonts.
 * PdfPageFlow keeps a running y on the current page, paints the footer at the start of each page,
 * and breaks to a new page when a block or table row would reach the footer.
 */
#include "pdf/pdf_layout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

// The conversion uses the device's dpi: 1200 dpi gives 1200 / 72, about 16.67 units per point.
PdfFont::PdfFont(QString family, QPaintDevice *device, QStringList fallbacks)
    : m_family(std::move(family)), m_fallbacks(std::move(fallbacks)), m_device(device),
      m_unitsPerPoint(device->logicalDpiY() / 72.0)
{
}

QFont PdfFont::regular(qreal points) const
{
    QFont font;
    // The packaged family comes first. The fallbacks are tried in order for letters it lacks.
    font.setFamilies(QStringList{m_family} + m_fallbacks);
    font.setPointSizeF(points);
    // Glyph advances as the font designs them: the PDF is not drawn on a pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QFont PdfFont::bold(qreal points) const
{
    QFont font = regular(points);
    font.setBold(true);
    return font;
}

namespace PdfLayout {

// A maxWidth of 0 or less means no limit. Only text wider than a positive limit is wrapped,
// top-left, by textBox.
PdfBlock text(const QString &text, const QFont &font, const QColor &color, const PdfFont &pdfFont, qreal maxWidth)
{
    const QFontMetricsF metrics(font, pdfFont.device());
    const qreal ascent = metrics.ascent();
    const qreal advance = metrics.horizontalAdvance(text);
    if (maxWidth > 0 && advance > maxWidth)
        return textBox(text, font, maxWidth, Qt::AlignLeft | Qt::AlignTop, pdfFont, color);
    return {QSizeF(advance, metrics.height()), [=](QPainter &p, QPointF at) {
                p.setFont(font);
                p.setPen(color);
                // drawText takes a baseline, so the ascent is added to place the text's top at the
                // block's top.
                p.drawText(at + QPointF(0, ascent), text);
            }};
}

PdfBlock textBox(const QString &text, const QFont &font, qreal width, Qt::Alignment alignment, const PdfFont &pdfFont,
                 const QColor &color)
{
    // Lines break at words; a word wider than the box (an e-mail address, a link) breaks inside
    // itself instead of running out of the box.
    const QString shown = QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font, pdfFont.device());
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // Only each line's text and place are kept: a long invoice has thousands of cells.
    QList<std::pair<QPointF, QString>> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = shown.mid(line.textStart(), line.textLength());
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        // The x from naturalTextRect applies the horizontal alignment inside the box width.
        lines.append({QPointF(line.naturalTextRect().x(), line.y() + line.ascent()), part});
    }
    // Empty text still takes one line's height.
    height = std::max(height, QFontMetricsF(font, pdfFont.device()).height());
    return {QSizeF(width, height), [=](QPainter &p, QPointF at) {
                p.setFont(font);
                p.setPen(color);
                for (const auto &[baseline, part] : lines)
                    p.drawText(at + baseline, part);
            }};
}

PdfBlock gap(qreal height)
{
    return {QSizeF(0, height), [](QPainter &, QPointF) {}};
}

PdfBlock hgap(qreal width)
{
    return {QSizeF(width, 0), [](QPainter &, QPointF) {}};
}

PdfBlock filledRect(QSizeF size, const QColor &color)
{
    return {size, [=](QPainter &p, QPointF at) { p.fillRect(QRectF(at, size), color); }};
}

PdfBlock divider(qreal width, const PdfFont &pdfFont)
{
    // The line sits centred in a 16 pt band, so it starts 7.75 pt below the band's top.
    const qreal band = pdfFont.pt(16);
    const qreal thickness = pdfFont.pt(0.5);
    return {QSizeF(width, band), [=](QPainter &p, QPointF at) {
                p.fillRect(QRectF(at.x(), at.y() + (band - thickness) / 2, width, thickness), QColor(0xBD, 0xBD, 0xBD));
            }};
}

namespace {
// Gives the shift for the leftover room: 0 at the start, half at the centre, and the full room
// otherwise. With 100 units of room that is 0, 50 or 100. Neither flag counts as end alignment.
qreal offset(qreal room, Qt::Alignment alignment, Qt::Alignment start, Qt::Alignment centre)
{
    if (alignment & start)
        return 0;
    if (alignment & centre)
        return room / 2;
    return room;
}
} // namespace

PdfBlock boxed(const PdfBlock &child, QSizeF size, Qt::Alignment alignment)
{
    // A child larger than the box gets a negative room and is shifted out past the box's start.
    const QPointF shift(offset(size.width() - child.size.width(), alignment, Qt::AlignLeft, Qt::AlignHCenter),
                        offset(size.height() - child.size.height(), alignment, Qt::AlignTop, Qt::AlignVCenter));
    return {size, [=](QPainter &p, QPointF at) { child.paint(p, at + shift); }};
}

PdfBlock column(const QList<PdfBlock> &children, Qt::Alignment horizontal)
{
    // The column is as wide as its widest child. Each child is aligned across that width.
    qreal width = 0;
    qreal height = 0;
    for (const PdfBlock &child : children) {
        width = std::max(width, child.size.width());
        height += child.size.height();
    }
    return {QSizeF(width, height), [=](QPainter &p, QPointF at) {
                qreal y = at.y();
                for (const PdfBlock &child : children) {
                    const qreal x = offset(width - child.size.width(), horizontal, Qt::AlignLeft, Qt::AlignHCenter);
                    child.paint(p, QPointF(at.x() + x, y));
                    y += child.size.height();
                }
            }};
}

namespace {
PdfBlock rowWithGaps(const QList<PdfBlock> &children, qreal spacing, Qt::Alignment vertical)
{
    // The spacing comes only between children, n - 1 times. No spacing is added after the last.
    qreal width = children.isEmpty() ? 0 : spacing * (children.size() - 1);
    qreal height = 0;
    for (const PdfBlock &child : children) {
        width += child.size.width();
        height = std::max(height, child.size.height());
    }
    return {QSizeF(width, height), [=](QPainter &p, QPointF at) {
                qreal x = at.x();
                for (const PdfBlock &child : children) {
                    const qreal y = offset(height - child.size.height(), vertical, Qt::AlignTop, Qt::AlignVCenter);
                    child.paint(p, QPointF(x, at.y() + y));
                    x += child.size.width() + spacing;
                }
            }};
}
} // namespace

PdfBlock row(const QList<PdfBlock> &children, Qt::Alignment vertical)
{
    return rowWithGaps(children, 0, vertical);
}

PdfBlock spreadRow(const QList<PdfBlock> &children, qreal width, Qt::Alignment vertical)
{
    // A single child or none is placed at the left of a box of the full width.
    if (children.size() < 2)
        return boxed(row(children, vertical), QSizeF(width, row(children, vertical).size.height()), Qt::AlignLeft | vertical);
    qreal used = 0;
    for (const PdfBlock &child : children)
        used += child.size.width();
    // For example, a width of 500 with children of 120 and 200 gives a spacing of 180. When the
    // children overflow, the spacing is 0 and the row keeps its true, larger width.
    const qreal spacing = std::max<qreal>(0, (width - used) / (children.size() - 1));
    PdfBlock spread = rowWithGaps(children, spacing, vertical);
    spread.size.setWidth(std::max(width, spread.size.width()));
    return spread;
}

} // namespace PdfLayout

PdfPageFlow::PdfPageFlow(QPagedPaintDevice &device, QPainter &painter, PdfBlock footer, qreal footerGap)
    : m_device(device), m_painter(painter), m_footer(std::move(footer))
{
    // The footer sits at the foot of the paint rect. Content must stop footerGap above it, at
    // m_bottom.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiY());
    m_width = page.width();
    m_pageHeight = page.height();
    m_bottom = m_pageHeight - m_footer.size.height() - footerGap;
    startPage();
}

void PdfPageFlow::startPage()
{
    m_y = 0;
    // The footer is painted whenever a page starts, before any content is placed on it.
    m_footer.paint(m_painter, QPointF((m_width - m_footer.size.width()) / 2, m_pageHeight - m_footer.size.height()));
}

void PdfPageFlow::breakPage()
{
    m_device.newPage();
    ++m_pages;
    startPage();
}

void PdfPageFlow::add(const PdfBlock &block, Qt::Alignment horizontal)
{
    // A block taller than a whole page is placed on a fresh page and cut at its bottom.
    if (!fits(block.size.height()) && m_y > 0) {
        breakPage();
    }
    qreal x = 0;
    // AlignHCenter is checked first; with neither flag the block goes to the left edge.
    if (horizontal & Qt::AlignHCenter)
        x = (m_width - block.size.width()) / 2;
    else if (horizontal & Qt::AlignRight)
        x = m_width - block.size.width();
    block.paint(m_painter, QPointF(x, m_y));
    m_y += block.size.height();
}

void PdfPageFlow::addGap(qreal height)
{
    // A gap at a page break is dropped: the next page starts at its top.
    if (fits(height))
        m_y += height;
    else
        m_y = m_bottom;
}

void PdfPageFlow::addTable(const PdfTable &table)
{
    const qreal header = table.header.size.height();
    // An empty table counts its header alone.
    const qreal firstRow = table.rows.isEmpty() ? 0 : table.rows.constFirst().size.height();
    // The header never stands alone at the foot of a page.
    if (!fits(header + firstRow) && m_y > 0) {
        breakPage();
    }
    add(table.header);
    for (const PdfBlock &row : table.rows) {
        if (!fits(row.size.height())) {
            // After each break the header is repeated at the top of the new page, before the row
            // that did not fit.
            breakPage();
            add(table.header);
        }
        add(row);
    }
}
