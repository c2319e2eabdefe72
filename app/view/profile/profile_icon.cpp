/*
 * Draws the profile icon in code into a transparent square pixmap. Every shape uses a 48-unit
 * square that is scaled to the requested size and device pixel ratio.
 */
#include "view/profile/profile_icon.h"

#include "constant/colors.h"

#include <QPainter>
#include <QPainterPath>

namespace ProfileIcon {

QPixmap draw(int size, qreal dpr)
{
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 24 at ratio 2 the pixmap is 48 pixels wide and the scale is 2·24/48 = 1, so one
    // unit is one pixel.
    p.scale(dpr * size / 48.0, dpr * size / 48.0);
    QPen pen(primaryColor, 3, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Wi-Fi waves.
    for (int i = 0; i < 3; ++i) {
        const double r = 6 + i * 6;
        // Angles are in sixteenths of a degree, so each wave runs from 45° to 135° around (24,
        // 20), with radii 6, 12 and 18.
        p.drawArc(QRectF(24 - r, 20 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    // Handset.
    QPainterPath handset;
    handset.moveTo(10, 30);
    handset.quadTo(24, 24, 38, 30);
    handset.lineTo(36, 37);
    handset.lineTo(30, 35);
    handset.lineTo(30, 32);
    handset.quadTo(24, 30, 18, 32);
    handset.lineTo(18, 35);
    handset.lineTo(12, 37);
    handset.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(handset, primaryColor);
    p.fillRect(QRectF(16, 38, 16, 4), primaryColor);
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace ProfileIcon
