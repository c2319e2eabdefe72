/*
 * Exercises PdfController: the default phone numbers, what clear empties and keeps, the date
 * ranges offered to the check-in and check-out pickers, and loading guest rooms from the database.
 * Tests fix today at 7 March 2026 with VirtualClock. FakeDatePicker records the range each picker
 * was opened with and answers with queued dates. Picker coroutines run to completion through
 * QCoro::waitFor, database work through runTask on a DatabaseFixture.
 */
#include "controllers/pdf_controllers/pdf_controller.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include "support/fake_date_picker.h"
#include "support/virtual_clock.h"
#include "utils/picked_date.h"

#include <QtTest>

class TestPdfController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // hotelPhoneNumber starts as the empty US number, and so does the guest number after onInit.
    void phoneNumbersStartEmptyInTheUnitedStates()
    {
        PdfController controller;
        QCOMPARE(controller.hotelPhoneNumber.value(), PhoneNumber::emptyUs());
        auto before = controller.guestPhoneNumber;
        before->set(PhoneNumber::emptyOf("DE"));
        controller.onInit();
        // onInit puts a new guest phone holder in place rather than resetting the old one, so the
        // pointer changes and the "DE" set beforehand does not carry over.
        QVERIFY(controller.guestPhoneNumber != before);
        QCOMPARE(controller.guestPhoneNumber->value().isoCode, QString("US"));
        QCOMPARE(controller.guestPhoneNumber->value().number, QString());
    }

    // clear empties every listed field but keeps both tax fields and the hotel phone, and resets
    // selectedDate to the current time.
    void clearKeepsTheTaxFields()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        PdfController controller;
        QList<TextFieldModel *> emptied{&controller.hotelNameController, &controller.hotelLocationController,
                                        &controller.hotelEmailController, &controller.guestEmailController,
                                        &controller.guestNameController, &controller.guestPhoneNumberController,
                                        &controller.vatController, &controller.totalController,
                                        &controller.checkInDateController, &controller.checkOutDateController,
                                        &controller.noOfRoomsController, &controller.noOfGuestController,
                                        &controller.noOfDinners, &controller.noOfBreakfasts};
        for (TextFieldModel *field : emptied)
            field->setText("x");
        controller.salesTaxController.setText("7");
        controller.occupancyTaxController.setText("3");
        controller.hotelPhoneNumber.set(PhoneNumber::emptyOf("DE"));
        controller.selectedDate.set(PickedDate::nothingPicked());
        // The clock moves a minute first, so the check shows selectedDate takes the clock's time
        // at clear, not an earlier one.
        clock.advance(Millis(60000));
        controller.clear();
        for (TextFieldModel *field : emptied)
            QCOMPARE(field->text(), QString());
        QCOMPARE(controller.salesTaxController.text(), QString("7"));
        QCOMPARE(controller.occupancyTaxController.text(), QString("3"));
        QCOMPARE(controller.hotelPhoneNumber.value().isoCode, QString("DE"));
        QCOMPARE(controller.selectedDate.value(), clock.now());
    }

    // The check-in picker offers only today; the check-out picker opens on today and allows dates
    // up to 1 January 2101.
    void pickerRanges()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        auto picker = FakeDatePicker::install();
        PdfController controller;
        QCoro::waitFor(controller.selectDate(nullptr));
        QCOMPARE(picker->first, QDate(2026, 3, 7));
        QCOMPARE(picker->last, QDate(2026, 3, 7));
        QCoro::waitFor(controller.selectCheckOutDate(nullptr));
        QCOMPARE(picker->initial, QDate(2026, 3, 7));
        QCOMPARE(picker->first, QDate(2026, 3, 7));
        QCOMPARE(picker->last, QDate(2101, 1, 1));
    }

    // Today in the check-in picker, then today in the check-out picker: both fields are filled.
    void sameDayInBothPickersFillsBoth()
    {
        // Both pickers answer with the same day, and each answer must reach its own field.
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        auto picker = FakeDatePicker::install();
        picker->answers = {QDate(2026, 3, 7), QDate(2026, 3, 7)};
        PdfController controller;
        QCoro::waitFor(controller.selectDate(nullptr));
        QCoro::waitFor(controller.selectCheckOutDate(nullptr));
        QCOMPARE(controller.checkInDateController.text(), QString("2026-03-07"));
        QCOMPARE(controller.checkOutDateController.text(), QString("2026-03-07"));
        // A real date is stored, not the nothing-picked marker.
        QVERIFY(!PickedDate::isNothingPicked(controller.selectedDate.value()));
    }

    // Cancelling the check-out picker keeps the existing text and sets selectedDate to the
    // nothing-picked marker.
    void cancellingLeavesTheField()
    {
        auto picker = FakeDatePicker::install();
        picker->answers = {std::nullopt};
        PdfController controller;
        controller.checkOutDateController.setText("2026-03-15");
        QCoro::waitFor(controller.selectCheckOutDate(nullptr));
        QCOMPARE(controller.checkOutDateController.text(), QString("2026-03-15"));
        QVERIFY(PickedDate::isNothingPicked(controller.selectedDate.value()));
    }

    // Only rooms whose address equals the stored "ipAddress" preference are loaded: of two rooms,
    // the one on "h1" is kept.
    void guestRoomsAreThoseOfTheCallServer()
    {
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "h1");
        RoomModel a;
        a.id = "1";
        a.roomNumber = "101";
        a.guestName = "Anna Lee";
        a.ipAddress = "h1";
        // b copies a and differs only in id and address, so only the address filter can leave it
        // out.
        RoomModel b = a;
        b.id = "2";
        b.ipAddress = "h2";
        runTask(f.db.insertRoomsBatch({a, b}));
        PdfController controller;
        runTask(controller.getAllGuestNames());
        QCOMPARE(controller.guestRooms.size(), 1);
        QCOMPARE(controller.guestRooms.at(0).guestName, QString("Anna Lee"));
    }
};

QTEST_GUILESS_MAIN(TestPdfController)
#include "tst_pdf_controller.moc"
