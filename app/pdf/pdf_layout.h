#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The document font, loaded once, and the device the document is measured on. Lengths of the
// layout are device units; pt() and mm() convert from print lengths.
class PdfFont {
public:
    static constexpr qreal defaultSize = 10; // points

    // `fallbacks`: the families that draw, in this order, the letters `family` has no glyph for.
    PdfFont(QString family, QPaintDevice *device, QStringList fallbacks = {});

    QFont regular(qreal points = defaultSize) const;
    QFont bold(qreal points = defaultSize) const;

    qreal pt(qreal points) const { return points * m_unitsPerPoint; }
    qreal mm(qreal millimetres) const { return pt(millimetres * 72.0 / 25.4); }
    QPaintDevice *device() const { return m_device; }
    const QString &family() const { return m_family; }

private:
    QString m_family;
    QStringList m_fallbacks;
    QPaintDevice *m_device;
    qreal m_unitsPerPoint;
};

// One laid-out piece of a page: its size in device units and how to paint it with its top-left
// corner at a given point. Blocks never split; only tables continue on the next page.
struct PdfBlock {
    QSizeF size;
    std::function<void(QPainter &, QPointF)> paint;
};

// A table whose header row is repeated on every page it runs over.
struct PdfTable {
    PdfBlock header;
    QList<PdfBlock> rows;
};

namespace PdfLayout {

// One line of text; with `maxWidth` set, a longer text wraps at words within that width.
PdfBlock text(const QString &text, const QFont &font, const QColor &color, const PdfFont &pdfFont, qreal maxWidth = 0);
// Text in a box of the given width, wrapped at words (inside a word only where it alone is wider
// than the box), aligned inside the box; the box grows downwards to hold every line.
PdfBlock textBox(const QString &text, const QFont &font, qreal width, Qt::Alignment alignment, const PdfFont &pdfFont,
                 const QColor &color = Qt::black);
PdfBlock gap(qreal height);
PdfBlock hgap(qreal width);
PdfBlock filledRect(QSizeF size, const QColor &color);
// A thin rule across `width` in the middle of a band, as a divider between sections.
PdfBlock divider(qreal width, const PdfFont &pdfFont);
// `child` placed inside a box of the given size.
PdfBlock boxed(const PdfBlock &child, QSizeF size, Qt::Alignment alignment);
PdfBlock column(const QList<PdfBlock> &children, Qt::Alignment horizontal = Qt::AlignLeft);
// Children side by side, packed; the row is as wide as they are.
PdfBlock row(const QList<PdfBlock> &children, Qt::Alignment vertical);
// Children spread over `width`: the first at the left edge, the last at the right edge.
PdfBlock spreadRow(const QList<PdfBlock> &children, qreal width, Qt::Alignment vertical);

} // namespace PdfLayout

// Places blocks down the pages of a document: a block that does not fit on what is left of a page
// starts the next one, and every page gets the footer at its bottom.
class PdfPageFlow {
public:
    PdfPageFlow(QPagedPaintDevice &device, QPainter &painter, PdfBlock footer, qreal footerGap);

    qreal width() const { return m_width; }
    void add(const PdfBlock &block, Qt::Alignment horizontal = Qt::AlignLeft);
    void addGap(qreal height);
    // The header row starts the table and every page the table runs over.
    void addTable(const PdfTable &table);
    int pageCount() const { return m_pages; }

private:
    void startPage();
    void breakPage();
    bool fits(qreal height) const { return m_y + height <= m_bottom; }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    PdfBlock m_footer;
    qreal m_width;
    qreal m_pageHeight;
    qreal m_bottom;
    qreal m_y = 0;
    int m_pages = 1;
};
