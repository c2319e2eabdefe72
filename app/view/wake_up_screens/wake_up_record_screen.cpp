/*
 * Shows the wake-up calls of the current call server in a grid and keeps that grid current.
 * WakeUpRecordScreen stacks two pages: a no-data page while the controller's ipValue is empty, and
 * the grid page otherwise. The controller's wakeUpCalls feed a WakeUpDataSource, which
 * WakeUpGridView draws through a private cell delegate. The screen reloads through the controller
 * at construction and on each timer tick, follows a cloud subscription for the current address,
 * and merges the subscription's snapshots one at a time through WakeUpRepo. A tap on a row's bin
 * deletes the call and then sends a cancel record through the socket controller.
 */
#include "view/wake_up_screens/wake_up_record_screen.h"

#include "app_localiazation/app_translation.h"
#include "cloud/cloud_store.h"
#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/data_handler_controller.h"
#include "controllers/socket_controller.h"
#include "controllers/wake_up_controller.h"
#include "logger.h"
#include "repositories/wakeup_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/check_in_screens/form_icons.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/wake_up_screens/wake_up_data_source.h"
#include "view/wake_up_screens/wake_up_time_rules.h"
#include "widgets/loading_spinner.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Centred text on the row colour with a thin line under each row; the waste bin in the last column.
class WakeUpCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints every cell itself: the row's BackgroundRole colour fills the cell, then a grey line
    // at 20% opacity runs along its bottom edge. The DeleteColumn gets only the bin icon; every
    // other column gets its display text, centred and elided on the right.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Saved here and restored at the end, so the pens set below do not carry into later cells
        // painted with the same painter.
        painter->save();
        const QRect r = option.rect;
        painter->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
        QColor line = standardGrey;
        line.setAlphaF(0.2f);
        painter->setPen(line);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == WakeUpDataSource::DeleteColumn) {
            FormIcons::paintDelete(painter, WakeUpGridView::iconRect(r), standardGrey);
        } else {
            painter->setPen(blackColor);
            // Keeps 8 px clear on each side, and the elision is measured against this narrower
            // width, so a long text ends in an ellipsis before the padding.
            const QRect area = r.adjusted(8, 0, -8, 0);
            painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                              painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        }
        painter->restore();
    }
};

} // namespace

// ---- grid ----

QRect WakeUpGridView::iconRect(const QRect &cell)
{
    // Centres an iconSize (18 px) square on the cell. For example, a cell at (100, 0) sized 60 x
    // 52 has its centre at (129, 25), which gives the rect (120, 16, 18, 18).
    return {cell.center().x() - iconSize / 2, cell.center().y() - iconSize / 2, iconSize, iconSize};
}

WakeUpGridView::WakeUpGridView(WakeUpDataSource *source, QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("wakeUpGrid"));
    // Reuses the room grid's header with clicks turned off, so tapping a header section does
    // nothing.
    auto *header = new RoomGridHeader(this);
    header->setSectionsClickable(false);
    setHorizontalHeader(header);
    setModel(source);
    setItemDelegate(new WakeUpCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the room grid's fixed data row height and cannot be resized.
    verticalHeader()->setDefaultSectionSize(RoomGridView::dataRowHeight);
    setShowGrid(false);
    // No selection, no editing and no focus: the only interaction left is the bin tap handled in
    // mouseReleaseEvent.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setSortingEnabled(false);
}

QRect WakeUpGridView::deleteIconAt(int row) const
{
    // Built from the cell's visual rect, so the result follows scrolling and matches the rect the
    // delegate painted the icon in.
    return iconRect(visualRect(model()->index(row, WakeUpDataSource::DeleteColumn)));
}

void WakeUpGridView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts as a delete only when it is the left button, lands in the DeleteColumn, and
    // falls inside the icon grown by 8 px on each side, which is a 34 x 34 target around the 18 px
    // bin.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == WakeUpDataSource::DeleteColumn &&
        deleteIconAt(index.row()).adjusted(-8, -8, 8, 8).contains(event->position().toPoint()))
        Q_EMIT deleteRequested(index.row());
    // The base handler runs on every release, whether or not a deletion was reported.
    QTableView::mouseReleaseEvent(event);
}

void WakeUpGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Narrow windows scroll sideways; wide ones fit every column.
    const int windowWidth = window() ? window()->width() : width();
    // The breakpoint is a window width of 900 px. Below it, a horizontal bar appears as needed and
    // each section keeps at least 110 px. At or above it, the bar is never shown and sections may
    // shrink to 20 px.
    const bool narrow = windowWidth < 900;
    setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setMinimumSectionSize(narrow ? 110 : 20);
}

// ---- list ----

WakeUpRecordScreen::WakeUpRecordScreen(QWidget *parent)
    : QWidget(parent), m_controller(putController(std::make_unique<WakeUpController>())),
      m_dataHandler(putController(std::make_unique<DataHandlerController>(), true)), m_source(new WakeUpDataSource(this))
{
    setObjectName(QStringLiteral("wakeUpRecordScreen"));
    // The data source translates its texts with trKey, the same translator used for this screen's
    // labels.
    m_source->setTranslator(&trKey);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The no-data page is added first (index 0) and the grid page second (index 1). showView and
    // showsNoDataView depend on that order.
    m_views = new QStackedLayout;
    layout->addLayout(m_views, 1);

    // No call server chosen: the spinner and "No Data Available" side by side.
    m_noData = new QWidget;
    auto *row = new QHBoxLayout(m_noData);
    row->addStretch();
    row->addWidget(new LoadingSpinner(m_noData, primaryColor));
    addGap(row, gapW2);
    auto *text = new QLabel(trKey(QStringLiteral("No Data Available")));
    text->setObjectName(QStringLiteral("noDataText"));
    QFont f = text->font();
    f.setPixelSize(20);
    f.setBold(true);
    text->setFont(f);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(standardGrey)));
    row->addWidget(text);
    row->addStretch();
    m_views->addWidget(m_noData);

    auto *gridPage = new QWidget;
    auto *column = new QVBoxLayout(gridPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addGap(column, gapH1);
    auto *padded = new QVBoxLayout;
    padded->setContentsMargins(symmetricPadding);
    m_grid = new WakeUpGridView(m_source);
    padded->addWidget(m_grid);
    column->addLayout(padded, 1);
    m_views->addWidget(gridPage);
    // The grid only reports the row; the deletion runs as a detached task.
    connect(m_grid, &WakeUpGridView::deleteRequested, this, [this](int row) { spawn(deleteCall(row)); });

    // A child of the screen itself, not of the stack, so it floats over whichever page is shown;
    // updateDownloadSpinner places it.
    m_downloadSpinner = new LoadingSpinner(this, primaryColor);
    m_downloadSpinner->hide();

    // Call changes refill the source. Controller updates and address changes re-pick the page,
    // which also re-points the cloud subscription. The data handler's loading flag only moves the
    // spinner.
    connect(&m_controller->wakeUpCalls, &ObservableBase::changed, this, &WakeUpRecordScreen::showCalls);
    connect(m_controller, &ObservableController::updated, this, &WakeUpRecordScreen::showView);
    connect(&m_controller->ipValue, &ObservableBase::changed, this, &WakeUpRecordScreen::showView);
    connect(&m_dataHandler->isLoading, &ObservableBase::changed, this, &WakeUpRecordScreen::updateDownloadSpinner);

    // The first showCalls and showView display whatever the controller already holds. After that,
    // the periodic timer calls refresh every refreshInterval (300 000 ms).
    spawn(m_controller->getData());
    showCalls();
    showView();
    m_timer = TimerService::instance().periodic(refreshInterval, [this] { refresh(); });
}

WakeUpRecordScreen::~WakeUpRecordScreen()
{
    // Cancelling the timer stops a later tick from calling refresh on a destroyed screen.
    m_timer.cancel();
}

void WakeUpRecordScreen::showCalls()
{
    m_source->setCalls(m_controller->wakeUpCalls.value());
}

void WakeUpRecordScreen::showView()
{
    // An empty address means no call server is chosen, so the no-data page (index 0) is shown;
    // otherwise the grid page (index 1) is shown.
    const bool noServer = m_controller->ipValue.value().isEmpty();
    m_views->setCurrentIndex(noServer ? 0 : 1);
    followCloud();
    updateDownloadSpinner();
}

void WakeUpRecordScreen::refresh()
{
    spawn(m_controller->getData());
    // The reload runs detached, so dropPastCalls acts on the rows shown right now, judged against
    // the timer service's current time.
    m_source->dropPastCalls(TimerService::instance().now());
}

bool WakeUpRecordScreen::showsNoDataView() const
{
    return m_views->currentIndex() == 0;
}

