/*
 * Builds a section heading flanked by two 1 px grey lines. Both lines get stretch 1 in a
 * margin-free row with 10 px spacing, so they split whatever width the bold 15 px label leaves and
 * keep it centred.
 */
#include "widgets/divider_title.h"

#include "constant/colors.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {
QFrame *line()
{
    auto *frame = new QFrame;
    frame->setFixedHeight(1);
    frame->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(cssColor(standardGrey)));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return frame;
}
} // namespace

DividerTitle::DividerTitle(const QString &title, QWidget *parent) : QWidget(parent), m_label(new QLabel(title))
{
    QFont f = m_label->font();
    f.setPixelSize(15);
    f.setBold(true);
    m_label->setFont(f);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(line(), 1);
    layout->addWidget(m_label);
    layout->addWidget(line(), 1);
}
