/*
 * Builds an occupied room's check-out page from the route arguments. A new tab frame with checkout
 * enabled is built on each build. It holds the edit form and the checkout tab, which are created
 * once and then reused, and its back arrow pops the navigator.
 */
#include "view/check_out_screens/check_out_screen.h"

#include "view/check_in_screens/room_tabs_page.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_vacant_screen.h"
#include "view/navigation/navigator.h"

CheckOutScreen::CheckOutScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("checkOutScreen"));
}

void CheckOutScreen::build(QVBoxLayout *layout)
{
    m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
    m_navigateToCheckOut = arguments().value(QStringLiteral("navigateToCheckOut")).toBool();
    // The old frame's tab is carried over, so a rebuild keeps the clerk on the same tab. The first
    // build starts at 0.
    const int shownTab = m_page ? m_page->currentIndex() : 0;
    m_page = new RoomTabsPage(m_roomNumber, true);
    // Both tabs keep their state across rebuilds of the page: they move into the new page.
    if (!m_edit) {
        m_edit = new CheckOutOccupiedScreen;
        // Both tabs get this screen's route and arguments, so each reads the same room number.
        m_edit->setRoute(routeName(), arguments());
        m_checkout = new CheckOutVacantdScreen;
        m_checkout->setRoute(routeName(), arguments());
    }
    m_page->setPages(m_edit, m_checkout);
    m_page->tabBar()->setCurrentIndex(shownTab);
    layout->addWidget(m_page);
    connect(m_page, &RoomTabsPage::backPressed, this, [this] {
        if (Navigator *nav = navigator())
            nav->maybePop();
    });
}
