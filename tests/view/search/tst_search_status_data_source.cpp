/*
 * Exercises the search grid's model on its own. It checks how a stored room number is displayed,
 * how rooms are ordered by that number, and what the four cells, the headers, the colour, the font
 * and the flags give. stay() builds rooms that differ only in number and name, and numbers() reads
 * the order back after sorting.
 */
#include "view/search/search_status_data_source.h"

#include <QColor>
#include <QFont>
#include <QtTest>

namespace {
RoomModel stay(const QString &number, const QString &name = QStringLiteral("Ann Lee"))
{
    RoomModel r;
    r.roomNumber = number;
    r.guestName = name;
    r.checkInDate = QStringLiteral("2026-03-07");
    r.checkOutDate = QStringLiteral("2026-03-09");
    return r;
}
QStringList numbers(const QList<RoomModel> &rooms)
{
    QStringList out;
    for (const RoomModel &r : rooms)
        out << r.roomNumber;
    return out;
}
} // namespace

class TestSearchStatusDataSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Leading zeros are dropped ("007" to "7", "000" to "0"), while empty text and "12A" pass
    // through unchanged. A twenty-digit number is also shown exactly as stored.
    void roomNumberCell_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "101" << "101";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("zero") << "000" << "0";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters") << "12A" << "12A";
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << "99999999999999999999";
    }
    void roomNumberCell()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(SearchStatusDataSource::roomNumberCell(stored), shown);
    }

    // Numeric numbers come first in value order: "007" (7), 9, 10, 100. Then come the others, ""
    // and "12A", in the same relative order as the input.
    void sortsNumericallyWithOthersLastInTheirOrder()
    {
        QList<RoomModel> rooms{stay("10"), stay(""), stay("9"), stay("12A"), stay("007"), stay("100")};
        SearchStatusDataSource::sortByRoomNumber(rooms);
        QCOMPARE(numbers(rooms), (QStringList{"007", "9", "10", "100", "", "12A"}));
    }

    // Name order 1 reverses the words. The given titles become the header texts. Name cells are
    // black with a 14 px font, and cells are neither selectable nor editable.
    void rowsShowTheFourCells()
    {
        const QStringList titles{"Zimmernummer", "Gastname", "Check-in-Datum", "Check-out-Datum"};
        SearchStatusDataSource source({stay("007", "Anna Maria Smith")}, 1, titles);
        QCOMPARE(source.rowCount(), 1);
        QCOMPARE(source.columnCount(), 4);
        QCOMPARE(source.index(0, 0).data().toString(), QStringLiteral("7"));
        QCOMPARE(source.index(0, 1).data().toString(), QStringLiteral("Smith Maria Anna"));
        QCOMPARE(source.index(0, 2).data().toString(), QStringLiteral("2026-03-07"));
        QCOMPARE(source.index(0, 3).data().toString(), QStringLiteral("2026-03-09"));
        QCOMPARE(source.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(source.index(0, 1).data(Qt::FontRole).value<QFont>().pixelSize(), 14);
        QCOMPARE(source.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Check-in-Datum"));
        QVERIFY(!(source.flags(source.index(0, 0)) & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));
    }
};

QTEST_MAIN(TestSearchStatusDataSource)
#include "tst_search_status_data_source.moc"
