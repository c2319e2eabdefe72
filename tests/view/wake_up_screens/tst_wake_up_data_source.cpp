// Rows of the wake-up list: the shown date, and the refresh that drops today's past calls.
#include "view/wake_up_screens/wake_up_data_source.h"

#include <QtTest>

namespace {
// Builds a call with the room fixed at "101", so the tests vary only id, date and time.
WakeUpModel call(const QString &id, const QString &date, const QString &time)
{
    WakeUpModel c;
    c.id = id;
    c.date = date;
    c.time = time;
    c.destination = QStringLiteral("101");
    return c;
}

QStringList ids(const WakeUpDataSource &source)
{
    QStringList out;
    for (const WakeUpModel &c : source.calls())
        out << c.id;
    return out;
}
} // namespace

class TestWakeUpDataSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellsShowTimeDateRoomInOrder()
    {
        WakeUpDataSource source;
        source.setTranslator([](const QString &key) { return key == QStringLiteral("Date") ? QStringLiteral("Datum") : key; });
        // Rows keep the given order, the later date first, with no sorting by date.
        source.setCalls({call("b", "2026-03-08", "06:30"), call("a", "2026-03-07", "21:00")});
        QCOMPARE(source.rowCount(), 2);
        QCOMPARE(source.columnCount(), 4);
        QCOMPARE(source.index(0, WakeUpDataSource::TimeColumn).data().toString(), QString("06:30"));
        QCOMPARE(source.index(0, WakeUpDataSource::DateColumn).data().toString(), QString("Mar 08 2026"));
        QCOMPARE(source.index(1, WakeUpDataSource::DestinationColumn).data().toString(), QString("101"));
        // Header labels pass through the translator, which turns "Date" into "Datum" for column 1.
        QCOMPARE(source.headerData(1, Qt::Horizontal).toString(), QString("Datum"));
        QCOMPARE(WakeUpDataSource::cellNames(), QStringList({"time", "date", "destination", "delete"}));
    }

    void shownDateIsEnglishWhateverTheLocale()
    {
        const QLocale previous;
        // A German default locale still gives the English month abbreviation. The previous default
        // is put back before the next check.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(WakeUpDataSource::shownDate("2026-12-03"), QString("Dec 03 2026"));
        QLocale::setDefault(previous);
        // Text that does not parse as a date is shown as given.
        QCOMPARE(WakeUpDataSource::shownDate("not a date"), QString("not a date"));
    }

    void refreshDropsOnlyTodaysPastCalls()
    {
        WakeUpDataSource source;
        source.setCalls({call("past-today", "2026-03-07", "09:59"), call("later-today", "2026-03-07", "10:01"),
                         call("tomorrow-early", "2026-03-08", "06:00"), call("unreadable", "2026-03-07", "7 am"),
                         call("yesterday", "2026-03-06", "23:00")});
        // At 10:00 on 7 March, today's 09:59 call is past and is dropped. Today's 10:01 call,
        // tomorrow's call and today's call with an unreadable time all stay.
        source.dropPastCalls(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        // Yesterday's call is not "today": the controller's next load drops it.
        QCOMPARE(ids(source), QStringList({"later-today", "tomorrow-early", "unreadable", "yesterday"}));
    }
};

QTEST_MAIN(TestWakeUpDataSource)
#include "tst_wake_up_data_source.moc"
