/*
 * Turns a list of RoomModel records into a fixed four-column, read-only table model and offers a
 * numeric sort for room numbers. Both share one whole-number parser: room numbers that parse are
 * shown in canonical form and sorted by value.
 */
#include "view/search/search_status_data_source.h"

#include "constant/colors.h"
#include "utils/utils.h"

#include <QFont>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
std::optional<qint64> wholeNumber(const QString &text)
{
    // Only an optional sign and digits, after trimming: "12" and " +7 " pass, while "7a" and "" do
    // not. A digit string too large for qint64 fails toLongLong and also gives nullopt.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

SearchStatusDataSource::SearchStatusDataSource(const QList<RoomModel> &rooms, int patternIndex, const QStringList &titles,
                                               QObject *parent)
    : QAbstractTableModel(parent), m_titles(titles)
{
    m_rows.reserve(rooms.size());
    for (const RoomModel &room : rooms) {
        // Pattern index 1 shows the name last name first; any other index keeps it as stored.
        const QString name = patternIndex == 1 ? AppUtils::breakNameIntoLastNameFirst(room.guestName) : room.guestName;
        m_rows << QStringList{roomNumberCell(room.roomNumber), name, room.checkInDate, room.checkOutDate};
    }
}

QString SearchStatusDataSource::roomNumberCell(const QString &roomNumber)
{
    const auto value = wholeNumber(roomNumber);
    // Parsed numbers lose leading zeros and a plus sign: "007" gives "7", while "A12" is shown
    // unchanged.
    return value ? QString::number(*value) : roomNumber;
}

void SearchStatusDataSource::sortByRoomNumber(QList<RoomModel> &rooms)
{
    // Each number is read once, not at every comparison.
    std::vector<std::pair<std::optional<qint64>, qsizetype>> keys;
    keys.reserve(rooms.size());
    for (qsizetype i = 0; i < rooms.size(); ++i)
        keys.emplace_back(wholeNumber(rooms.at(i).roomNumber), i);
    // Numbers come first in ascending order, then non-numbers in their original order. For
    // example, "12", "A", "3" give the keys (12,0), (none,1), (3,2), which sort to "3", "12", "A".
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
        if (a.first && b.first)
            return *a.first < *b.first;
        return a.first.has_value() && !b.first.has_value();
    });
    QList<RoomModel> sorted;
    sorted.reserve(rooms.size());
    for (const auto &key : keys)
        sorted << std::move(rooms[key.second]);
    rooms = std::move(sorted);
}

int SearchStatusDataSource::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchStatusDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchStatusDataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    // value() gives an empty string for a column past the row's cells.
    case Qt::DisplayRole: return m_rows.at(index.row()).value(index.column());
    case Qt::ForegroundRole: return blackColor;
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont font;
        font.setPixelSize(14);
        return font;
    }
    default: return {};
    }
}

QVariant SearchStatusDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return {};
}

Qt::ItemFlags SearchStatusDataSource::flags(const QModelIndex &index) const
{
    // Enabled but neither selectable nor editable.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
