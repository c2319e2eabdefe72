/*
 * Builds a clickable settings row and the arrow label that usually trails it. The card tracks
 * hover through enter and leave events, each of which schedules a repaint that adds or removes a
 * faint dark wash, and it runs its tap callback on a left-button release.
 */
#include "widgets/custom_item_card.h"

#include "constant/colors.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

CustomItemCard::CustomItemCard(const QString &title, const QColor &titleColor, QWidget *trailing, std::function<void()> onTap,
                               QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title)), m_onTap(std::move(onTap))
{
    setFixedHeight(60);
    setCursor(Qt::PointingHandCursor);
    QFont f = m_title->font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    m_title->setFont(f);
    // An invalid (default-constructed) colour leaves the label's inherited text colour untouched.
    if (titleColor.isValid())
        m_title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(titleColor)));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(m_title, 1);
    if (trailing)
        layout->addWidget(trailing);
}

void CustomItemCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the card, so pressing and then dragging out cancels the tap; an
    // empty callback is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void CustomItemCard::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void CustomItemCard::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

void CustomItemCard::paintEvent(QPaintEvent *)
{
    // Only the hovered state paints: black at alpha 10 of 255, roughly 4 % darker.
    if (!m_hover)
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 10));
}

QWidget *forwardArrow()
{
    auto *arrow = new QLabel(QStringLiteral("\u203A"));
    QFont f = arrow->font();
    f.setPixelSize(22);
    arrow->setFont(f);
    arrow->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(standardGrey)));
    return arrow;
}
