/*
 * Shows the rooms of the current call server in a grid and turns the grid's edit, delete and
 * long-press signals into navigation or guarded removal. The constructor wires controller
 * observables to one of two things: a full rebuild (address, connectivity, updates), or only a
 * refill of the data source (room data, name pattern). The data source is created once and handed
 * to each new grid. build() makes either a no-data placeholder or the grid, and carries scroll
 * positions across. Each asynchronous action copies the room number it needs before awaiting, and
 * checks a QPointer to the screen before touching it again.
 */
#include "view/room_data_screens/room_status_screen.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "controllers/data_handler_controller.h"
#include "controllers/name_pattern_controller.h"
#include "controllers/queue_data_controller.h"
#include "controllers/status_controller.h"
#include "logger.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "view/dialog_outcome.h"
#include "view/navigation/navigator.h"
#include "view/room_data_screens/confirm_dialog.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/room_data_screens/room_status_data_source.h"
#include "app_localiazation/app_translation.h"
#include "widgets/banner_widget.h"
#include "widgets/loading_spinner.h"

#include <QLabel>
#include <QScrollBar>

RoomStatusScreen::RoomStatusScreen(QWidget *parent)
    : Screen(parent), m_status(putController(std::make_unique<StatusController>())),
      m_connectivity(putController(std::make_unique<ConnectivityController>())),
      m_pattern(putController(std::make_unique<NamePatternController>())),
      m_dataHandler(putController(std::make_unique<DataHandlerController>(), true)),
      m_source(new RoomStatusDataSource(this)), m_downloadSpinner(new LoadingSpinner(this, primaryColor))
{
    setObjectName(QStringLiteral("roomStatusScreen"));
    m_source->setTranslator(&trKey);
    m_downloadSpinner->hide();

    // Rebuilds are skipped until the page has been built once; the first build() reads the current
    // values itself.
    const auto rebuildPage = [this] {
        if (buildCount() > 0)
            rebuild();
    };
    connect(&m_status->ipValue, &ObservableBase::changed, this, rebuildPage);
    connect(&m_connectivity->isOnline, &ObservableBase::changed, this, rebuildPage);
    connect(&m_connectivity->connectionEstablished, &ObservableBase::changed, this, rebuildPage);
    // Room data and the name pattern only refill m_source, which the current grid shows, so the
    // widgets and scroll position stay as they are.
    connect(&m_status->statusData, &ObservableBase::changed, this, &RoomStatusScreen::showRooms);
    connect(m_status, &StatusController::updated, this, rebuildPage);
    connect(&m_pattern->patternIndex, &ObservableBase::changed, this, &RoomStatusScreen::showRooms);
    connect(&m_dataHandler->isLoading, &ObservableBase::changed, this, &RoomStatusScreen::updateDownloadSpinner);

    // The queue controller is looked up only when it is registered; otherwise the logged length is
    // 0.
    const int queued = ControllerRegistry::instance().isRegistered<QueueDataController>()
                           ? int(findController<QueueDataController>()->messages.size())
                           : 0;
    Logger::info(QStringLiteral("messageQueue length: ") + QString::number(queued));
    // The address and room data arrive later through the observables above; showRooms() fills the
    // source with whatever is held now.
    spawn(m_status->getIpAndSetRoomData());
    showRooms();
}

