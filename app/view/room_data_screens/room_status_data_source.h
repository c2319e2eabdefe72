#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class RoomModel;

// One grid row: the cell values of one room as the grid shows them.
struct RoomStatusRow {
    QString roomNumber;   // the stored text, handed to the check-in/out routes and the removal
    qint64 number = 0;    // its numeric value when it is a decimal integer
    bool numeric = false;
    QString guestName;    // in display order; "vacant" for a free room
    QString checkInDate;
    QString checkOutDate;
    bool vacant = false;  // some cell reads "vacant"
};

// Row source of the room-status grid. Rows come in ordered by the numeric room number; the clerk
// can then sort by several columns at once (each header tap adds its column, a second tap flips
// it), and the sort survives reloads of the room list.
class RoomStatusDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RoomNumberColumn, GuestNameColumn, CheckInDateColumn, CheckOutDateColumn, ViewColumn, ColumnCount };
    enum Role {
        SortOrderNumberRole = Qt::UserRole + 1, // header: 1-based position in the sort, 0 when unsorted
        SortDirectionRole,                      // header: Qt::SortOrder of a sorted column
        RoomNumberTextRole,                     // cell: the row's room number text
        VacantRole,                             // cell: the row is a free room
    };
    struct SortDescription {
        int column;
        Qt::SortOrder order;
        bool operator==(const SortDescription &) const = default;
    };

    // Column titles (translation keys), in column order.
    static const QStringList roomDataTableTitles;
    static const QColor vacantRowColor;
    static const QColor occupiedRowColor;

    explicit RoomStatusDataSource(QObject *parent = nullptr);

    // One row per room; with display-name pattern 1 guest names are shown last name first.
    void setRooms(const QList<RoomModel> &rooms, int patternIndex);
    // Replaces every row; the rows are put in numeric room-number order, then the clerk's sort.
    void setRows(QList<RoomStatusRow> rows);
    static RoomStatusRow makeRow(const QString &roomNumber, const QString &guestName, const QString &checkInDate,
                                 const QString &checkOutDate);

    // A tap on a column header.
    void toggleSort(int column);
    QList<SortDescription> sortDescriptions() const { return m_sort; }

    // Translates the column titles (the keys come back unchanged when none is set).
    void setTranslator(std::function<QString(const QString &)> translate);

    const RoomStatusRow &rowAt(int row) const { return m_rows.at(row); }
    // Takes a row out of the shown list at once (the room is being removed).
    void removeShownRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void applySort();

    QList<RoomStatusRow> m_rows;
    QList<SortDescription> m_sort;
    std::function<QString(const QString &)> m_translate;
};
