#include "view/check_in_screens/check_in_screen.h"

#include "view/check_in_screens/check_in_vacant_screen.h"
#include "view/check_in_screens/room_tabs_page.h"
#include "view/view_navigation.h"

#include <QVBoxLayout>

CheckInScreen::CheckInScreen(const QVariantMap &arguments, QWidget *parent)
    : QWidget(parent), m_roomNumber(arguments.value(QStringLiteral("roomNumber")).toString())
{
    setObjectName(QStringLiteral("checkInScreen"));
    m_page = new RoomTabsPage(m_roomNumber, false, this);
    m_form = new CheckInVacantScreen(arguments, m_page);
    m_page->setPages(m_form, new QWidget(m_page));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    connect(m_page, &RoomTabsPage::backPressed, this, [this] { ViewNavigation::pop(this); });
}
