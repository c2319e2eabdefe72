#include "view/check_in_screens/picker_dialogs.h"

#include "runtime/spawn.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>


class TestPickerDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timePickerShowsTwentyFourHoursWithTwoDigits()
    {
        TimePickerDialog dialog(QTime(21, 5));
        QCOMPARE(dialog.hourBox()->maximum(), 23);
        QCOMPARE(dialog.hourBox()->text(), QString("21"));
        QCOMPARE(dialog.minuteBox()->text(), QString("05"));
        QCOMPARE(dialog.time(), QTime(21, 5));
    }

    void datePickerKeepsToItsRange()
    {
        const QDate today(2026, 3, 7);
        DatePickerDialog dialog(today, today, QDate(2101, 1, 1));
        QCOMPARE(dialog.calendar()->minimumDate(), today);
        QCOMPARE(dialog.calendar()->maximumDate(), QDate(2101, 1, 1));
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 1)); // before the first day: refused
        QCOMPARE(dialog.date(), today);
        dialog.calendar()->setSelectedDate(QDate(2026, 3, 9));
        QCOMPARE(dialog.date(), QDate(2026, 3, 9));
    }
};

QTEST_MAIN(TestPickerDialogs)
#include "tst_picker_dialogs.moc"
