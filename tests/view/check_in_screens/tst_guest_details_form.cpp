/*
 * Drives a GuestDetailsForm built over eight TextFieldModels and a GuestFormState. It checks which
 * labels carry the mandatory mark, the messages validate() leaves on each field, how typed text is
 * filtered into the models, how phone text is read and stored, and how the time picker fills the
 * time fields. Each test declares its models and state first and the form last through makeForm,
 * so the form, which holds pointers to them, is destroyed before them. Pickers are answered by a
 * ScriptedPickers object that hands out queued answers and records the time each picker was opened
 * with.
 */
#include "view/check_in_screens/guest_details_form.h"

#include "controllers/text_field_model.h"
#include "support/type_text.h"
#include "support/virtual_clock.h"
#include "view/check_in_screens/scripted_pickers.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"

#include <QtTest>

using Field = GuestFormRules::Field;

class TestGuestDetailsForm : public QObject {
    Q_OBJECT

    struct Models {
        // One model per text field; the phone has no model here and is read back through
        // form->phone() instead.
        TextFieldModel first, last, email, checkInDate, checkOutDate, checkInTime, checkOutTime, guests;
        GuestFormFields fields()
        {
            // These are pointers into this struct, so a Models object must outlive any form built
            // from it.
            return {&first, &last, &email, &checkInDate, &checkOutDate, &checkInTime, &checkOutTime, &guests};
        }
    };

    std::unique_ptr<GuestDetailsForm> makeForm(Models &models, GuestFormState &state)
    {
        // GuestFormOptions{} keeps every option at its default; the form takes its mandatory marks
        // and its banner from the state it is given when it is built.
        auto form = std::make_unique<GuestDetailsForm>(models.fields(), GuestFormOptions{}, &state);
        form->resize(1000, 700);
        form->show();
        return form;
    }

private Q_SLOTS:
    void onlyListedFieldsCarryTheMark()
    {
        Models models;
        GuestFormState state;
        // Only these two labels are listed, so the other seven fields must show no mark, and an
        // empty optional e-mail must not block validate().
        state.mandatory = {"First Name", "Last Name"};
        auto form = makeForm(models, state);
        QVERIFY(form->label(Field::FirstName)->isMandatory());
        QVERIFY(form->label(Field::LastName)->isMandatory());
        for (Field f : {Field::Phone, Field::Email, Field::CheckInDate, Field::CheckOutDate, Field::CheckInTime,
                        Field::CheckOutTime, Field::NumberOfGuests})
            QVERIFY(!form->label(f)->isMandatory());
        // An empty e-mail passes, a malformed one does not.
        models.first.setText("Anna");
        models.last.setText("Berg");
        // Both mandatory names are filled and every other field is empty, so validate() passes.
        QVERIFY(form->validate());
        // There is no @ sign, so the pattern check fails even though the e-mail is optional.
        models.email.setText("anna.example");
        QVERIFY(!form->validate());
        QCOMPARE(form->field(Field::Email)->errorText(), QString("Invalid Email"));
    }

    void everyMandatoryFieldRefusesEmptyText()
    {
        Models models;
        GuestFormState state;
        // Every field is mandatory and all models are empty, so each field gets its own empty
        // message. The wording is compared verbatim and differs between fields: "can not" for the
        // names and phone, "cannot" elsewhere, and both date fields share "Date cannot be empty".
        state.mandatory = GuestFormRules::allMandatoryLabels();
        auto form = makeForm(models, state);
        QVERIFY(!form->validate());
        QCOMPARE(form->field(Field::FirstName)->errorText(), QString("First Name can not be empty"));
        QCOMPARE(form->field(Field::LastName)->errorText(), QString("Last Name can not be empty"));
        // The phone has its own widget, reached through phoneField() rather than field().
        QCOMPARE(form->phoneField()->errorText(), QString("Phone Number can not be empty"));
        QCOMPARE(form->field(Field::Email)->errorText(), QString("Email cannot be empty"));
        QCOMPARE(form->field(Field::CheckInDate)->errorText(), QString("Date cannot be empty"));
        QCOMPARE(form->field(Field::CheckOutDate)->errorText(), QString("Date cannot be empty"));
        QCOMPARE(form->field(Field::CheckInTime)->errorText(), QString("Check-in Time cannot be empty"));
        QCOMPARE(form->field(Field::CheckOutTime)->errorText(), QString("Check-Out Time cannot be empty"));
        QCOMPARE(form->field(Field::NumberOfGuests)->errorText(), QString("Number of guests cannot be empty"));
    }

    // A mandatory e-mail is checked against the pattern too.
    void mandatoryEmailMustBeWellFormed()
    {
        Models models;
        GuestFormState state;
        state.mandatory = {"Email"};
        auto form = makeForm(models, state);
        // The text is not empty, so the empty check passes and the pattern check reports the
        // error.
        models.email.setText("no at sign");
        QVERIFY(!form->validate());
        QCOMPARE(form->field(Field::Email)->errorText(), QString("Invalid Email"));
        models.email.setText("anna@example.com");
        QVERIFY(form->validate());
    }

