/*
 * Draws the form pictograms with QPainter instead of loading image files. Each icon function
 * passes a drawing lambda to drawn(), which paints it on a 48-pixel transparent pixmap with a
 * scale u of 2, so the shapes are written on a 24-unit grid. drawn() then marks the pixmap as 2x,
 * so the icon shows at 24 logical pixels. paintEdit and paintDelete instead paint straight into a
 * caller's box, scale to its size, and restore the painter's state afterwards.
 */
#include "view/check_in_screens/form_icons.h"

#include "constant/colors.h"

#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace FormIcons {
namespace {
constexpr int kSide = 48; // drawn at 2x of a 24 px icon

QIcon drawn(const std::function<void(QPainter &, qreal)> &draw)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // u = 48 / 24 = 2, so a point at (12, 8) on the 24-unit grid lands at (24, 16) pixels.
    draw(p, kSide / 24.0);
    // Ends painting before the pixmap is given its pixel ratio and wrapped in the icon.
    p.end();
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

void head(QPainter &p, qreal u, qreal cx, qreal cy, qreal r)
{
    p.drawEllipse(QPointF(cx * u, cy * u), r * u, r * u);
}

// Draws a dome: a cubic curve from the bottom-left corner to the bottom-right one, with both
// control points at `top`, closed back along the bottom. For example, person() spans x 5 to 19 and
// bulges from y 20 toward y 12.5.
void shoulders(QPainter &p, qreal u, qreal cx, qreal top, qreal halfWidth, qreal bottom)
{
    QPainterPath path;
    path.moveTo((cx - halfWidth) * u, bottom * u);
    path.cubicTo((cx - halfWidth) * u, top * u, (cx + halfWidth) * u, top * u, (cx + halfWidth) * u, bottom * u);
    path.closeSubpath();
    p.drawPath(path);
}
} // namespace

QIcon person()
{
    return drawn([](QPainter &p, qreal u) {
        p.setPen(Qt::NoPen);
        p.setBrush(standardGrey);
        head(p, u, 12, 8, 4);
        shoulders(p, u, 12, 12.5, 7, 20);
    });
}

QIcon people()
{
    return drawn([](QPainter &p, qreal u) {
        p.setPen(Qt::NoPen);
        p.setBrush(standardGrey);
        head(p, u, 8.5, 8, 3.2);
        head(p, u, 16, 8.5, 3);
        shoulders(p, u, 8.5, 12, 5.5, 19);
        shoulders(p, u, 16.5, 12.5, 5, 19);
    });
}

QIcon email()
{
    return drawn([](QPainter &p, qreal u) {
        p.setPen(QPen(standardGrey, 1.8 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3 * u, 6 * u, 18 * u, 13 * u), 1.5 * u, 1.5 * u);
        QPainterPath flap;
        flap.moveTo(3.5 * u, 7 * u);
        flap.lineTo(12 * u, 13 * u);
        flap.lineTo(20.5 * u, 7 * u);
        p.drawPath(flap);
    });
}

QIcon calendar()
{
    return drawn([](QPainter &p, qreal u) {
        p.setPen(QPen(standardGrey, 1.8 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4 * u, 5.5 * u, 16 * u, 14.5 * u), 1.5 * u, 1.5 * u);
        p.fillRect(QRectF(4 * u, 5.5 * u, 16 * u, 4 * u), standardGrey);
        p.drawLine(QPointF(8 * u, 3.5 * u), QPointF(8 * u, 7 * u));
        p.drawLine(QPointF(16 * u, 3.5 * u), QPointF(16 * u, 7 * u));
        // Draws six day cells in two rows of three, each 2 units square, at x 7, 11, 15 and y 12,
        // 16, below the filled header bar.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRectF((7 + c * 4) * u, (12 + r * 4) * u, 2 * u, 2 * u), standardGrey);
    });
}

QIcon clock()
{
    return drawn([](QPainter &p, qreal u) {
        p.setPen(QPen(standardGrey, 1.8 * u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12 * u, 12 * u), 8.5 * u, 8.5 * u);
        // Draws the hands from the centre: one 5 units straight up, one toward the lower right.
        p.drawLine(QPointF(12 * u, 12 * u), QPointF(12 * u, 7 * u));
        p.drawLine(QPointF(12 * u, 12 * u), QPointF(15.5 * u, 14 * u));
    });
}

// A pencil lying from bottom-left to top-right.
void paintEdit(QPainter *p, const QRectF &r, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(r.center());
    p->rotate(-45);
    // For a 20-pixel box, len = 24 and thick = 6.4, so the tip is 4.48 long and the body starts
    // 5.12 from the left end, leaving a thin gap before the point.
    const qreal len = r.width() * 1.2, thick = r.width() * 0.32;
    QPainterPath body;
    body.addRect(QRectF(-len / 2 + thick * 0.8, -thick / 2, len - thick * 0.8, thick));
    QPainterPath tip;
    tip.moveTo(-len / 2, 0);
    tip.lineTo(-len / 2 + thick * 0.7, -thick / 2);
    tip.lineTo(-len / 2 + thick * 0.7, thick / 2);
    tip.closeSubpath();
    p->fillPath(body, color);
    p->fillPath(tip, color);
    p->restore();
}

// A waste bin: lid with its handle over a tapered can.
void paintDelete(QPainter *p, const QRectF &r, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width(), h = r.height();
    QPainterPath can;
    // The can runs from 30% of the height down to the bottom, 64% of the width at the top
    // narrowing to 48% at the bottom.
    can.moveTo(r.left() + w * 0.18, r.top() + h * 0.3);
    can.lineTo(r.right() - w * 0.18, r.top() + h * 0.3);
    can.lineTo(r.right() - w * 0.26, r.bottom());
    can.lineTo(r.left() + w * 0.26, r.bottom());
    can.closeSubpath();
    p->fillPath(can, color);
    // The lid bar spans 84% of the width; the handle, 28% wide, sits above it from the top edge.
    p->fillRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.12, w * 0.84, h * 0.12), color);
    p->fillRect(QRectF(r.left() + w * 0.36, r.top(), w * 0.28, h * 0.14), color);
    p->restore();
}

} // namespace FormIcons
