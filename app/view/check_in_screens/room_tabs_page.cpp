/*
 * Builds the frame shared by the check-in and check-out pages: a back arrow, the room title, and
 * two tabs over a stack of pages. The tab bar's current index picks the page. When checkout is
 * disabled, the Checkout tab is greyed and is held off both on a tap and on a change of index from
 * code.
 */
#include "view/check_in_screens/room_tabs_page.h"

#include "constant/colors.h"
#include "app_localiazation/app_translation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

RoomTabsPage::RoomTabsPage(const QString &roomNumber, bool checkoutEnabled, QWidget *parent)
    : QWidget(parent), m_checkoutEnabled(checkoutEnabled)
{
    // The window colour of the palette fills the background, so the page stays white over whatever
    // lies behind it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, whiteColor);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(8, 8, 8, 8);
    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setText(QStringLiteral("\u2190"));
    m_back->setAutoRaise(true);
    QFont bf = m_back->font();
    bf.setPixelSize(24);
    m_back->setFont(bf);
    // The arrow only emits backPressed; whoever listens decides what leaving the page means.
    connect(m_back, &QToolButton::clicked, this, &RoomTabsPage::backPressed);
    m_title = new QLabel(QStringLiteral("ROOM: ") + roomNumber, this);
    m_title->setObjectName(QStringLiteral("roomTitle"));
    QFont tf = m_title->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    m_title->setFont(tf);
    header->addWidget(m_back);
    header->addSpacing(8);
    header->addWidget(m_title);
    header->addStretch();
    layout->addLayout(header);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("roomTabs"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    m_tabs->addTab(trKey(QStringLiteral("Edit Details")));
    m_tabs->addTab(trKey(QStringLiteral("Checkout")));
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; padding: 12px; font-size: 15px; font-weight: bold;"
                                         " border-bottom: 3px solid transparent; }"
                                         "QTabBar::tab:selected { border-bottom: 3px solid %2; }")
                              .arg(cssColor(whiteColor), cssColor(primaryColor)));
    // Index 1 is the Checkout tab. Greying its text is the only visual sign that it is off; the
    // tab itself stays enabled.
    if (!checkoutEnabled)
        m_tabs->setTabTextColor(1, greySideColor);
    layout->addWidget(m_tabs);

    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    // A tap on a tab goes through _onTabTap; the bar itself never changes the page.
    connect(m_tabs, &QTabBar::tabBarClicked, this, &RoomTabsPage::_onTabTap);
    // Also guards setCurrentIndex calls from outside. Moving to tab 1 while checkout is off snaps
    // back to 0 with signals blocked, so this slot does not run again and the stack stays on Edit
    // Details.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_checkoutEnabled && index == 1) {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(0);
            return;
        }
        m_pages->setCurrentIndex(index);
    });
}

QString RoomTabsPage::title() const
{
    return m_title->text();
}

// The order matters: the stack's index must match the tab index, so the edit page goes first and
// the checkout page second.
void RoomTabsPage::setPages(QWidget *editDetails, QWidget *checkout)
{
    m_pages->addWidget(editDetails);
    m_pages->addWidget(checkout);
    m_pages->setCurrentIndex(0);
}

void RoomTabsPage::_onTabTap(int index)
{
    // A click outside every tab gives index -1 and is ignored, as is a tap on a disabled Checkout
    // tab.
    if (index < 0 || (!m_checkoutEnabled && index == 1))
        return;
    m_tabs->setCurrentIndex(index);
}