    void typedTextIsFiltered()
    {
        Models models;
        GuestFormState state;
        auto form = makeForm(models, state);
        // A name keeps letters of any script, blanks, apostrophes and hyphens; digits and signs go.
        typeText(form->field(Field::FirstName)->lineEdit(), QString::fromUtf8("Jö 9rg-O'!"));
        // Trace: J, ö and the blank are kept; 9 is dropped; r, g, -, O and ' are kept; ! is
        // dropped.
        QCOMPARE(models.first.text(), QString::fromUtf8("Jö rg-O'"));
        // A name made only of letters beyond ASCII comes through unchanged.
        typeText(form->field(Field::LastName)->lineEdit(), QString::fromUtf8("Dvořák"));
        QCOMPARE(models.last.text(), QString::fromUtf8("Dvořák"));
        QTest::keyClicks(form->field(Field::NumberOfGuests)->lineEdit(), "2x");
        // The guest count keeps the digit and drops the letter.
        QCOMPARE(models.guests.text(), QString("2"));
        QTest::keyClicks(form->field(Field::CheckInTime)->lineEdit(), "7:15");
        // A typed time is stored as typed, without the leading zero that the picker writes
        // (compare "07:05" below).
        QCOMPARE(models.checkInTime.text(), QString("7:15"));
    }

    // A number typed with its own "+" or "00" is checked against the country it names, and the
    // stay stores that country and the national significant number.
    void phoneTypedInternationallyIsValidForItsOwnCountry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("national");
        // The + and 00 prefixes both name calling code 44, so GB is chosen, and the stored
        // national number is the digits after the prefix without blanks.
        QTest::newRow("+44") << "+44 20 7946 0958" << true << "GB" << "2079460958";
        QTest::newRow("0044") << "0044 20 7946 0958" << true << "GB" << "2079460958";
        // With no prefix the number is read as US, and the brackets, blank and hyphen are dropped
        // from the stored digits.
        QTest::newRow("formatted national") << "(201) 555-0123" << true << "US" << "2015550123";
        // The number is too short to be valid, yet storedPhone still gives US and the digits as
        // typed.
        QTest::newRow("not a number") << "555" << false << "US" << "555";
    }
    void phoneTypedInternationallyIsValidForItsOwnCountry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(QString, iso);
        QFETCH(QString, national);
        Models models;
        GuestFormState state;
        state.mandatory = {"Phone"};
        auto form = makeForm(models, state);
        QTest::keyClicks(form->phoneField()->numberEdit(), typed);
        QCOMPARE(form->phoneField()->validate(), valid);
        QCOMPARE(form->phoneField()->errorText(), valid ? QString() : QString("Invalid Phone Number"));
        // form->phone() keeps the raw typed text; storedPhone() is where it is split into a
        // country and a national number.
        QCOMPARE(form->phone().number, typed);
        const PhoneNumberValue stored = GuestDetailsForm::storedPhone(form->phone());
        QCOMPARE(stored.isoCode, iso);
        QCOMPARE(stored.number, national);
    }

    void pickedTimeFillsTheFieldInTwentyFourHours()
    {
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
        ScriptedPickers pickers;
        Models models;
        GuestFormState state;
        // timeOfDay is the time the picker opens at; the first picker call is checked to have been
        // asked with 09:05.
        state.timeOfDay = QTime(9, 5);
        auto form = makeForm(models, state);
        pickers.time->answers = {QTime(14, 0)};
        // selectTime is static and takes the parent form, the shared state and the model to fill.
        GuestDetailsForm::selectTime(form.get(), &state, &models.checkInTime);
        QCOMPARE(models.checkInTime.text(), QString("14:00"));
        QCOMPARE(pickers.time->asked.value(0), QTime(9, 5));
        pickers.time->answers = {QTime(7, 5)};
        GuestDetailsForm::selectTime(form.get(), &state, &models.checkOutTime);
        // The picked 7:05 is written with a two-digit hour and becomes state.timeOfDay, the next
        // picker's starting time.
        QCOMPARE(models.checkOutTime.text(), QString("07:05"));
        QCOMPARE(state.timeOfDay, QTime(7, 5));
    }

    // A cancelled picker leaves the field as it was: no time the clerk never chose.
    void cancelledTimePickerLeavesTheField()
    {
        ScriptedPickers pickers;
        Models models;
        GuestFormState state;
        state.timeOfDay = QTime(9, 0);
        auto form = makeForm(models, state);
        // No answers are queued, so the scripted picker backs out and the field stays empty.
        GuestDetailsForm::selectTime(form.get(), &state, &models.checkInTime);
        QCOMPARE(models.checkInTime.text(), QString());
        pickers.time->answers = {QTime(14, 0)};
        // This call consumes the one queued answer, so the next call, on checkOutTime, gets none
        // again.
        GuestDetailsForm::selectTime(form.get(), &state, &models.checkInTime);
        models.checkOutTime.setText("11:30");
        GuestDetailsForm::selectTime(form.get(), &state, &models.checkOutTime);
        QCOMPARE(models.checkOutTime.text(), QString("11:30"));
    }

    void tapOnATimeFieldOpensThePicker()
    {
        ScriptedPickers pickers;
        Models models;
        GuestFormState state;
        auto form = makeForm(models, state);
        pickers.time->answers = {QTime(18, 45)};
        // A click in the time field's line edit opens the picker; the field is filled only once
        // events are processed, so QTRY_COMPARE polls.
        QTest::mouseClick(form->field(Field::CheckOutTime)->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(models.checkOutTime.text(), QString("18:45"));
    }

    void bannerFollowsTheFlag()
    {
        Models models;
        GuestFormState state;
        // The banner is taken from state.offline when the form is built and changed later through
        // setOffline().
        state.offline = true;
        auto form = makeForm(models, state);
        QVERIFY(form->showsBanner());
        form->setOffline(false);
        QVERIFY(!form->showsBanner());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestGuestDetailsForm)
#include "tst_guest_details_form.moc"
