/*
 * Exercises EditCheckOutController: loading a stored stay into its text fields, clearing them, and
 * picking a check-in date through a replaced date picker under a fixed clock. The stay helper
 * builds one GuestInfoModel with every field set, so each value that setValue copies can be
 * checked. setGuest comes before setValue, which reads that guest. Date tests set up a
 * VirtualClock and FakeDatePicker before building the controller, drive selectDate to completion
 * with QCoro::waitFor, then inspect the range the picker was offered and what its answers did.
 */
#include "controllers/check_controllers/edit_check_out_controller.h"

#include "support/fake_date_picker.h"
#include "support/virtual_clock.h"
#include "utils/picked_date.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Every field differs from the controller's defaults (country code "+44" against "+1"), so a value
// that setValue failed to copy would show.
GuestInfoModel stay(const QString &name)
{
    GuestInfoModel guest;
    guest.guestName = name;
    guest.checkInDate = "2026-03-05";
    guest.checkOutDate = "2026-03-09";
    guest.phoneNumber = "5550100";
    guest.countryCode = "+44";
    guest.email = "anna@example.org";
    guest.numberOfGuests = "2";
    // time is the check-out time: the tests expect it in checkOutTimeController, while checkInTime
    // goes to checkInTimeController.
    guest.time = "11:00";
    guest.checkInTime = "15:30";
    return guest;
}
} // namespace

class TestEditCheckOutController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new controller holds an empty guest with isActive 0 and the "+1" code, and has no phone
    // number until setValue supplies one.
    void startsWithAnEmptyUsGuest()
    {
        EditCheckOutController controller;
        QCOMPARE(controller.guest().guestName, QString());
        QCOMPARE(controller.guest().isActive, qint64(0));
        QCOMPARE(controller.guest().countryCode, QString("+1"));
        QVERIFY(!controller.phoneNumber.has_value());
    }

    void setValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Every word stays: saved unchanged, the stay keeps its whole name.
        QTest::newRow("three words") << "Anna Maria Smith" << "Anna" << "Maria Smith";
        QTest::newRow("two words") << "Anna Smith" << "Anna" << "Smith";
        // A single word becomes the first name and leaves the last-name field empty.
        QTest::newRow("one word") << "Anna" << "Anna" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    // setValue splits the stored name into the two name fields, copies the other fields, and emits
    // updated exactly once for the whole load.
    void setValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, last);
        EditCheckOutController controller;
        QSignalSpy updated(&controller, &ObservableController::updated);
        controller.setGuest(stay(name));
        controller.setValue();
        QCOMPARE(controller.firstNameController.text(), first);
        QCOMPARE(controller.lastNameController.text(), last);
        QCOMPARE(controller.checkInDateController.text(), QString("2026-03-05"));
        QCOMPARE(controller.checkOutDateController.text(), QString("2026-03-09"));
        QCOMPARE(controller.checkInTimeController.text(), QString("15:30"));
        QCOMPARE(controller.checkOutTimeController.text(), QString("11:00"));
        QCOMPARE(controller.phoneController.text(), QString("5550100"));
        // The phoneNumber optional is filled together with the phone text field.
        QCOMPARE(controller.phoneNumber.value_or(""), QString("5550100"));
        QCOMPARE(controller.countryCode, QString("+44"));
        QCOMPARE(controller.emailController.text(), QString("anna@example.org"));
        QCOMPARE(controller.numberOfGuestsController.text(), QString("2"));
        QCOMPARE(updated.count(), 1);
    }

    // Absent optional times must overwrite earlier text, so the "old" set first has to be gone
    // afterwards.
    void absentTimesBecomeEmpty()
    {
        EditCheckOutController controller;
        controller.checkOutTimeController.setText("old");
        GuestInfoModel guest = stay("Anna");
        guest.time.reset();
        guest.checkInTime.reset();
        controller.setGuest(guest);
        controller.setValue();
        QCOMPARE(controller.checkInTimeController.text(), QString());
        QCOMPARE(controller.checkOutTimeController.text(), QString());
    }

    // clear empties the editable fields but leaves the check-out time, the country code and the
    // loaded guest as they were.
    void clearKeepsTheCheckOutTime()
    {
        EditCheckOutController controller;
        controller.setGuest(stay("Anna Smith"));
        controller.setValue();
        controller.clear();
        for (TextFieldModel *field : {&controller.firstNameController, &controller.lastNameController,
                                      &controller.checkInDateController, &controller.checkOutDateController,
                                      &controller.checkInTimeController, &controller.phoneController,
                                      &controller.emailController, &controller.numberOfGuestsController})
            QCOMPARE(field->text(), QString());
        QCOMPARE(controller.checkOutTimeController.text(), QString("11:00"));
        QCOMPARE(controller.countryCode, QString("+44"));
        QCOMPARE(controller.guest().guestName, QString("Anna Smith"));
    }

    // With the clock at 7 March, the picker opens on today with first and last date both today, so
    // only that day can be chosen.
    void selectDateOffersOnlyToday()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        auto picker = FakeDatePicker::install();
        EditCheckOutController controller;
        QCoro::waitFor(controller.selectDate(nullptr));
        QCOMPARE(picker->initial, QDate(2026, 3, 7));
        QCOMPARE(picker->first, QDate(2026, 3, 7));
        QCOMPARE(picker->last, QDate(2026, 3, 7));
    }

    // Picking the same day a second time must still be applied, and the stored date is that day at
    // midnight.
    void pickingTodayTwiceKeepsToday()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        auto picker = FakeDatePicker::install();
        picker->answers = {QDate(2026, 3, 7), QDate(2026, 3, 7)};
        EditCheckOutController controller;
        QCoro::waitFor(controller.selectDate(nullptr));
        // Clearing the text makes the second pick visible: the field only reads "2026-03-07" again
        // if the repeated answer was written.
        controller.checkInDateController.clear();
        QCoro::waitFor(controller.selectDate(nullptr));
        QCOMPARE(controller.selectedCheckInDate.value(), QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
        QCOMPARE(controller.checkInDateController.text(), QString("2026-03-07"));
    }

    // A cancelled picker (nullopt) keeps the existing text and sets selectedCheckInDate to
    // PickedDate's nothing-picked marker instead of keeping a date.
    void cancellingLeavesTheFieldAndMarksNothingPicked()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        auto picker = FakeDatePicker::install();
        picker->answers = {std::nullopt};
        EditCheckOutController controller;
        controller.checkInDateController.setText("2026-03-05");
        QCoro::waitFor(controller.selectDate(nullptr));
        QVERIFY(PickedDate::isNothingPicked(controller.selectedCheckInDate.value()));
        QCOMPARE(controller.checkInDateController.text(), QString("2026-03-05"));
    }
};

QTEST_GUILESS_MAIN(TestEditCheckOutController)
#include "tst_edit_check_out_controller.moc"
