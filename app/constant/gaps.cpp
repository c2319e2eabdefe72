/*
 * Places the named gaps into box layouts or as fixed-size empty widgets.
 */
#include "constant/gaps.h"

#include <QBoxLayout>
#include <QWidget>

void addGap(QBoxLayout *layout, QSize gap)
{
    // Only the extent along the layout's direction is used, so gapW1 in a vertical layout adds 0
    // pixels.
    const bool horizontal = layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
    layout->addSpacing(horizontal ? gap.width() : gap.height());
}

QWidget *gapBox(QSize gap, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setFixedSize(gap);
    return box;
}
