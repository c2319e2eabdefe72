#pragma once

#include "model/room_model.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Row source of the search results: one row per found stay, in the order given, with the room
// number (leading zeros dropped), the guest name (last name first when the display-name order
// is 1), and the check-in and check-out dates. Rows are only read.
class SearchStatusDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RoomNumberColumn, GuestNameColumn, CheckInDateColumn, CheckOutDateColumn, ColumnCount };

    SearchStatusDataSource(const QList<RoomModel> &rooms, int patternIndex, const QStringList &titles, QObject *parent = nullptr);

    // A room number as the grid shows it: the whole number without leading zeros, or the stored
    // text when it is not one (the empty number a "1,,3" range once produced).
    static QString roomNumberCell(const QString &roomNumber);
    // Orders by the numeric room number, ascending; numbers that are not whole numbers go last,
    // in the order they came.
    static void sortByRoomNumber(QList<RoomModel> &rooms);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<QStringList> m_rows;
    QStringList m_titles;
};
