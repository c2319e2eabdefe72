/*
 * Builds the Wake Up page: a slot for the connectivity banner, a tab bar on the primary colour,
 * and a stack holding the booking form and the list, with the tab index selecting the stack page.
 * Either connectivity flag changing rebuilds the banner. showBanner and showTab check their
 * QPointer members, so they do nothing before build has run. The picked time starts at the timer
 * service's current time and is owned here; the form gets a pointer to it and a callback that
 * switches to the list tab.
 */
#include "view/wake_up_screens/wake_up_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "controllers/connectivity_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/timer_service.h"
#include "view/wake_up_screens/wake_up_form_screen.h"
#include "view/wake_up_screens/wake_up_record_screen.h"
#include "widgets/banner_widget.h"

#include <QStackedWidget>
#include <QTabBar>

WakeUpScreen::WakeUpScreen(QWidget *parent)
    : Screen(parent), m_connectivity(putController(std::make_unique<ConnectivityController>())),
      m_pickedTime(TimerService::instance().now().time())
{
    setObjectName(QStringLiteral("wakeUpScreen"));
    connect(&m_connectivity->isOnline, &ObservableBase::changed, this, &WakeUpScreen::showBanner);
    connect(&m_connectivity->connectionEstablished, &ObservableBase::changed, this, &WakeUpScreen::showBanner);
}

void WakeUpScreen::build(QVBoxLayout *layout)
{
    auto *page = new QWidget;
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout->addWidget(page);

    m_bannerSlot = new QVBoxLayout;
    m_bannerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_bannerSlot);
    // Fills the slot once at build, since the connectivity flags may not change afterwards.
    showBanner();

    auto *bar = new QWidget;
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, primaryColor);
    bar->setPalette(barPalette);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabBar;
    m_tabs->setObjectName(QStringLiteral("wakeUpTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->addTab(trKey(QStringLiteral("Wake Up Calls")));
    m_tabs->addTab(trKey(QStringLiteral("Wake Up List")));
    // Only the selected tab shows its 3 px underline in greySideColor. The others keep a
    // transparent border of the same width, so the text does not shift when the selection changes.
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { background: transparent; color: black; padding: 12px 24px;"
                                         " font-size: 15px; border-bottom: 3px solid transparent; }"
                                         "QTabBar::tab:selected { border-bottom: 3px solid %1; }")
                              .arg(cssColor(greySideColor)));
    barRow->addStretch();
    barRow->addWidget(m_tabs);
    barRow->addStretch();
    column->addWidget(bar);

    m_pages = new QStackedWidget;
    // The form is page 0 and the list is page 1, matching the tab order. That lets currentChanged
    // set the page index directly, and showTab(1) opens the list.
    m_form = new WakeUpFormScreen(&m_pickedTime, [this] { showTab(1); });
    m_list = new WakeUpRecordScreen;
    m_pages->addWidget(m_form);
    m_pages->addWidget(m_list);
    column->addWidget(m_pages, 1);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_tabs->setCurrentIndex(0);
}

void WakeUpScreen::showTab(int index)
{
    if (m_tabs)
        m_tabs->setCurrentIndex(index);
}

void WakeUpScreen::showBanner()
{
    if (!m_bannerSlot)
        return;
    // Every widget in the slot is deleted along with its layout item before the new banner is
    // added, so at most one banner is shown. An empty message leaves the slot empty.
    while (QLayoutItem *item = m_bannerSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_banner = statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
    if (!m_banner.isEmpty())
        m_bannerSlot->addWidget(new BannerWidget(m_banner, standardRed));
}
