/*
 * Draws each icon as paths on a 24-unit grid into a transparent pixmap, scaled for the requested
 * size and device pixel ratio. Outlines use a 2-unit round-capped pen; filled parts use the colour
 * itself.
 */
#include "view/home/rail_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace RailIcons {

QPixmap draw(Kind kind, int size, const QColor &color, qreal dpr)
{
    // The size is in physical pixels: size 24 at ratio 2 gives 48 × 48. Setting the ratio at the
    // end makes the pixmap draw as 24 logical pixels.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // In the same example the scale is 2 × 24 / 24 = 2, so the grid coordinates need no change for
    // other sizes.
    p.scale(dpr * size / 24.0, dpr * size / 24.0);
    QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind) {
    case Kind::Flask: {
        QPainterPath flask;
        flask.moveTo(9, 3);
        flask.lineTo(9, 9);
        flask.lineTo(4, 19);
        flask.quadTo(3.5, 21, 6, 21);
        flask.lineTo(18, 21);
        flask.quadTo(20.5, 21, 20, 19);
        flask.lineTo(15, 9);
        flask.lineTo(15, 3);
        p.setPen(pen);
        p.drawPath(flask);
        p.drawLine(QPointF(7.5, 3), QPointF(16.5, 3));
        QPainterPath liquid;
        liquid.moveTo(6.5, 15);
        liquid.lineTo(17.5, 15);
        liquid.lineTo(19, 19);
        liquid.lineTo(5, 19);
        liquid.closeSubpath();
        p.fillPath(liquid, color);
        break;
    }
    case Kind::AlarmClock: {
        p.setPen(pen);
        p.drawEllipse(QPointF(12, 13), 7.5, 7.5);
        p.drawLine(QPointF(12, 13), QPointF(12, 8.5));
        p.drawLine(QPointF(12, 13), QPointF(15, 15));
        // Angles are in sixteenths of a degree: the left bell spans 90° to 180° and the right one
        // 0° to 90°.
        p.drawArc(QRectF(1.5, 1.5, 8, 8), 90 * 16, 90 * 16);
        p.drawArc(QRectF(14.5, 1.5, 8, 8), 0, 90 * 16);
        p.drawLine(QPointF(7, 19.5), QPointF(5, 22));
        p.drawLine(QPointF(17, 19.5), QPointF(19, 22));
        break;
    }
    case Kind::Gear: {
        QPainterPath gear;
        const int teeth = 8;
        // Sixteen arcs of π/8 each make the outline: radius 10.5 on even steps and 8 on odd ones,
        // joined by the radial lineTo. This gives eight teeth.
        for (int i = 0; i < teeth * 2; ++i) {
            const double a0 = (i * M_PI) / teeth;
            const double a1 = ((i + 1) * M_PI) / teeth;
            const double r = (i % 2 == 0) ? 10.5 : 8.0;
            const QPointF from(12 + r * qCos(a0), 12 + r * qSin(a0));
            const QPointF to(12 + r * qCos(a1), 12 + r * qSin(a1));
            if (i == 0)
                gear.moveTo(from);
            else
                gear.lineTo(from);
            gear.lineTo(to);
        }
        gear.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(12, 12), 3.5, 3.5);
        // Subtracting the hole leaves the centre transparent rather than painted over.
        p.fillPath(gear.subtracted(hole), color);
        break;
    }
    }
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace RailIcons
