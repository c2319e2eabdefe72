/*
 * A 1 px high, full-width line in standardGrey at 20% opacity.
 */
#include "widgets/custom_divider_widget.h"

#include "constant/colors.h"

#include <QPainter>

CustomDividerWidget::CustomDividerWidget(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CustomDividerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor c = standardGrey;
    c.setAlphaF(0.2f);
    p.setPen(QPen(c, 0.5));
    // Drawn at y = 0.5 with a 0.5 px pen, so the line stays inside the widget's single pixel row.
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}