void RoomStatusScreen::build(QVBoxLayout *layout)
{
    // Scroll positions are read from the grid about to be replaced and reapplied to the new grid
    // below; on the first build the stored 0s are used.
    if (m_grid) {
        m_verticalScroll = m_grid->verticalScrollBar()->value();
        m_horizontalScroll = m_grid->horizontalScrollBar()->value();
    }
    // Cleared so that showsNoDataView() and grid() reflect only what this build makes.
    m_grid = nullptr;
    m_noData = nullptr;
    m_banner.clear();

    auto *page = new QWidget;
    fillWithWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout->addWidget(page);

    // An empty address shows the placeholder instead of the grid, and m_banner stays empty, so
    // bannerMessage() returns "" in this state.
    if (m_status->ipValue.value().isEmpty()) {
        // No call server chosen yet, or its rooms not loaded.
        m_noData = new QWidget;
        auto *center = new QVBoxLayout(m_noData);
        center->addStretch();
        center->addWidget(new LoadingSpinner(m_noData, primaryColor), 0, Qt::AlignHCenter);
        addGap(center, gapH4);
        auto *text = new QLabel(trKey(QStringLiteral("No Data Available")));
        text->setObjectName(QStringLiteral("noDataText"));
        QFont f = text->font();
        f.setPixelSize(20);
        f.setBold(true);
        text->setFont(f);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(standardGrey)));
        center->addWidget(text, 0, Qt::AlignHCenter);
        center->addStretch();
        column->addWidget(m_noData);
    } else {
        // Kept in m_banner for bannerMessage(); an empty message means no banner is added.
        m_banner = statusBannerMessage(m_connectivity->isOnline.value(), m_connectivity->connectionEstablished.value());
        if (!m_banner.isEmpty())
            column->addWidget(new BannerWidget(m_banner, standardRed));
        addGap(column, gapH1);
        auto *padded = new QVBoxLayout;
        padded->setContentsMargins(symmetricPadding);
        m_grid = new RoomGridView(m_source);
        padded->addWidget(m_grid);
        column->addLayout(padded, 1);
        // Each handler spawns its coroutine and returns at once; the coroutines guard themselves
        // against the screen going away.
        connect(m_grid, &RoomGridView::editRequested, this, [this](int row) { spawn(editRoom(row)); });
        connect(m_grid, &RoomGridView::deleteRequested, this, [this](int row) { spawn(deleteRoom(row)); });
        connect(m_grid, &RoomGridView::longPressed, this, [this](const QString &room) { spawn(longPressRoom(room)); });
        m_grid->verticalScrollBar()->setValue(m_verticalScroll);
        m_grid->horizontalScrollBar()->setValue(m_horizontalScroll);
    }
    // Called after the page is rebuilt so the overlay sits above the new content.
    updateDownloadSpinner();
}

void RoomStatusScreen::showRooms()
{
    m_source->setRooms(m_status->statusData.value(), m_pattern->patternIndex.value());
}

void RoomStatusScreen::updateDownloadSpinner()
{
    // Shown exactly while the data handler reports loading, raised above the page and centred;
    // resizeEvent calls this again to re-centre. For example, a 400×300 screen with a 40×40
    // spinner places it at (180, 130).
    m_downloadSpinner->setVisible(m_dataHandler->getLoading());
    m_downloadSpinner->raise();
    m_downloadSpinner->move((width() - m_downloadSpinner->width()) / 2, (height() - m_downloadSpinner->height()) / 2);
}

void RoomStatusScreen::resizeEvent(QResizeEvent *event)
{
    Screen::resizeEvent(event);
    updateDownloadSpinner();
}

QString RoomStatusScreen::bannerMessage() const
{
    return m_banner;
}

bool RoomStatusScreen::showsNoDataView() const
{
    return m_noData != nullptr;
}

bool RoomStatusScreen::showsDownloadSpinner() const
{
    // isHidden() reports the explicit hide/show state, so this answers correctly even while the
    // screen itself is not visible.
    return !m_downloadSpinner->isHidden();
}

