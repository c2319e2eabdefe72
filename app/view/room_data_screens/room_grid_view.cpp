/*
 * Renders and drives the room-status grid. The header paints titles with sort marks and forwards
 * taps to the data source's toggleSort. The delegate paints row colours, the hover tint and the
 * View column's icons. The view turns raw viewport mouse events into edit, delete and long-press
 * signals, swallowing presses, releases and double clicks so QTableView never selects or edits. It
 * keeps the pressed row and its room number so a release after a reload is ignored, and clears
 * hover on every model reset.
 */
#include "view/room_data_screens/room_grid_view.h"

#include "constant/colors.h"
#include "view/check_in_screens/form_icons.h"
#include "view/room_data_screens/room_status_data_source.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
QColor gridLineColor()
{
    QColor c = standardGrey;
    c.setAlphaF(0.2f);
    return c;
}

// Scroll-bar handles in the grid's grey on a light track, thick enough to find and drag.
QString scrollBarStyle()
{
    // %1 is the track, %2 the handle and %3 the darker handle while hovered or dragged. The
    // zero-size add-line and sub-line hide the arrow buttons.
    return QStringLiteral("QScrollBar:vertical { background: %1; width: 14px; margin: 0; border: none; }"
                          "QScrollBar:horizontal { background: %1; height: 14px; margin: 0; border: none; }"
                          "QScrollBar::handle { background: %2; border-radius: 5px; margin: 2px; }"
                          "QScrollBar::handle:vertical { min-height: 40px; }"
                          "QScrollBar::handle:horizontal { min-width: 40px; }"
                          "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %3; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(cssColor(greySideColor), cssColor(standardGrey), cssColor(standardGrey.darker(140)));
}

int windowWidthOf(const QWidget *w)
{
    return w->window() ? w->window()->width() : w->width();
}

} // namespace

// ---- header ----

RoomGridHeader::RoomGridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // Stretch shares the width among the columns. The minimum section size is what forces sideways
    // scrolling on narrow windows (see updateScrollPolicy).
    setSectionResizeMode(QHeaderView::Stretch);
    setMinimumSectionSize(110);
    setFixedHeight(RoomGridView::headerRowHeight);
}

QSize RoomGridHeader::sectionSizeFromContents(int logicalIndex) const
{
    return {minimumSectionSize(), RoomGridView::headerRowHeight};
}

void RoomGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!model())
        return;
    painter->save();
    painter->fillRect(rect, whiteColor);
    painter->fillRect(rect, gridHeaderColor);

    const int windowWidth = windowWidthOf(this);
    const int pad = titlePadding(windowWidth);
    QFont font = this->font();
    font.setPixelSize(titlePixelSize(windowWidth));
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(standardGrey);

    QRect area = rect.adjusted(pad, pad, -pad, -pad);
    // The sort mark is the direction arrow followed by the column's 1-based place in the sort; a
    // second sort key that is descending reads "↓2".
    const int order = model()->headerData(logicalIndex, Qt::Horizontal, RoomStatusDataSource::SortOrderNumberRole).toInt();
    QString mark;
    if (order > 0) {
        const auto direction = Qt::SortOrder(
            model()->headerData(logicalIndex, Qt::Horizontal, RoomStatusDataSource::SortDirectionRole).toInt());
        mark = (direction == Qt::AscendingOrder ? QStringLiteral("\u2191") : QStringLiteral("\u2193")) + QString::number(order);
    }
    const QFontMetrics metrics(font);
    const int markWidth = mark.isEmpty() ? 0 : metrics.horizontalAdvance(mark) + 4;
    const QString title = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    // Twice the mark width is kept free so that the centred title leaves room for the mark on its
    // right. For example, a 100-pixel area with a 20-pixel mark elides the title to 60 pixels.
    const QString shown = metrics.elidedText(title, Qt::ElideRight, qMax(0, area.width() - 2 * markWidth));
    painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine, shown);
    if (!mark.isEmpty()) {
        const int titleWidth = metrics.horizontalAdvance(shown);
        QRect markRect(area.center().x() + titleWidth / 2 + 4, area.top(), markWidth, area.height());
        painter->drawText(markRect, Qt::AlignLeft | Qt::AlignVCenter, mark);
    }
    painter->restore();
}

// ---- cells ----

QRect RoomGridDelegate::editIconRect(const QRect &cell)
{
    // The two icons sit on either side of the cell's centre with iconGap between them. For a cell
    // centred at x 100, edit starts at 79 and delete at 106, each 15 wide.
    const int left = cell.center().x() - iconGap / 2 - iconSize;
    return {left, cell.center().y() - iconSize / 2, iconSize, iconSize};
}

QRect RoomGridDelegate::deleteIconRect(const QRect &cell)
{
    const int left = cell.center().x() + iconGap / 2;
    return {left, cell.center().y() - iconSize / 2, iconSize, iconSize};
}

void RoomGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
    if (index.row() == m_hoveredRow)
        painter->fillRect(r, gridHeaderColor);
    painter->setPen(gridLineColor());
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    if (index.column() == RoomStatusDataSource::ViewColumn) {
        FormIcons::paintEdit(painter, editIconRect(r), standardGrey);
        FormIcons::paintDelete(painter, deleteIconRect(r), standardGrey);
    } else {
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect area = r.adjusted(4, 0, -4, 0);
        painter->drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    }
    painter->restore();
}

// ---- grid ----

RoomGridView::RoomGridView(RoomStatusDataSource *source, QWidget *parent)
    : QTableView(parent), m_source(source), m_header(new RoomGridHeader(this)), m_delegate(new RoomGridDelegate(this))
{
    setHorizontalHeader(m_header);
    setModel(source);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(dataRowHeight);
    verticalHeader()->setMinimumSectionSize(dataRowHeight);
    setShowGrid(false);
    // There is no selection, editing or focus: all interaction goes through viewportEvent.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // Mouse tracking delivers MouseMove without a pressed button, which drives the hover
    // highlight.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setStyleSheet(scrollBarStyle());
    horizontalScrollBar()->setStyleSheet(scrollBarStyle());
    setCornerButtonEnabled(false);
    setWordWrap(false);
    connect(m_header, &QHeaderView::sectionClicked, source, &RoomStatusDataSource::toggleSort);
    // A reset can remove or reorder rows, so the hovered index is cleared rather than left
    // pointing at another room.
    connect(source, &QAbstractItemModel::modelReset, this, [this] { setHoveredRow(-1); });
}

QRect RoomGridView::editIconAt(int row) const
{
    return RoomGridDelegate::editIconRect(visualRect(m_source->index(row, RoomStatusDataSource::ViewColumn)));
}

QRect RoomGridView::deleteIconAt(int row) const
{
    return RoomGridDelegate::deleteIconRect(visualRect(m_source->index(row, RoomStatusDataSource::ViewColumn)));
}

void RoomGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateScrollPolicy();
}

void RoomGridView::updateScrollPolicy()
{
    // Narrow windows scroll sideways; wide ones fit every column.
    const bool narrow = windowWidthOf(this) < 900;
    // Below 900 window pixels, columns keep at least 110 pixels and a horizontal bar appears when
    // they don't fit. Otherwise columns may shrink to 20 and the bar is never shown.
    setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_header->setMinimumSectionSize(narrow ? 110 : 20);
}

void RoomGridView::setHoveredRow(int row)
{
    m_delegate->setHoveredRow(row);
    viewport()->update();
}

bool RoomGridView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            startLongPress(mouse->position().toPoint());
        // Returning true here and in the cases below keeps QTableView's own mouse handling from
        // running; the press only records its position.
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = indexAt(pos);
        setHoveredRow(index.isValid() ? index.row() : -1);
        // Moving more than 8 pixels (Manhattan distance) from the press cancels the long press.
        // The release that follows then finds no pressed row and does nothing.
        if (m_pressRow >= 0 && (pos - m_pressPos).manhattanLength() > 8)
            cancelLongPress();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The press state is copied before cancelLongPress clears it, and clearing it stops the
        // timer while the release is handled.
        const bool wasLongPress = m_longPressFired;
        const int row = m_pressRow;
        const QString room = m_pressRoom;
        cancelLongPress();
        // A release does nothing after a fired long press, with another button, or after a press
        // that missed every row or was cancelled.
        if (wasLongPress || mouse->button() != Qt::LeftButton || row < 0)
            return true;
        // A reload between press and release may have put another room in that row.
        if (row >= m_source->rowCount() || m_source->rowAt(row).roomNumber != room)
            return true;
        const QPoint pos = mouse->position().toPoint();
        const QModelIndex index = indexAt(pos);
        if (!index.isValid() || index.row() != row || index.column() != RoomStatusDataSource::ViewColumn)
            return true; // a tap on a cell does nothing
        // Each icon accepts taps 4 pixels beyond its drawn square, 23×23 in all. The edit icon is
        // tested first.
        if (editIconAt(row).adjusted(-4, -4, 4, 4).contains(pos))
            Q_EMIT editRequested(row);
        else if (deleteIconAt(row).adjusted(-4, -4, 4, 4).contains(pos))
            Q_EMIT deleteRequested(row);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::Leave:
        setHoveredRow(-1);
        cancelLongPress();
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

void RoomGridView::startLongPress(const QPoint &pos)
{
    cancelLongPress();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    m_pressPos = pos;
    m_pressRow = index.row();
    // Both the row and the room number are kept, so the release can tell whether a reload moved
    // another room into this row.
    m_pressRoom = m_source->rowAt(index.row()).roomNumber;
    m_longPress = TimerService::instance().singleShot(longPressDelay, [this] {
        // Marking the press as fired makes the coming release do nothing, so a long press never
        // also counts as an icon tap.
        m_longPressFired = true;
        Q_EMIT longPressed(m_pressRoom);
    });
}

void RoomGridView::cancelLongPress()
{
    m_longPress.cancel();
    m_pressRow = -1;
    m_pressRoom.clear();
    m_longPressFired = false;
}
