/*
 * One clickable row of a language list: a flag, the language name in bold and, when the row is
 * made selected, a tick in the primary colour. Releasing the left button inside the row calls the
 * tap function.
 */
#include "view/language/language_row.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "designsystem/assets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

LanguageRow::LanguageRow(const QString &country, const QString &name, bool selected, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_name(name), m_selected(selected), m_onTap(std::move(onTap))
{
    // The fixed 32 px height leaves room for the 20 px flag and the 22 px tick.
    setFixedHeight(32);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *flag = new QLabel;
    // The flag fills a 4:3 box 20 px high, sitting on the row's bottom centre line.
    flag->setPixmap(Assets::flag(country, QSize(27, 20), devicePixelRatioF()));
    flag->setFixedSize(27, 20);
    row->addWidget(flag, 0, Qt::AlignBottom | Qt::AlignHCenter);
    addGap(row, gapW1);
    auto *label = new QLabel(name);
    QFont f = label->font();
    f.setPixelSize(16);
    f.setBold(true);
    label->setFont(f);
    row->addWidget(label, 1);
    // The tick is built only at construction, for a row made selected.
    if (selected) {
        auto *tick = new QLabel(QStringLiteral("\u2713"));
        tick->setObjectName(QStringLiteral("selectedTick"));
        QFont tf = tick->font();
        tf.setPixelSize(22);
        tf.setBold(true);
        tick->setFont(tf);
        tick->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(primaryColor)));
        row->addWidget(tick);
    }
}

void LanguageRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after dragging out of the row is not a tap. An empty function is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}
