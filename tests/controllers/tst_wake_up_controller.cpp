/*
 * Tests WakeUpController. The static upcoming filters wake-up calls against a given time.
 * updateDateSelection sets selectedDate to today or tomorrow from a VirtualClock and logs the
 * choice. clearAllControllers empties the form fields, and getData and getIpData load calls from a
 * DatabaseFixture for the address preference. Time zones are switched through the TZ variable, and
 * cleanup puts UTC back after each test.
 */
#include "controllers/wake_up_controller.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include "support/log_capture.h"
#include "support/virtual_clock.h"

#include <QtTest>

#include <ctime>

namespace {
// Builds a wake-up call for room 101; tests that check order give their own ids.
WakeUpModel call(const QString &date, const QString &time, const QString &id = QStringLiteral("w"))
{
    WakeUpModel model;
    model.id = id;
    model.date = date;
    model.time = time;
    model.destination = QStringLiteral("101");
    return model;
}

// Setting TZ alone is not enough: tzset makes the C library read it again, so local-time
// conversions in this process use the new zone.
void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}
} // namespace

class TestWakeUpController : public QObject {
    Q_OBJECT
    // Loads started by the controllers never reach the user's own data folder.
    TempDataDir m_data;
private Q_SLOTS:
    // Resets the zone after every test, so a zone set by a tomorrow row does not carry into later
    // tests.
    void cleanup() { useTimeZone("UTC"); }

