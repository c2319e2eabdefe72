/*
 * Tests `RoomStatusDataSource` as a plain item model, with no window. The helpers build rows from
 * four strings (room number, guest name, check-in, check-out) through `makeRow` and read a whole
 * column back through `data()`. The tests cover the default numeric room order, the cell types,
 * the vacancy colours, multi-column sorting through repeated `toggleSort` taps, keeping that sort
 * across `setRows` reloads, removing by shown row, the name-order pattern of `setRooms`, and
 * translated header titles.
 */
#include "view/room_data_screens/room_status_data_source.h"

#include "model/room_model.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Row = RoomStatusRow;

// `QStringList::value` returns an empty string for any missing entry, so short lists still make
// complete rows.
QList<Row> rows(const QList<QStringList> &cells)
{
    QList<Row> out;
    for (const QStringList &c : cells)
        out.append(RoomStatusDataSource::makeRow(c.value(0), c.value(1), c.value(2), c.value(3)));
    return out;
}

// Reads the display role, so the room column comes back as the integer turned into text.
QStringList column(const RoomStatusDataSource &source, int col)
{
    QStringList out;
    for (int r = 0; r < source.rowCount(); ++r)
        out.append(source.data(source.index(r, col)).toString());
    return out;
}
} // namespace

class TestRoomStatusDataSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roomsAreOrderedByNumericRoomNumber_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("text order differs") << QStringList{"10", "9", "100"} << QStringList{"9", "10", "100"};
        // "010" is shown as "10" because the room cell holds the number, not the typed text.
        QTest::newRow("leading zeros") << QStringList{"010", "9", "1"} << QStringList{"1", "9", "10"};
        // Room numbers that are not numbers go after all numeric ones, in text order among
        // themselves.
        QTest::newRow("non-numeric last") << QStringList{"B2", "7", "A1", "3"} << QStringList{"3", "7", "A1", "B2"};
    }
    void roomsAreOrderedByNumericRoomNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, expected);
        QList<QStringList> cells;
        for (const QString &n : numbers)
            cells.append({n, "vacant", "", ""});
        RoomStatusDataSource source;
        source.setRows(rows(cells));
        QCOMPARE(column(source, RoomStatusDataSource::RoomNumberColumn), expected);
    }

    void roomNumberCellIsAnInteger()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"0101", "vacant", "", ""}}));
        const QVariant cell = source.data(source.index(0, RoomStatusDataSource::RoomNumberColumn));
        // The display value is a `LongLong` holding 101, while `RoomNumberTextRole` keeps the text
        // exactly as given, "0101".
        QCOMPARE(cell.typeId(), QMetaType::LongLong);
        QCOMPARE(cell.toLongLong(), 101);
        QCOMPARE(source.data(source.index(0, 0), RoomStatusDataSource::RoomNumberTextRole).toString(), QString("0101"));
    }

    void rowColourFollowsVacancy_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QColor>("colour");
        // Only a guest name of exactly lowercase "vacant" gives the vacant colour. "Vacant" counts
        // as a name, and "vacant" in another column does not matter.
        const QColor vacant = QColor::fromRgba(0xE65EDBF5);
        const QColor red = QColor::fromRgba(0xFFF44336);
        QTest::newRow("free room") << QStringList{"1", "vacant", "", ""} << vacant;
        QTest::newRow("occupied") << QStringList{"2", "Anna Berg", "2026-03-07", "2026-03-09"} << red;
        QTest::newRow("capitalised is a name") << QStringList{"3", "Vacant", "", ""} << red;
        QTest::newRow("guest named vacant elsewhere") << QStringList{"4", "Anna", "vacant", ""} << vacant;
    }
    void rowColourFollowsVacancy()
    {
        QFETCH(QStringList, cells);
        QFETCH(QColor, colour);
        RoomStatusDataSource source;
        source.setRows(rows({cells}));
        // The background colour is the same in every column, so the whole row takes one colour.
        for (int c = 0; c < RoomStatusDataSource::ColumnCount; ++c)
            QCOMPARE(source.data(source.index(0, c), Qt::BackgroundRole).value<QColor>(), colour);
        QCOMPARE(source.data(source.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    }

    void headerTapsSortAscendingThenDescendingNeverUnsorted()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"1", "Cleo", "", ""}, {"2", "Anna", "", ""}, {"3", "Bert", "", ""}}));
        // The third tap goes back to ascending, not to unsorted, and the column keeps a single
        // sort description.
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        QCOMPARE(column(source, 1), QStringList({"Anna", "Bert", "Cleo"}));
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        QCOMPARE(column(source, 1), QStringList({"Cleo", "Bert", "Anna"}));
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        QCOMPARE(column(source, 1), QStringList({"Anna", "Bert", "Cleo"}));
        QCOMPARE(source.sortDescriptions().size(), 1);
    }

    void severalColumnsSortTogetherWithOrderNumbers()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"1", "vacant", "", ""},
                             {"2", "Bo", "2026-03-02", ""},
                             {"3", "vacant", "", ""},
                             {"4", "Al", "2026-03-01", ""},
                             {"5", "Bo", "2026-03-01", ""}}));
        // Guest name sorts first (order 1), then check-in date, descending (order 2). "Al" comes
        // before "Bo", and "Bo" before "vacant". Of the two "Bo" rooms, room 2 (03-02) comes
        // before room 5 (03-01). The two vacant rooms tie and stay as 1, 3, giving 4, 2, 5, 1, 3.
        // An unsorted column reports order number 0.
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        source.toggleSort(RoomStatusDataSource::CheckInDateColumn);
        source.toggleSort(RoomStatusDataSource::CheckInDateColumn); // descending
        QCOMPARE(column(source, 0), QStringList({"4", "2", "5", "1", "3"}));
        QCOMPARE(source.headerData(1, Qt::Horizontal, RoomStatusDataSource::SortOrderNumberRole).toInt(), 1);
        QCOMPARE(source.headerData(2, Qt::Horizontal, RoomStatusDataSource::SortOrderNumberRole).toInt(), 2);
        QCOMPARE(source.headerData(0, Qt::Horizontal, RoomStatusDataSource::SortOrderNumberRole).toInt(), 0);
        QCOMPARE(source.headerData(2, Qt::Horizontal, RoomStatusDataSource::SortDirectionRole).toInt(),
                 int(Qt::DescendingOrder));
    }

    void roomNumberColumnSortsNumerically()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"9", "vacant", "", ""}, {"100", "vacant", "", ""}, {"10", "vacant", "", ""}}));
        // Two taps give descending order. The comparison is numeric, so 100 comes first, not 9.
        source.toggleSort(RoomStatusDataSource::RoomNumberColumn);
        source.toggleSort(RoomStatusDataSource::RoomNumberColumn);
        QCOMPARE(column(source, 0), QStringList({"100", "10", "9"}));
    }

    void viewColumnDoesNotSort()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"2", "b", "", ""}, {"1", "a", "", ""}}));
        // A tap on the view column is ignored completely: the layout spy shows no reorder and no
        // sort is recorded.
        QSignalSpy layout(&source, &QAbstractItemModel::layoutChanged);
        source.toggleSort(RoomStatusDataSource::ViewColumn);
        QCOMPARE(layout.count(), 0);
        QVERIFY(source.sortDescriptions().isEmpty());
    }

    void clerkSortSurvivesReload()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"1", "b", "", ""}, {"2", "a", "", ""}}));
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        // The reload brings a new room "c", and it is placed by the name sort that is still
        // active.
        source.setRows(rows({{"1", "b", "", ""}, {"2", "a", "", ""}, {"3", "c", "", ""}}));
        QCOMPARE(column(source, 1), QStringList({"a", "b", "c"}));
    }

    void removingAShownRowTakesExactlyThatRoom()
    {
        RoomStatusDataSource source;
        source.setRows(rows({{"1", "Cleo", "", ""}, {"2", "Anna", "", ""}, {"3", "Bert", "", ""}}));
        // Sorted by name, row 0 is room 2 (Anna). `removeShownRow(0)` removes that room, not
        // source row 0, leaving 3 (Bert) and then 1 (Cleo).
        source.toggleSort(RoomStatusDataSource::GuestNameColumn);
        QCOMPARE(source.rowAt(0).roomNumber, QString("2"));
        source.removeShownRow(0);
        QCOMPARE(column(source, 0), QStringList({"3", "1"}));
    }

    void guestNamesFollowTheDisplayOrder_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("as entered") << 0 << QStringList{"Anna Berg", "vacant"};
        QTest::newRow("last name first") << 1 << QStringList{"Berg Anna", "vacant"};
    }
    // Pattern 1 puts the last name first ("Berg Anna") and leaves "vacant" unchanged. Room 2 is
    // shown first even though it is passed second, because rows are ordered by number.
    void guestNamesFollowTheDisplayOrder()
    {
        QFETCH(int, pattern);
        QFETCH(QStringList, names);
        RoomModel occupied;
        occupied.roomNumber = "2";
        occupied.guestName = "Anna Berg";
        occupied.checkInDate = "2026-03-07";
        RoomModel free;
        free.roomNumber = "3";
        free.guestName = "vacant";
        RoomStatusDataSource source;
        source.setRooms({free, occupied}, pattern);
        QCOMPARE(column(source, RoomStatusDataSource::GuestNameColumn), names);
        QCOMPARE(column(source, RoomStatusDataSource::CheckInDateColumn), QStringList({"2026-03-07", ""}));
        // Row 1 is the free room 3, which is flagged as vacant.
        QVERIFY(source.rowAt(1).vacant);
    }

    void titlesAreTranslatedKeys()
    {
        RoomStatusDataSource source;
        QCOMPARE(source.headerData(0, Qt::Horizontal).toString(), QString("Room Number"));
        // Titles are keys passed through the translator. Without one, the key itself is shown;
        // here only "View" is replaced.
        source.setTranslator([](const QString &key) { return key == "View" ? QString("Ansicht") : key; });
        QCOMPARE(source.headerData(4, Qt::Horizontal).toString(), QString("Ansicht"));
        QCOMPARE(source.columnCount(), 5);
    }
};

QTEST_GUILESS_MAIN(TestRoomStatusDataSource)
#include "tst_room_status_data_source.moc"