bool WakeUpRecordScreen::showsDownloadSpinner() const
{
    return !m_downloadSpinner->isHidden();
}

void WakeUpRecordScreen::updateDownloadSpinner()
{
    // Shown only while the data handler is loading and the grid page is up. It is raised and
    // recentred on every update; for example, a 40 px spinner on an 800 x 600 screen moves to
    // (380, 280).
    m_downloadSpinner->setVisible(m_dataHandler->getLoading() && !showsNoDataView());
    m_downloadSpinner->raise();
    m_downloadSpinner->move((width() - m_downloadSpinner->width()) / 2, (height() - m_downloadSpinner->height()) / 2);
}

// Calls booked or cancelled at another desk reach this one through the cloud store: while the
// list is shown it follows the cloud's calls of the current call server.
void WakeUpRecordScreen::followCloud()
{
    const QString address = m_controller->ipValue.value();
    // Returns early when the address is unchanged and either a subscription already exists or
    // there is nothing to follow, so repeated showView calls do not resubscribe. If an earlier
    // listen failed for the same address, no subscription exists and the listen is tried again.
    if (address == m_followedAddress && (m_cloudCalls || address.isEmpty()))
        return;
    m_followedAddress = address;
    // Drops the old subscription before opening a new one, so snapshots for the previous address
    // no longer reach this screen.
    m_cloudCalls.reset();
    if (address.isEmpty())
        return;
    try {
        // Listens to the wakeup collection filtered on ipAddress equal to the current address. If
        // this throws, a warning is logged and no subscription is kept, so the next showView
        // retries.
        m_cloudCalls = defaultCloudStore()->listen(
            CloudQuery(QStringLiteral("wakeup")).whereEqual(QStringLiteral("ipAddress"), address));
    } catch (const std::exception &e) {
        Logger::warn(QStringLiteral("Wake-up calls of other desks are not followed: ") + QString::fromUtf8(e.what()));
        return;
    }
    // Keeps only the latest snapshot: m_latestSnapshot is overwritten and m_snapshotWaiting is
    // set. A merge task starts only if none is running; a running merge picks up the newer
    // snapshot in its loop.
    connect(m_cloudCalls.get(), &CloudSubscription::snapshot, this, [this](const QList<CloudDocument> &documents) {
        m_latestSnapshot = documents;
        m_snapshotWaiting = true;
        if (!m_merging)
            spawn(mergeFromCloud());
    });
    connect(m_cloudCalls.get(), &CloudSubscription::failed, this, [](const QString &message) {
        // Subscription failures are only logged; the subscription is kept.
        Logger::debug(QStringLiteral("Error following wake-up calls: ") + message);
    });
}

QCoro::Task<> WakeUpRecordScreen::mergeFromCloud()
{
    // One merge at a time; a result that arrives meanwhile is merged after it.
    QPointer<WakeUpRecordScreen> self(this);
    // The QPointer is checked before each pass and before the final reset, so no member is touched
    // once the screen is gone after an await. The snapshot and address are copied before awaiting.
    // For example, two snapshots that arrive during one merge cause just one more pass, using the
    // second.
    m_merging = true;
    while (self && m_snapshotWaiting) {
        m_snapshotWaiting = false;
        const QList<CloudDocument> documents = m_latestSnapshot;
        const QString address = m_followedAddress;
        try {
            co_await WakeUpRepo().mergeCloudCalls(address, documents);
        } catch (const std::exception &e) {
            Logger::debug(QStringLiteral("Error following wake-up calls: ") + QString::fromUtf8(e.what()));
        }
    }
    if (self)
        m_merging = false;
}

QCoro::Task<> WakeUpRecordScreen::deleteCall(int row)
{
    // A row out of range ends the task quietly. The call is taken out by value before the await,
    // so later changes to the source do not affect it.
    if (row < 0 || row >= m_source->rowCount())
        co_return;
    const WakeUpModel call = m_source->callAt(row);
    // The call server hears of the cancellation only once it is stored (a pending deletion
    // offline counts): a cancelled call that stayed in the list would still ring.
    const bool stored = co_await WakeUpRepo().deleteWakeUpCall(call.id);
    // If the repo reports the deletion as not stored, nothing is sent.
    if (!stored)
        co_return;
    // The cancel record is sent only when a SocketController is registered, with the call's
    // destination as its room.
    if (auto *sender = findController<SocketController>())
        co_await sender->sendMessage(WakeUpTimeRules::cancelRecord(call.destination));
}
