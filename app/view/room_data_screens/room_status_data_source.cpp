/*
 * Holds the room grid's rows and serves them to the view. setRooms builds rows from room models,
 * setRows resets the model and orders the rows by room number, and toggleSort re-sorts in place
 * with a layout change. The sort is a list of column and direction pairs applied as successive
 * tie-breakers over the room-number order, and setRows reapplies it on every reload. Header data
 * exposes each column's place and direction in that list for the grid header to paint.
 */
#include "view/room_data_screens/room_status_data_source.h"

#include "model/room_model.h"
#include "utils/utils.h"

#include <QFont>

#include <algorithm>

namespace {
const QString kVacant = QStringLiteral("vacant");

// Numeric room numbers first, by value; anything else after them, by text.
int compareRoomNumbers(const RoomStatusRow &a, const RoomStatusRow &b)
{
    // Numeric room numbers sort before non-numeric ones: "9" < "10" < "A1", while "A1" and "B2"
    // compare as text.
    if (a.numeric != b.numeric)
        return a.numeric ? -1 : 1;
    if (a.numeric && a.number != b.number)
        return a.number < b.number ? -1 : 1;
    // Equal numbers such as "007" and "7" fall back to comparing the text, so "007" comes first
    // and the order stays total.
    return a.roomNumber.compare(b.roomNumber);
}

int compareColumn(const RoomStatusRow &a, const RoomStatusRow &b, int column)
{
    switch (column) {
    case RoomStatusDataSource::RoomNumberColumn:
        return compareRoomNumbers(a, b);
    case RoomStatusDataSource::GuestNameColumn:
        return a.guestName.compare(b.guestName);
    case RoomStatusDataSource::CheckInDateColumn:
        return a.checkInDate.compare(b.checkInDate);
    case RoomStatusDataSource::CheckOutDateColumn:
        return a.checkOutDate.compare(b.checkOutDate);
    default:
        return 0;
    }
}
} // namespace

const QStringList RoomStatusDataSource::roomDataTableTitles = {
    QStringLiteral("Room Number"), QStringLiteral("Guest Name"), QStringLiteral("Check-in Date"),
    QStringLiteral("Check-out Date"), QStringLiteral("View")};

// secondaryColor at 90 % opacity, and the toolkit's standard red.
const QColor RoomStatusDataSource::vacantRowColor = QColor::fromRgba(0xE65EDBF5);
const QColor RoomStatusDataSource::occupiedRowColor = QColor::fromRgba(0xFFF44336);

RoomStatusDataSource::RoomStatusDataSource(QObject *parent) : QAbstractTableModel(parent) {}

RoomStatusRow RoomStatusDataSource::makeRow(const QString &roomNumber, const QString &guestName,
                                            const QString &checkInDate, const QString &checkOutDate)
{
    RoomStatusRow row;
    row.roomNumber = roomNumber;
    bool ok = false;
    // A room number that toLongLong can't read, such as "A1", leaves the row non-numeric with
    // number 0.
    row.number = roomNumber.toLongLong(&ok);
    row.numeric = ok;
    row.guestName = guestName;
    row.checkInDate = checkInDate;
    row.checkOutDate = checkOutDate;
    // A row is vacant when any of its four texts equals "vacant" exactly, case included.
    row.vacant = guestName == kVacant || checkInDate == kVacant || checkOutDate == kVacant || roomNumber == kVacant;
    return row;
}

void RoomStatusDataSource::setRooms(const QList<RoomModel> &rooms, int patternIndex)
{
    QList<RoomStatusRow> rows;
    rows.reserve(rooms.size());
    for (const RoomModel &room : rooms) {
        const QString name = patternIndex == 1 ? AppUtils::breakNameIntoLastNameFirst(room.guestName) : room.guestName;
        rows.append(makeRow(room.roomNumber, name, room.checkInDate, room.checkOutDate));
    }
    setRows(std::move(rows));
}

void RoomStatusDataSource::setRows(QList<RoomStatusRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // stable_sort keeps the incoming order among rooms that compare equal. The clerk's sort runs
    // afterwards, so room-number order settles its remaining ties.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const RoomStatusRow &a, const RoomStatusRow &b) { return compareRoomNumbers(a, b) < 0; });
    if (!m_sort.isEmpty())
        applySort();
    endResetModel();
}

void RoomStatusDataSource::toggleSort(int column)
{
    // Only the four data columns sort; a tap on View or outside the range is ignored.
    if (column < 0 || column >= ViewColumn)
        return;
    auto found = std::find_if(m_sort.begin(), m_sort.end(), [column](const SortDescription &d) { return d.column == column; });
    // A new column is appended last, as the weakest key, in ascending order. A repeat tap only
    // flips its direction and keeps its place; columns are never taken out of the sort.
    if (found == m_sort.end())
        m_sort.append({column, Qt::AscendingOrder});
    else
        found->order = found->order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    applySort();
    // No selection or editor is kept on this grid; persistent indexes are simply dropped.
    for (const QModelIndex &index : before)
        changePersistentIndex(index, {});
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // The header must repaint because the tapped column's sort number and arrow are read from
    // headerData.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void RoomStatusDataSource::applySort()
{
    const QList<SortDescription> sort = m_sort;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&sort](const RoomStatusRow &a, const RoomStatusRow &b) {
        for (const SortDescription &d : sort) {
            // The first column that differs decides, and descending reverses the comparison. With
            // a sort of guest ascending then check-in descending, two rows for the same guest show
            // the later check-in first.
            const int c = compareColumn(a, b, d.column);
            if (c != 0)
                return d.order == Qt::AscendingOrder ? c < 0 : c > 0;
        }
        return false;
    });
}

void RoomStatusDataSource::setTranslator(std::function<QString(const QString &)> translate)
{
    m_translate = std::move(translate);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void RoomStatusDataSource::removeShownRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Only this one row goes away; the other rows and the sort stay as they are until the next
    // setRows.
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

int RoomStatusDataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RoomStatusDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoomStatusDataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const RoomStatusRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case RoomNumberColumn:
            // Numeric room numbers are handed out as numbers, so "007" shows as 7;
            // RoomNumberTextRole keeps the stored text.
            return row.numeric ? QVariant(row.number) : QVariant(row.roomNumber);
        case GuestNameColumn:
            return row.guestName;
        case CheckInDateColumn:
            return row.checkInDate;
        case CheckOutDateColumn:
            return row.checkOutDate;
        default:
            return QString();
        }
    case Qt::BackgroundRole:
        return row.vacant ? vacantRowColor : occupiedRowColor;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::FontRole: {
        // One 14-pixel font is built on first use and shared by every cell.
        static const QFont font = [] {
            QFont f;
            f.setPixelSize(14);
            return f;
        }();
        return font;
    }
    case RoomNumberTextRole:
        return row.roomNumber;
    case VacantRole:
        return row.vacant;
    default:
        return {};
    }
}

QVariant RoomStatusDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString &key = roomDataTableTitles.at(section);
        return m_translate ? m_translate(key) : key;
    }
    case SortOrderNumberRole: {
        for (int i = 0; i < m_sort.size(); ++i)
            if (m_sort.at(i).column == section)
                return i + 1;
        return 0;
    }
    case SortDirectionRole:
        for (const SortDescription &d : m_sort)
            if (d.column == section)
                return int(d.order);
        // Unsorted columns give an invalid variant; the grid header reads the direction only when
        // the order number is positive.
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags RoomStatusDataSource::flags(const QModelIndex &index) const
{
    // Cells are shown, never selected or edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
