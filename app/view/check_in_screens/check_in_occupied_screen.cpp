/*
 * Builds a read-only page of two titled blocks, guest personal details and room details. Each
 * block is a form of text labels whose value cells are empty QLabels. The room number is read from
 * the route arguments when the page is built and kept for roomNumber().
 */
#include "view/check_in_screens/check_in_occupied_screen.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "app_localiazation/app_translation.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/divider_title.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Returns a new widget with no parent; the caller's layout takes ownership when it adds it. When
// translate is set, each label goes through trKey before it is shown.
QWidget *labelsBlock(const QStringList &labels, bool translate)
{
    auto *block = new QWidget;
    auto *form = new QFormLayout(block);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(12);
    // Adds one row per label, in list order, with an empty QLabel as the right-hand cell, so an
    // empty list yields an empty block.
    for (const QString &label : labels)
        form->addRow(new CustomRichAppText(translate ? trKey(label) : label, 14), new QLabel(QString()));
    return block;
}
} // namespace

CheckInOccupiedScreen::CheckInOccupiedScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("checkInOccupiedScreen"));
}

void CheckInOccupiedScreen::build(QVBoxLayout *outer)
{
    m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
    auto *page = new QWidget;
    outer->addWidget(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(symmetricPadding);
    layout->addWidget(new DividerTitle(trKey(QStringLiteral("Guest Personal Details"))));
    addGap(layout, gapH1);
    layout->addWidget(labelsBlock({"First", "Last", "Phone", "Email"}, true));
    addGap(layout, gapH4);
    layout->addWidget(new DividerTitle(QStringLiteral("Room Details")));
    addGap(layout, gapH1);
    layout->addWidget(labelsBlock({"Check-in Date", "Check-out Date", "Check-in Time", "Number of Guests"}, true));
    layout->addStretch();
}
