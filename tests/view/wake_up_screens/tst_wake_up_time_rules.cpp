// The wake-up form's time rules at chosen moments: the pick-time messages, the booking's past
// check, the shape of the Time text and the two records.
#include "view/wake_up_screens/wake_up_time_rules.h"

#include <QtTest>

using namespace WakeUpTimeRules;
// Lets the warning enum be a test data column.
Q_DECLARE_METATYPE(WakeUpTimeRules::PickWarning)

class TestWakeUpTimeRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickWarnings_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<bool>("tomorrow");
        QTest::addColumn<PickWarning>("warning");
        const QDate day(2026, 3, 7);
        // 10:00 at 10:00:30 is the current minute: it warns as too soon, not as past.
        QTest::newRow("current minute") << QDateTime(day, QTime(10, 0, 30)) << QTime(10, 0) << false << PickWarning::TooSoon;
        QTest::newRow("minute before") << QDateTime(day, QTime(10, 0, 30)) << QTime(9, 59) << false << PickWarning::Past;
        QTest::newRow("4 min ahead") << QDateTime(day, QTime(10, 0)) << QTime(10, 4) << false << PickWarning::TooSoon;
        // Exactly 300 s ahead passes, while 299.5 s does not, so the 5-minute bound includes its
        // end.
        QTest::newRow("exactly 300 s") << QDateTime(day, QTime(10, 0)) << QTime(10, 5) << false << PickWarning::None;
        QTest::newRow("299.5 s ahead") << QDateTime(day, QTime(10, 0, 0, 500)) << QTime(10, 5) << false << PickWarning::TooSoon;
        // With tomorrow false the pick is judged against today.
        QTest::newRow("no day chosen counts as today") << QDateTime(day, QTime(10, 0)) << QTime(8, 0) << false << PickWarning::Past;
        // Only tomorrow's 00:00 draws the midnight warning; 00:01 draws none.
        QTest::newRow("tomorrow midnight") << QDateTime(day, QTime(23, 58)) << QTime(0, 0) << true << PickWarning::Midnight;
        // Tomorrow at an hour earlier than now is a future moment, so no warning.
        QTest::newRow("tomorrow earlier hour") << QDateTime(day, QTime(10, 0)) << QTime(6, 0) << true << PickWarning::None;
        QTest::newRow("tomorrow 00:01") << QDateTime(day, QTime(23, 58)) << QTime(0, 1) << true << PickWarning::None;
    }
    void pickWarnings()
    {
        QFETCH(QDateTime, now);
        QFETCH(QTime, picked);
        QFETCH(bool, tomorrow);
        QFETCH(PickWarning, warning);
        QCOMPARE(pickWarning(now, picked, tomorrow), warning);
    }

    // The day is the one the chip names at the booking, so a booking just after midnight is
    // checked against the new day.
    void bookingRefusesOnlyPastMoments_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<bool>("tomorrow");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("past");
        const QDate day(2026, 3, 7);
        const QDate next(2026, 3, 8);
        // The booking check refuses only past minutes, so the current minute and a time 3 min
        // ahead pass, unlike the pick warnings.
        QTest::newRow("current minute passes") << QDateTime(day, QTime(10, 0, 30)) << QTime(10, 0) << false << day << false;
        QTest::newRow("minute before refused") << QDateTime(day, QTime(10, 0, 30)) << QTime(9, 59) << false << day << true;
        QTest::newRow("3 min ahead passes") << QDateTime(day, QTime(10, 0)) << QTime(10, 3) << false << day << false;
        QTest::newRow("tomorrow at an earlier hour") << QDateTime(day, QTime(10, 0)) << QTime(6, 0) << true << next << false;
        // Tomorrow's midnight warns at the pick but books.
        QTest::newRow("tomorrow midnight books") << QDateTime(day, QTime(23, 58)) << QTime(0, 0) << true << next << false;
        // At 00:01 on the 8th, today is the 8th: 23:59 lies ahead and 00:00 has passed.
        QTest::newRow("today after midnight, 23:59") << QDateTime(next, QTime(0, 1)) << QTime(23, 59) << false << next << false;
        QTest::newRow("today after midnight, 00:00") << QDateTime(next, QTime(0, 1)) << QTime(0, 0) << false << next << true;
        // Tomorrow from 31 December rolls into the next year.
        QTest::newRow("tomorrow across the year")
            << QDateTime(QDate(2026, 12, 31), QTime(10, 0)) << QTime(6, 0) << true << QDate(2027, 1, 1) << false;
    }
    void bookingRefusesOnlyPastMoments()
    {
        QFETCH(QDateTime, now);
        QFETCH(QTime, picked);
        QFETCH(bool, tomorrow);
        QFETCH(QDate, day);
        QFETCH(bool, past);
        QCOMPARE(chosenDay(now, tomorrow), day);
        QCOMPARE(isPastBooking(now, day, picked), past);
    }

    void timeTextIsHeldToHoursAndMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("07:05") << "07:05" << true;
        QTest::newRow("00:00") << "00:00" << true;
        QTest::newRow("23:59") << "23:59" << true;
        QTest::newRow("24:00") << "24:00" << false;
        QTest::newRow("12:60") << "12:60" << false;
        QTest::newRow("7:05") << "7:05" << false;
        QTest::newRow("0705") << "0705" << false;
        QTest::newRow("07:5") << "07:5" << false;
        QTest::newRow("07:05:00") << "07:05:00" << false;
        QTest::newRow("ab:cd") << "ab:cd" << false;
        QTest::newRow("empty") << "" << false;
    }
    void timeTextIsHeldToHoursAndMinutes()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // The optional holds a time only for text of the exact HH:mm shape with valid values.
        QCOMPARE(parseTimeText(text).has_value(), accepted);
        if (accepted)
            QCOMPARE(timeText(*parseTimeText(text)), text);
    }

    void records()
    {
        // The set record is "WKP", then the time without its colon, then the room.
        QCOMPARE(setRecord(QStringLiteral("07:05"), QStringLiteral("101")), QStringLiteral("WKP0705101"));
        // The cancel record puts four spaces in the time's place.
        QCOMPARE(cancelRecord(QStringLiteral("101")), QStringLiteral("WKP    101"));
    }
};

QTEST_GUILESS_MAIN(TestWakeUpTimeRules)
#include "tst_wake_up_time_rules.moc"
