/*
 * Lets the user pick one of two display-name orders and stores the choice both locally and on the
 * server. The app bar and page are built once; buildBody replaces only the inner widget. It runs
 * again whenever the stored index or either connectivity flag changes, so the tick and the banner
 * follow them. Each row puts its tick label, or null, into m_ticks, and checkedRow reads the
 * ticked index from there. A tap runs choose, which awaits the address, the local store, the
 * server insert and a reload, in that order.
 */
#include "view/settings_lists/name_pattern_screen.h"

#include "app_localiazation/app_translation.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/connectivity_controller.h"
#include "controllers/name_pattern_controller.h"
#include "repositories/settings_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "utils/utils.h"
#include "view/check_in_screens/form_icons.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_divider_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {
// One tappable row: the person icon, the order text in bold 16 px and a 24 px slot for the tick.
class OrderRow : public QWidget {
public:
    // tick is an out-parameter: it receives the tick label when the row is checked and nullptr
    // otherwise, which is what checkedRow tests.
    OrderRow(const QString &text, bool checked, std::function<void()> onTap, QWidget *&tick) : m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        auto *icon = new QLabel;
        icon->setPixmap(FormIcons::person().pixmap(24, 24));
        row->addWidget(icon);
        addGap(row, gapW1);
        auto *label = new QLabel(text);
        QFont f = label->font();
        f.setPixelSize(16);
        f.setBold(true);
        label->setFont(f);
        row->addWidget(label, 1);
        auto *slot = new QLabel(checked ? QStringLiteral("\u2713") : QString());
        slot->setFixedWidth(24);
        QFont tf = slot->font();
        tf.setPixelSize(22);
        tf.setBold(true);
        slot->setFont(tf);
        slot->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(primaryColor)));
        row->addWidget(slot);
        tick = checked ? slot : nullptr;
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A tap counts only when the left button is released inside the row, so pressing and then
        // dragging off the row cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};
} // namespace

NamePatternScreen::NamePatternScreen(QWidget *parent)
    : Screen(parent), m_pattern(putController(std::make_unique<NamePatternController>())),
      m_connectivity(putController(std::make_unique<ConnectivityController>())),
      m_orders({trKey(QStringLiteral("First Name, Last Name")), trKey(QStringLiteral("Last Name, First Name"))})
{
    setObjectName(QStringLiteral("NamePatternScreen"));
    // These signals can fire before the first build; buildBody returns early while m_body is still
    // unset.
    connect(&m_pattern->patternIndex, &ObservableBase::changed, this, &NamePatternScreen::buildBody);
    connect(&m_connectivity->isOnline, &ObservableBase::changed, this, &NamePatternScreen::buildBody);
    connect(&m_connectivity->connectionEstablished, &ObservableBase::changed, this, &NamePatternScreen::buildBody);
}

void NamePatternScreen::build(QVBoxLayout *layout)
{
    layout->addWidget(buildPlainAppBar(this));
    auto *page = new QWidget;
    fillWithWhite(page);
    m_body = new QVBoxLayout(page);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    layout->addWidget(page, 1);
    buildBody();
    // The check mark follows what is stored for the current call server once the screen shows.
    QTimer::singleShot(0, this, [this] { spawn(m_pattern->getLocalLang()); });
}

void NamePatternScreen::buildBody()
{
    if (!m_body)
        return;
    // Deleting the old body widget also takes it out of m_body, so only one body is ever shown.
    delete m_bodyWidget;
    m_bodyWidget = new QWidget;
    m_body->addWidget(m_bodyWidget);
    auto *column = new QVBoxLayout(m_bodyWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_ticks.clear();
    m_banner = statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
    if (!m_banner.isEmpty())
        column->addWidget(new BannerWidget(m_banner, standardRed));
    auto *list = new QVBoxLayout;
    list->setContentsMargins(symmetricPadding);
    list->setSpacing(0);
    for (int i = 0; i < m_orders.size(); ++i) {
        if (i > 0) {
            addGap(list, gapH1);
            list->addWidget(new CustomDividerWidget);
            addGap(list, gapH1);
        }
        QWidget *tick = nullptr;
        // Row i stands for stored index i: 0 is first name first and 1 is last name first; only
        // the row equal to the stored index gets the tick.
        auto *row = new OrderRow(m_orders.at(i), i == m_pattern->patternIndex.value(), [this, i] { spawn(choose(i)); }, tick);
        row->setObjectName(QStringLiteral("orderRow%1").arg(i));
        m_ticks << tick;
        list->addWidget(row);
    }
    column->addLayout(list);
    column->addStretch();
}

int NamePatternScreen::checkedRow() const
{
    for (int i = 0; i < m_ticks.size(); ++i)
        if (m_ticks.at(i))
            return i;
    // -1 when no row is ticked, as when the stored index is neither 0 nor 1.
    return -1;
}

QCoro::Task<> NamePatternScreen::choose(int index)
{
    // Each step waits for the one before: the cloud copy and the check mark follow only a
    // stored local choice.
    QPointer<NamePatternScreen> self(this);
    // Copied so the calls after each await do not go through this, which may be gone by then.
    NamePatternController *pattern = m_pattern;
    // The address is fetched first and passed with the index to the server insert.
    const QString address = co_await AppUtils::getIpAddress();
    co_await pattern->setLocalIndex(index);
    co_await SettingRepo().insertDisplayName(index, address);
    // The reload updates patternIndex; that change rebuilds the body and moves the tick.
    co_await pattern->getLocalLang();
    if (self)
        Q_EMIT orderStored(index);
}
