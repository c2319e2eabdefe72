// The booking form on a virtual clock: the day, time and room rules, what is stored and queued
// for the call server, and in which order.
#include "view/wake_up_screens/wake_up_form_screen.h"

#include "view/home/home_screen.h"
#include "view/wake_up_screens/wake_up_desk.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"

#include <QCompleter>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// A Saturday morning with 30 seconds past 10:00, so a picked 10:00 lies in the current minute but
// before now, and 09:59 lies in the past.
const QDateTime morning(QDate(2026, 3, 7), QTime(10, 0, 30));

// Adds the form under test to the desk's environment, with two rooms. The form holds a pointer to
// `picked` and calls the lambda once a booking succeeds, which the tests count in `listShown`.
struct FormDesk : WakeUpDesk {
    // `picked` starts at the opening time, so a cancelled picker leaves "10:00" in the Time field
    // when the desk opens at `morning`.
    explicit FormDesk(const QDateTime &now = morning) : WakeUpDesk(now), picked(now.time())
    {
        // Rooms go in before the form is built, so its room load finds both numbers.
        addRoom(QStringLiteral("101"));
        addRoom(QStringLiteral("102"));
        form = std::make_unique<WakeUpFormScreen>(&picked, [this] { ++listShown; });
        form->resize(600, 500);
        form->show();
        // Up to 5 s for the rooms to arrive; the result is not checked here, but later room checks
        // fail if they never loaded.
        QTest::qWaitFor([this] { return form->roomsLoaded(); }, 5000);
    }
    // Clearing first makes each call replace the text rather than append to it; an empty `text`
    // just empties the field.
    void type(CustomTextFormField *field, const QString &text)
    {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }
    // Only "today" and "tomorrow" click a chip; any other day, empty included, leaves the chips as
    // they are. Time and room are always typed, so empty strings empty those fields.
    void fill(const QString &day, const QString &time, const QString &room)
    {
        if (day == QStringLiteral("today"))
            QTest::mouseClick(form->todayChip(), Qt::LeftButton);
        else if (day == QStringLiteral("tomorrow"))
            QTest::mouseClick(form->tomorrowChip(), Qt::LeftButton);
        type(form->timeField(), time);
        type(form->roomField(), room);
    }
    bool book()
    {
        // The spy is made before the click, so a `bookingFinished` emitted inside the click
        // handler is still caught.
        QSignalSpy finished(form.get(), &WakeUpFormScreen::bookingFinished);
        QTest::mouseClick(form->wakeUpButton(), Qt::LeftButton);
        // When the signal already came during the click, no wait is needed; otherwise up to 5 s,
        // and a timeout counts as not booked.
        if (finished.isEmpty() && !finished.wait(5000))
            return false;
        // The first argument of the first emission says whether the booking went through.
        return finished.first().first().toBool();
    }
    QStringList snackBars() { return WakeUpDesk::snackBars(form.get()); }

    // Declared before `form`, so it is destroyed after it and the form's pointer never outlives
    // it.
    QTime picked;
    int listShown = 0;
    std::unique_ptr<WakeUpFormScreen> form;
};
} // namespace

class TestWakeUpFormScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookingStoresTheCallThenQueuesTheSetRecord()
    {
        FormDesk desk;
        QCOMPARE(desk.form->roomNumbers(), QStringList({"101", "102"}));
        // Tapping the chosen chip again keeps it chosen rather than toggling it off.
        QTest::mouseClick(desk.form->tomorrowChip(), Qt::LeftButton);
        QTest::mouseClick(desk.form->tomorrowChip(), Qt::LeftButton);
        QVERIFY(desk.form->tomorrowChip()->isChecked());
        QVERIFY(!desk.form->todayChip()->isChecked());
        // Tomorrow from 2026-03-07 gives the stored date string 2026-03-08.
        QCOMPARE(desk.controller()->selectedDate.value(), QString("2026-03-08"));
        // An empty day leaves Tomorrow chosen from the clicks above.
        desk.fill(QString(), "07:05", "101");
        QVERIFY(desk.book());

        const QList<WakeUpModel> calls = desk.calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().time, QString("07:05"));
        QCOMPARE(calls.first().date, QString("2026-03-08"));
        QCOMPARE(calls.first().destination, QString("101"));
        QCOMPARE(calls.first().ipAddress, desk.env.address());
        // The set record is "WKP", then the time without its colon, then the room: "07:05" and
        // "101" give WKP0705101.
        QCOMPARE(desk.records(), QStringList({"WKP0705101"}));
        // A successful booking empties both fields and runs the callback once.
        QCOMPARE(desk.form->timeField()->text(), QString());
        QCOMPARE(desk.form->roomField()->text(), QString());
        QCOMPARE(desk.listShown, 1);
        // The stored call also reaches the cloud store.
        QCOMPARE(runTask(desk.env.cloud->get(CloudQuery("wakeup"))).size(), 1);
    }

    // Every refusal stores nothing and sends nothing, and says why where the clerk looks.
    void refusals_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("dayError");
        QTest::addColumn<QString>("timeError");
        QTest::addColumn<QString>("roomError");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<QString>("timeAfter");
        // With no chip chosen, only the day message shows and the typed time stays.
        QTest::newRow("no day chosen") << "" << "07:05" << "101" << "Please choose Today or Tomorrow" << "" << "" << ""
                                       << "07:05";
        // An empty time field stays empty, so `timeAfter` is empty too.
        QTest::newRow("empty time") << "tomorrow" << "" << "101" << "" << "Time cannot be empty" << "" << "" << "";
        // "7:5" lacks the two-digit hours and minutes.
        QTest::newRow("malformed time") << "tomorrow" << "7:5" << "101" << "" << "Enter the time as HH:mm" << "" << ""
                                        << "7:5";
        // 24 is out of range for HH even though the shape matches.
        QTest::newRow("hour 24") << "tomorrow" << "24:00" << "101" << "" << "Enter the time as HH:mm" << "" << ""
                                 << "24:00";
        QTest::newRow("empty room") << "tomorrow" << "07:05" << "" << "" << "" << "Room Number cannot be empty" << ""
                                    << "07:05";
        // An unknown room is reported in a snack bar, not under the field, and the time is kept.
        QTest::newRow("unknown room keeps the fields") << "tomorrow" << "07:05" << "999" << "" << "" << ""
                                                       << "Error|The room does not exist" << "07:05";
        // A typed time is the one checked, not the time the form was opened at.
        QTest::newRow("past time today empties the fields")
            << "today" << "09:59" << "101" << "" << "" << "" << "Failed|Selected time is in the past  " << "";
    }
    void refusals()
    {
        QFETCH(QString, day);
        QFETCH(QString, time);
        QFETCH(QString, room);
        QFETCH(QString, dayError);
        QFETCH(QString, timeError);
        QFETCH(QString, roomError);
        QFETCH(QString, snackBar);
        QFETCH(QString, timeAfter);
        FormDesk desk;
        desk.fill(day, time, room);
        QVERIFY(!desk.book());
        // The day message counts only while visible, since a hidden label may still hold text.
        QCOMPARE(desk.form->dayError()->isVisible() ? desk.form->dayError()->text() : QString(), dayError);
        QCOMPARE(desk.form->timeField()->errorText(), timeError);
        QCOMPARE(desk.form->roomField()->errorText(), roomError);
        const QStringList bars = desk.snackBars();
        // No expected bar means none may be shown. Otherwise exactly one must be shown, starting
        // with the "title|message" prefix, and the bars are printed on failure.
        if (snackBar.isEmpty())
            QCOMPARE(bars, QStringList());
        else
            QVERIFY2(bars.size() == 1 && bars.first().startsWith(snackBar), qPrintable(bars.join(", ")));
        // Which refusals keep the typed time and which empty it.
        QCOMPARE(desk.form->timeField()->text(), timeAfter);
        QVERIFY(desk.calls().isEmpty());
        QVERIFY(desk.records().isEmpty());
        // A refused booking never runs the form's callback.
        QCOMPARE(desk.listShown, 0);
    }

    void choosingADayClearsItsMessage()
    {
        FormDesk desk;
        desk.fill(QString(), "07:05", "101");
        QVERIFY(!desk.book());
        // The day message shows because no chip was chosen.
        QVERIFY(desk.form->dayError()->isVisible());
        QTest::mouseClick(desk.form->todayChip(), Qt::LeftButton);
        // Choosing a day hides it at once, without another booking.
        QVERIFY(!desk.form->dayError()->isVisible());
        // Today is the desk's date, 2026-03-07.
        QCOMPARE(desk.controller()->selectedDate.value(), QString("2026-03-07"));
    }

    // 10:00 picked at 10:00:30 draws the 5-minute message but is the current minute: booked.
    void currentMinuteWarnsAtPickAndStillBooks()
    {
        FormDesk desk;
        QTest::mouseClick(desk.form->todayChip(), Qt::LeftButton);
        // The scripted time picker answers 10:00 on its next request.
        desk.pickers.time->answers = {QTime(10, 0)};
        // A click on the Time line edit opens the picker, rather than waiting for typing.
        QTest::mouseClick(desk.form->timeField()->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(desk.form->timeField()->text(), QString("10:00"));
        // The picker is opened at `picked`, the full opening time 10:00:30.
        QCOMPARE(desk.pickers.time->asked.value(0), morning.time());
        // 10:00 is 30 s before now, yet the pick warns only that it is too soon, not that it is
        // past.
        QCOMPARE(desk.snackBars(), QStringList({"Failed|Please select a time at least 5 minutes in the future"}));
        desk.type(desk.form->roomField(), "102");
        // The booking's past check accepts the current minute.
        QVERIFY(desk.book());
        QCOMPARE(desk.records(), QStringList({"WKP1000102"}));
    }

    void pickTimeMessages_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QTime>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // 09:00 is before 10:00:30: a past pick.
        QTest::newRow("past") << "today" << QTime(9, 0) << "Failed|You cannot select a past time" << "09:00";
        // 10:06 is 330 s after 10:00:30, at least 300 s ahead, so no message.
        QTest::newRow("far enough") << "today" << QTime(10, 6) << "" << "10:06";
        QTest::newRow("tomorrow midnight")
            << "tomorrow" << QTime(0, 0) << "Failed|You can't select 24:00 Please select a valid time such as before 23:59" << "00:00";
        // A cancelled picker still shows the form's picked time (the time it was opened at).
        QTest::newRow("cancelled") << "tomorrow" << QTime() << "" << "10:00";
    }
    void pickTimeMessages()
    {
        QFETCH(QString, day);
        QFETCH(QTime, answer);
        QFETCH(QString, message);
        QFETCH(QString, field);
        FormDesk desk;
        // Empty time and room empty the fields, so only the pick can fill Time.
        desk.fill(day, QString(), QString());
        if (answer.isValid())
            desk.pickers.time->answers = {answer};
        // Awaits the pick directly, without a click on the field.
        runTask(desk.form->pickTime());
        QCOMPARE(desk.form->timeField()->text(), field);
        QCOMPARE(desk.snackBars(), message.isEmpty() ? QStringList() : QStringList({message}));
    }

    void tomorrowAtMidnightIsBookedForTheNextDay()
    {
        // At 23:58 on 31 December, tomorrow is in the next year.
        FormDesk desk(QDateTime(QDate(2026, 12, 31), QTime(23, 58)));
        desk.fill("tomorrow", QString(), "101");
        desk.pickers.time->answers = {QTime(0, 0)};
        // Picking 00:00 for tomorrow shows the midnight message but leaves the time in the field.
        runTask(desk.form->pickTime());
        // The message does not block the booking: 00:00 on 2027-01-01 is stored, giving record
        // WKP0000101.
        QVERIFY(desk.book());
        QCOMPARE(desk.calls().value(0).date, QString("2027-01-01"));
        QCOMPARE(desk.records(), QStringList({"WKP0000101"}));
    }

    // The form may stay open across midnight: the call is dated and checked on the day the
    // chosen chip names when "Wake Up" is pressed, not when the chip was tapped.
    void theChipNamesTheDayOfTheBooking_data()
    {
        QTest::addColumn<QDateTime>("chosenAt");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QDateTime>("bookedAt");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("storedDate"); // "" = refused as past
        const QDate march7(2026, 3, 7);
        const QDate march8(2026, 3, 8);
        QTest::newRow("today chosen the evening before") << QDateTime(march7, QTime(18, 0)) << "today"
                                                        << QDateTime(march8, QTime(8, 0)) << "10:30" << "2026-03-08";
        QTest::newRow("today chosen the evening before, time gone") << QDateTime(march7, QTime(18, 0)) << "today"
                                                                   << QDateTime(march8, QTime(11, 0)) << "10:30" << "";
        QTest::newRow("tomorrow chosen the day before") << QDateTime(march7, QTime(12, 0)) << "tomorrow"
                                                       << QDateTime(march8, QTime(10, 0)) << "08:00" << "2026-03-09";
        QTest::newRow("today chosen before midnight") << QDateTime(march7, QTime(23, 58)) << "today"
                                                     << QDateTime(march8, QTime(0, 1)) << "23:59" << "2026-03-08";
        QTest::newRow("today chosen before midnight, time gone") << QDateTime(march7, QTime(23, 58)) << "today"
                                                                << QDateTime(march8, QTime(0, 1)) << "00:00" << "";
    }
    void theChipNamesTheDayOfTheBooking()
    {
        QFETCH(QDateTime, chosenAt);
        QFETCH(QString, day);
        QFETCH(QDateTime, bookedAt);
        QFETCH(QString, time);
        QFETCH(QString, storedDate);
        FormDesk desk(chosenAt);
        desk.fill(day, QString(), QString());
        // Moves the virtual clock by the gap between the two moments, for example 18:00 on the 7th
        // to 08:00 on the 8th is 50,400,000 ms.
        desk.clock.advance(std::chrono::milliseconds(chosenAt.msecsTo(bookedAt)));
        // An empty day keeps the chip chosen before the jump.
        desk.fill(QString(), time, "102");
        const bool booked = desk.book();
        if (storedDate.isEmpty()) {
            QVERIFY(!booked);
            const QStringList bars = desk.snackBars();
            // Exactly one bar, matched by prefix because the message ends in spaces.
            QVERIFY2(bars.size() == 1 && bars.first().startsWith("Failed|Selected time is in the past  "), qPrintable(bars.join(", ")));
            QVERIFY(desk.calls().isEmpty());
            QVERIFY(desk.records().isEmpty());
            return;
        }
        QVERIFY(booked);
        const QList<WakeUpModel> calls = desk.calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().date, storedDate);
        QCOMPARE(calls.first().time, time);
        // Copies `time` before `remove`, which edits in place: "10:30" becomes WKP1030102.
        QCOMPARE(desk.records(), QStringList({"WKP" + QString(time).remove(':') + "102"}));
        // Listed, so the clerk can cancel it.
        QTRY_COMPARE(desk.controller()->wakeUpCalls.size(), 1);
        // Same id as the stored call, so the listed row is the one a cancel would remove.
        QCOMPARE(desk.controller()->wakeUpCalls.at(0).id, calls.first().id);
    }

    // The call server must never ring a call the desk could not store, and the cloud must not
    // hold it either.
    void aCallThatIsNotStoredIsNotSent_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void aCallThatIsNotStoredIsNotSent()
    {
        QFETCH(bool, online);
        FormDesk desk;
        // Runs with the desk both online and offline, so the cloud check below holds either way.
        findController<ConnectivityController>()->isOnline = online;
        // The trigger aborts every insert into `wakeup`, so storing the call fails.
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_wakeup BEFORE INSERT ON wakeup BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        desk.fill("tomorrow", "07:05", "101");
        QVERIFY(!desk.book());
        QCOMPARE(desk.snackBars(), QStringList({"Failed|The wake-up call could not be stored"}));
        // Nothing is queued for the call server when the store fails.
        QVERIFY(desk.records().isEmpty());
        // The typed time is kept so the clerk can retry.
        QCOMPARE(desk.form->timeField()->text(), QString("07:05"));
        QCOMPARE(desk.listShown, 0);
        QVERIFY(runTask(desk.env.cloud->get(CloudQuery("wakeup"))).isEmpty());
    }

    void roomSuggestionsMatchAnywhereInTheNumber()
    {
        FormDesk desk;
        QCompleter *completer = desk.form->roomField()->lineEdit()->completer();
        QVERIFY(completer);
        // "02" sits in the middle of "102", so matching is not limited to the start.
        completer->setCompletionPrefix(QStringLiteral("02"));
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QString("102"));
        // "1" is in both "101" and "102".
        completer->setCompletionPrefix(QStringLiteral("1"));
        QCOMPARE(completer->completionCount(), 2);
    }

    // The column grows to 400 and stays centred; the buttons stand side by side, 10 apart,
    // where the column has room for both, else one under the other, 20 apart.
    void theColumnAndButtonsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<bool>("sideBySide");
        // In the rows the column width is the smaller of 400 and the window width less 60, for
        // example 450 − 60 = 390.
        QTest::newRow("wide window") << 1150 << 400 << true;
        // The buttons still sit side by side in a column 390 wide, but stack in one 389 wide.
        QTest::newRow("just room for both") << 450 << 390 << true;
        QTest::newRow("too narrow for both") << 449 << 389 << false;
        QTest::newRow("narrowest window") << 400 << 340 << false;
    }
    void theColumnAndButtonsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columnWidth);
        QFETCH(bool, sideBySide);
        FormDesk desk;
        // Only the width matters; 800 gives enough height for both layouts.
        desk.form->resize(width, 800);
        QWidget *column = desk.form->wakeUpButton()->parentWidget();
        QTRY_COMPARE(column->width(), columnWidth);
        const QRect columnRect(column->mapTo(desk.form.get(), QPoint()), column->size());
        // A one-pixel tolerance covers an odd leftover when the column is centred.
        QVERIFY2(qAbs(columnRect.center().x() - desk.form->rect().center().x()) <= 1, qPrintable(QString::number(columnRect.x())));
        const QRect wakeUp = desk.form->wakeUpButton()->geometry();
        const QRect cancel = desk.form->cancelButton()->geometry();
        if (sideBySide) {
            QCOMPARE(cancel.top(), wakeUp.top());
            // `right()` is inclusive, so left − right − 1 is the empty gap in pixels.
            QCOMPARE(cancel.left() - wakeUp.right() - 1, 10);
            // The midpoint of the pair lies at the column's middle, to within a pixel.
            QVERIFY(qAbs((wakeUp.left() + cancel.right()) / 2 - column->width() / 2) <= 1);
        } else {
            // When stacked, the gap between the buttons is 20 px and their left edges align.
            QCOMPARE(cancel.top() - wakeUp.bottom() - 1, 20);
            QCOMPARE(cancel.left(), wakeUp.left());
        }
        // In both layouts Cancel ends within the column's width.
        QVERIFY(cancel.right() < column->width());
    }

    void cancelEmptiesTheFieldsAndShowsTheStatusPage()
    {
        FormDesk desk;
        // Starts the home page away from 0, so the check below shows that Cancel moved it.
        setHomePageIndex(1);
        desk.fill("today", "11:00", "101");
        QTest::mouseClick(desk.form->cancelButton(), Qt::LeftButton);
        QCOMPARE(desk.form->timeField()->text(), QString());
        QCOMPARE(desk.form->roomField()->text(), QString());
        // Cancel returns the home page to index 0, the status page.
        QCOMPARE(homePageIndex(), 0);
        // Nothing is queued for the call server.
        QVERIFY(desk.records().isEmpty());
    }
};

QTEST_MAIN(TestWakeUpFormScreen)
#include "tst_wake_up_form_screen.moc"