    void upcoming_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("listed");
        const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0));
        const QDateTime lateEvening(QDate(2026, 3, 7), QTime(23, 58));
        // From noon, calls at 12:04 and 12:05 are dropped and one at 12:06 is kept: a call today
        // must be more than 5 minutes ahead. At 23:58, a call at 00:01 on the next day is only 3
        // minutes ahead yet kept, so the margin applies only to calls on the same day.
        QTest::newRow("today in 4 minutes") << noon << "2026-03-07" << "12:04" << false;
        QTest::newRow("today in exactly 5 minutes") << noon << "2026-03-07" << "12:05" << false;
        QTest::newRow("today in 6 minutes") << noon << "2026-03-07" << "12:06" << true;
        QTest::newRow("earlier today") << noon << "2026-03-07" << "08:00" << false;
        QTest::newRow("tomorrow just after midnight") << lateEvening << "2026-03-08" << "00:01" << true;
        QTest::newRow("later day, early time") << noon << "2026-04-01" << "00:00" << true;
        QTest::newRow("yesterday") << noon << "2026-03-06" << "23:59" << false;
        // An empty or unreadable date or time drops the call; "7:5" and "08.03.2026" are not in
        // the form of the other rows.
        QTest::newRow("no date") << noon << "" << "13:00" << false;
        QTest::newRow("no time") << noon << "2026-03-08" << "" << false;
        QTest::newRow("unreadable time") << noon << "2026-03-08" << "7:5" << false;
        QTest::newRow("unreadable date") << noon << "08.03.2026" << "13:00" << false;
    }
    void upcoming()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, listed);
        const auto kept = WakeUpController::upcoming({call(date, time)}, now);
        QCOMPARE(kept.size(), listed ? 1 : 0);
    }

    void upcomingKeepsStoreOrder()
    {
        const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0));
        const auto kept = WakeUpController::upcoming(
            {call("2026-03-09", "07:00", "a"), call("2026-03-06", "07:00", "b"), call("2026-03-08", "06:00", "c")}, noon);
        QCOMPARE(kept.size(), 2);
        // a (9th) stays ahead of c (8th): the kept calls keep their input order and are not sorted
        // by date.
        QCOMPARE(kept.at(0).id, QString("a"));
        QCOMPARE(kept.at(1).id, QString("c"));
    }

    void todayIsTheCurrentDate()
    {
        LogCapture log;
        // The clock is fixed at 09:00 on the 7th, so "today" is known in advance.
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        WakeUpController controller;
        QSignalSpy updated(&controller, &ObservableController::updated);
        controller.updateDateSelection(true);
        QCOMPARE(controller.selectedDate.value(), QString("2026-03-07"));
        QVERIFY(log.texts(LogLevel::Info).contains("Today is selected 2026-03-07"));
        QCOMPARE(updated.count(), 1);
    }

    void tomorrow_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        // Tomorrow on 31 December crosses into the next year.
        QTest::newRow("new year") << QByteArray("UTC") << QDateTime(QDate(2026, 12, 31), QTime(10, 0)) << "2027-01-01";
        // The night the clocks go forward has 23 hours: 24 hours later is already the 30th.
        QTest::newRow("spring forward") << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 3, 28), QTime(23, 30))
                                        << "2026-03-29";
        // The day the clocks go back has 25 hours: 24 hours later is still the 25th.
        QTest::newRow("fall back") << QByteArray("Europe/Berlin") << QDateTime(QDate(2026, 10, 25), QTime(0, 30))
                                   << "2026-10-26";
    }
    void tomorrow()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        useTimeZone(zone);
        // The time is rebuilt from its date and time after the zone switch, so the clock reads it
        // as local time in the new zone.
        const QDateTime local(now.date(), now.time());
        LogCapture log;
        VirtualClock clock(local);
        WakeUpController controller;
        controller.updateDateSelection(false);
        QCOMPARE(controller.selectedDate.value(), expected);
        QVERIFY(log.texts(LogLevel::Info).contains("Tommorrow is selected " + expected));
    }

    void clearAllControllersEmptiesTheForm()
    {
        WakeUpController controller;
        controller.timeController.setText("06:30");
        controller.destinationController.setText("101");
        // selectedDate is set here only to show that clearing leaves it alone.
        controller.selectedDate.set("2026-03-08");
        controller.clearAllControllers();
        QCOMPARE(controller.timeController.text(), QString());
        QCOMPARE(controller.destinationController.text(), QString());
        // Clearing empties only the two text fields; the chosen date stays.
        QCOMPARE(controller.selectedDate.value(), QString("2026-03-08"));
    }

    void loadKeepsTheComingCallsOfTheCallServer()
    {
        DatabaseFixture f;
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(12, 0)));
        // The address preference picks which stored calls belong to this desk.
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "h1");
        auto stored = [](const QString &id, const QString &date, const QString &time, const QString &ip) {
            WakeUpModel model = call(date, time, id);
            model.ipAddress = ip;
            return model;
        };
        // a is only 4 minutes after the clock time and d belongs to address h2, so only b and c
        // should load.
        runTask(f.db.insertWakeUpsBatch({stored("a", "2026-03-07", "12:04", "h1"), stored("b", "2026-03-07", "12:06", "h1"),
                                         stored("c", "2026-03-08", "06:00", "h1"), stored("d", "2026-03-08", "06:00", "h2")}));
        WakeUpController controller;
        QSignalSpy updated(&controller, &ObservableController::updated);
        runTask(controller.getData());
        QCOMPARE(controller.ipValue.value(), QString("h1"));
        QStringList ids;
        for (const auto &model : controller.wakeUpCalls)
            ids << model.id;
        // The ids are sorted because the test does not fix the load order.
        ids.sort();
        QCOMPARE(ids, (QStringList{"b", "c"}));
        // Only a lower bound is checked, because the number of updated signals during a load is
        // not fixed.
        QVERIFY(updated.count() >= 2);
    }

    void noCallServerLeavesTheListAlone()
    {
        DatabaseFixture f;
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        // This stored call must not appear, because there is no address to load for.
        runTask(f.db.insertWakeUp(call("2099-01-01", "06:00", "x")));
        WakeUpController controller;
        controller.ipValue.set("old");
        controller.wakeUpCalls.assign({call("2099-01-02", "07:00", "kept")});
        // With no address, ipValue becomes empty but wakeUpCalls keeps the list that was assigned
        // by hand.
        runTask(controller.getIpData());
        QCOMPARE(controller.ipValue.value(), QString());
        QCOMPARE(controller.wakeUpCalls.size(), 1);
        QCOMPARE(controller.wakeUpCalls.at(0).id, QString("kept"));
    }
};

QTEST_GUILESS_MAIN(TestWakeUpController)
#include "tst_wake_up_controller.moc"