QCoro::Task<> RoomStatusScreen::editRoom(int row)
{
    // An out-of-range row, as after the list shrank, does nothing.
    if (row < 0 || row >= m_source->rowCount())
        co_return;
    // Copied before any await, so the room used later is the one pressed, whatever the source does
    // meanwhile.
    const RoomStatusRow shown = m_source->rowAt(row);
    QPointer<RoomStatusScreen> self(this);
    // A guest name of "vacant" marks a free room, which goes straight to check-in without loading
    // guest data.
    if (shown.guestName == QStringLiteral("vacant")) {
        if (Navigator *nav = navigator())
            nav->pushNamed(QStringLiteral("/checkIn"), {{QStringLiteral("roomNumber"), shown.roomNumber}});
        co_return;
    }
    // Registered before the guest data is fetched, ahead of the check-out page.
    putController(std::make_unique<EditCheckOutController>());
    co_await StatusRepo().getGuestData(shown.roomNumber);
    // The screen may have been destroyed while the data loaded; in that case nothing is pushed.
    if (!self)
        co_return;
    if (Navigator *nav = self->navigator())
        nav->pushNamed(QStringLiteral("/checkOut"), {{QStringLiteral("roomNumber"), shown.roomNumber},
                                                      {QStringLiteral("navigateToCheckOut"), true}});
}

QString RoomStatusScreen::deleteQuestion(const QString &roomNumber)
{
    return QStringLiteral("Are you sure you want to delete this room?\n\nRoom ") + roomNumber;
}

QCoro::Task<bool> RoomStatusScreen::showDeleteConfirmationDialog(const QString &roomNumber)
{
    // Parented to the top-level window rather than the screen, so it covers the whole window.
    auto *dialog = new ConfirmDialog(QStringLiteral("Confirm Deletion"), deleteQuestion(roomNumber), window());
    // The outcome task starts before deleteDialogShown is emitted, so a receiver that answers the
    // dialog at once does so after the wait has begun.
    QCoro::Task<int> outcome = dialogOutcome(dialog);
    Q_EMIT deleteDialogShown(dialog);
    // Only QDialog::Accepted counts as yes; any other result, including a dismissal, gives false.
    co_return co_await std::move(outcome) == QDialog::Accepted;
}

QCoro::Task<> RoomStatusScreen::deleteRoom(int row)
{
    // An out-of-range row becomes an empty room number, and askAndRemove ends on that without
    // asking.
    if (row < 0 || row >= m_source->rowCount())
        return askAndRemove(QString(), false);
    return askAndRemove(m_source->rowAt(row).roomNumber, false);
}

// A long press asks the same question as the delete icon: one stray press must not remove a
// room with its guest.
QCoro::Task<> RoomStatusScreen::longPressRoom(QString roomNumber)
{
    // Unlike the delete icon, this takes the row out of the shown list as soon as the removal is
    // confirmed.
    return askAndRemove(std::move(roomNumber), true);
}

QCoro::Task<> RoomStatusScreen::askAndRemove(QString roomNumber, bool leaveAtOnce)
{
    // With no room there is no question.
    if (roomNumber.isEmpty())
        co_return;
    QPointer<RoomStatusScreen> self(this);
    const bool yes = co_await showDeleteConfirmationDialog(roomNumber);
    // Removal needs both a "Yes" and a screen that still exists after the dialog has closed.
    if (yes && self)
        co_await self->removeRoom(roomNumber, leaveAtOnce);
}

QCoro::Task<> RoomStatusScreen::removeRoom(const QString &roomNumber, bool leaveAtOnce)
{
    // Only the first shown row with this number is taken out.
    if (leaveAtOnce) {
        // The pressed room leaves the shown list at once; the reload that follows replaces it.
        for (int r = 0; r < m_source->rowCount(); ++r)
            if (m_source->rowAt(r).roomNumber == roomNumber) {
                m_source->removeShownRow(r);
                break;
            }
    }
    // Read into a local before the await, so the reload below does not go through the screen's
    // member.
    StatusController *status = m_status;
    const bool removed = co_await StatusRepo().removeGuestName(roomNumber, this);
    // When the repository reports failure, the room data is reloaded, which also brings back a row
    // taken out early.
    if (!removed)
        co_await status->getIpAndSetRoomData();
}
