#include "view/check_in_screens/check_in_occupied_screen.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "view/view_text.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/divider_title.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QWidget *labelsBlock(const QStringList &labels, bool translate)
{
    auto *block = new QWidget;
    auto *form = new QFormLayout(block);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(12);
    for (const QString &label : labels)
        form->addRow(new CustomRichAppText(translate ? viewText(label) : label, 14), new QLabel(QString()));
    return block;
}
} // namespace

CheckInOccupiedScreen::CheckInOccupiedScreen(const QVariantMap &arguments, QWidget *parent)
    : QWidget(parent), m_roomNumber(arguments.value(QStringLiteral("roomNumber")).toString())
{
    setObjectName(QStringLiteral("checkInOccupiedScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(symmetricPadding);
    layout->addWidget(new DividerTitle(viewText(QStringLiteral("Guest Personal Details"))));
    addGap(layout, gapH1);
    layout->addWidget(labelsBlock({"First", "Last", "Phone", "Email"}, true));
    addGap(layout, gapH4);
    layout->addWidget(new DividerTitle(QStringLiteral("Room Details")));
    addGap(layout, gapH1);
    layout->addWidget(labelsBlock({"Check-in Date", "Check-out Date", "Check-in Time", "Number of Guests"}, true));
    layout->addStretch();
}
