/*
 * Paints the rail's entries as 72-pixel bands stacked from 8 pixels below the top, and reports a
 * mouse release inside a band as destinationSelected. A click does not move the highlight; only
 * setSelectedIndex does, so the owner decides what is selected.
 */
#include "view/home/navigation_rail.h"

#include "constant/colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

NavigationRail::NavigationRail(QList<Destination> destinations, QWidget *parent)
    : QWidget(parent), m_destinations(std::move(destinations))
{
    setFixedWidth(railWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
}

void NavigationRail::setSelectedIndex(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    update();
}

QRect NavigationRail::entryRect(int index) const
{
    // Entry 2, for example, covers y 152 to 223: 8 + 2 × 72 = 152, then 72 rows.
    return QRect(0, 8 + index * entryHeight, railWidth, entryHeight);
}

void NavigationRail::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgba(0xFFD9D9D9));
    QFont f = font();
    f.setPixelSize(12);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    for (int i = 0; i < count(); ++i) {
        const QRect entry = entryRect(i);
        // A 56 × 32 area centred on the entry, 8 pixels down. It holds the pill when the entry is
        // selected and the 24-pixel icon at its centre, with the label 4 pixels below it.
        const QRectF indicator(entry.center().x() - 28, entry.top() + 8, 56, 32);
        const bool selected = i == m_selected;
        if (selected) {
            QPainterPath pill;
            pill.addRoundedRect(indicator, 10, 10);
            p.fillPath(pill, primaryColor);
        }
        const QColor iconColor = selected ? greySideColor : QColor::fromRgba(0xFF444444);
        const QPixmap icon = RailIcons::draw(m_destinations.at(i).icon, 24, iconColor, devicePixelRatioF());
        p.drawPixmap(QPointF(indicator.center().x() - 12, indicator.center().y() - 12), icon);
        p.setPen(blackColor);
        p.drawText(QRect(entry.left(), int(indicator.bottom()) + 4, entry.width(), 18), Qt::AlignCenter, m_destinations.at(i).label);
    }
}

void NavigationRail::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < count(); ++i) {
        // A release below the last entry emits nothing, and where the press began is not checked.
        if (entryRect(i).contains(event->position().toPoint())) {
            Q_EMIT destinationSelected(i);
            return;
        }
    }
}
