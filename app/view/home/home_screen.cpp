/*
 * Hosts the navigation rail and the current page, with the selected index kept in the side-menu
 * controller rather than in the screen. A rail click only writes that index. The index's changed
 * signal then moves the rail's highlight and swaps the page, so every switch takes that single
 * path.
 */
#include "view/home/home_screen.h"

#include "controllers/side_menu_controller.h"
#include "runtime/controller_registry.h"
#include "view/app_routes.h"
#include "view/home/navigation_rail.h"

#include <QHBoxLayout>

namespace {
SideMenuController *sideMenu()
{
    // Registering again keeps the start-up instance (and gives it back).
    return putController(std::make_unique<SideMenuController>(), true);
}
} // namespace

ObservableBase *homePageIndexSignal()
{
    return &sideMenu()->selectedPageIndex;
}

int homePageIndex()
{
    return sideMenu()->selectedIndex();
}

void setHomePageIndex(int index)
{
    sideMenu()->setselectedPageIndex(index);
}

HomeScreen::HomeScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("HomeScreen"));
    connect(homePageIndexSignal(), &ObservableBase::changed, this, [this] {
        if (m_rail)
            m_rail->setSelectedIndex(homePageIndex());
        showPage(homePageIndex());
    });
}

int HomeScreen::selectedIndex() const
{
    return homePageIndex();
}

void HomeScreen::build(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The labels are the rail's own and are not translated.
    m_rail = new NavigationRail({{QStringLiteral("Status"), RailIcons::Kind::Flask},
                                 {QStringLiteral("Wake Up"), RailIcons::Kind::AlarmClock},
                                 {QStringLiteral("Settings"), RailIcons::Kind::Gear}});
    m_rail->setSelectedIndex(homePageIndex());
    // This does not switch pages itself; the change signal connected in the constructor does.
    connect(m_rail, &NavigationRail::destinationSelected, this, [](int index) { setHomePageIndex(index); });
    row->addWidget(m_rail);
    m_pageHost = new QWidget;
    auto *hostLayout = new QVBoxLayout(m_pageHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pageHost, 1);
    layout->addLayout(row, 1);
    // Reset so that a rebuild shows a page even when the index is the one shown before.
    m_shownIndex = -1;
    m_page = nullptr;
    showPage(homePageIndex());
}

void HomeScreen::showPage(int index)
{
    // Nothing happens before build creates the host, or when the index is already shown, so a
    // repeated signal does not rebuild the page.
    if (!m_pageHost || index == m_shownIndex)
        return;
    m_shownIndex = index;
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    // Index 1 shows wake-up calls and 2 shows settings; 0 and any other value show room status.
    switch (index) {
    case 1: m_page = ScreenBuilders::wakeUp(); break;
    case 2: m_page = ScreenBuilders::settings(); break;
    default: m_page = ScreenBuilders::roomStatus(); break;
    }
    m_pageHost->layout()->addWidget(m_page);
    m_page->show();
}
