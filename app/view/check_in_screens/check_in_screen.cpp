/*
 * Hosts the vacant-room check-in form inside a RoomTabsPage, with an empty widget as the second
 * page, and pops the navigator when the page's back button is pressed.
 */
#include "view/check_in_screens/check_in_screen.h"

#include "view/check_in_screens/check_in_vacant_screen.h"
#include "view/check_in_screens/room_tabs_page.h"
#include "view/navigation/navigator.h"

CheckInScreen::CheckInScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("checkInScreen"));
}

void CheckInScreen::build(QVBoxLayout *layout)
{
    m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
    m_page = new RoomTabsPage(m_roomNumber, false);
    // The form keeps its state across rebuilds of the page: it moves into the new page.
    if (!m_form) {
        m_form = new CheckInVacantScreen;
        // Gives the form this screen's route name and arguments, so the form's own build reads the
        // same roomNumber.
        m_form->setRoute(routeName(), arguments());
    }
    m_page->setPages(m_form, new QWidget);
    layout->addWidget(m_page);
    connect(m_page, &RoomTabsPage::backPressed, this, [this] {
        if (Navigator *nav = navigator())
            nav->maybePop();
    });
}
