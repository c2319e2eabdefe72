// Check-in of a vacant room from the room grid: the form's refusals, then the stored stay in
// both stores and the records the call server receives over TCP.
#include "view/check_in_screens/check_in_vacant_screen.h"

#include "controllers/check_controllers/check_in_controller.h"
#include "view/check_in_screens/check_in_screen.h"
#include "view/check_in_screens/room_tabs_page.h"
#include "view/front_desk_fixture.h"
#include "view/room_data_screens/room_grid_view.h"
#include "widgets/custom_button.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/snack_bar.h"

#include <QtTest>

using Field = GuestFormRules::Field;

namespace {
// Builds the name part of a NAM record: the name is padded with blanks or cut to exactly 21
// characters, then the room follows. For example, a 9-character name gets 12 blanks before "101".
QString nameField(const QString &name, const QString &room)
{
    return name.leftJustified(21, QLatin1Char(' '), true) + room;
}

int rowOf(RoomStatusScreen *screen, const QString &room)
{
    return FrontDeskFixture::rowOf(screen, room);
}

// Opens the check-in page of a free room from its edit icon and waits for the mandatory list.
CheckInVacantScreen *openCheckIn(FrontDeskFixture &desk, RoomStatusScreen *grid, const QString &room)
{
    return desk.openCheckIn(grid, room);
}

void typeInto(CustomTextFormField *field, const QString &text)
{
    // The field is cleared first, so the keys replace text kept from an earlier visit instead of
    // adding to it.
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}
} // namespace

class TestCheckInVacantScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullCheckInOfAVacantRoom()
    {
        FrontDeskFixture desk;
        // One vacant room to check in, next to an occupied one.
        desk.addRoom(QStringLiteral("101"));
        desk.addRoom(QStringLiteral("102"), QStringLiteral("Cleo Berg"), QStringLiteral("2026-03-01"), QStringLiteral("2026-03-09"));
        // With the link up, the records go to the call server at once instead of waiting in the
        // outgoing table, as they do in the offline test.
        QVERIFY(desk.connectLink());
        RoomStatusScreen *grid = desk.openStatusScreen();
        QVERIFY(grid);
        CheckInVacantScreen *screen = openCheckIn(desk, grid, QStringLiteral("101"));
        QVERIFY(screen);
        GuestDetailsForm *form = screen->form();
        // With no mandatory list stored, every label counts as mandatory.
        QCOMPARE(screen->formState().mandatory, GuestFormRules::allMandatoryLabels());
        // The form's default check-in date is the real current date, so the expectation is built
        // from it too.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(form->field(Field::CheckInDate)->text(), today);

        // Refusals first: nothing stored, nothing sent.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->field(Field::FirstName)->errorText(), QString("First Name can not be empty"));
        QCOMPARE(form->phoneField()->errorText(), QString("Phone Number can not be empty"));
        QCOMPARE(form->field(Field::NumberOfGuests)->errorText(), QString("Number of guests cannot be empty"));
        typeInto(form->field(Field::FirstName), QStringLiteral("Anna"));
        typeInto(form->field(Field::LastName), QStringLiteral("Berg"));
        QTest::keyClicks(form->phoneField()->numberEdit(), QStringLiteral("2015550123"));
        // The email is left invalid on purpose, so it is the one refusal remaining once the
        // mandatory fields are filled.
        typeInto(form->field(Field::Email), QStringLiteral("anna at example"));
        // The picker is scripted before the tap. QTRY waits because the picker answers through a
        // coroutine.
        desk.pickers.date->answers = {QDate::currentDate().addDays(2)};
        QTest::mouseClick(form->field(Field::CheckOutDate)->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(form->field(Field::CheckOutDate)->text(), QDate::currentDate().addDays(2).toString("yyyy-MM-dd"));
        desk.pickers.time->answers = {QTime(14, 0)};
        QTest::mouseClick(form->field(Field::CheckInTime)->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(form->field(Field::CheckInTime)->text(), QString("14:00"));
        // A cancelled picker fills in no time the clerk never chose.
        QTest::mouseClick(form->field(Field::CheckOutTime)->lineEdit(), Qt::LeftButton);
        // No answer is queued for this tap, so the picker returns cancelled. Waiting for a second
        // call proves the tap reached the picker before the field is checked.
        QTRY_COMPARE(desk.pickers.time->asked.size(), 2);
        // settle gives any late write time to land before the field is checked for emptiness.
        desk.settle(50);
        QCOMPARE(form->field(Field::CheckOutTime)->text(), QString());
        desk.pickers.time->answers = {QTime(11, 0)};
        QTest::mouseClick(form->field(Field::CheckOutTime)->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(form->field(Field::CheckOutTime)->text(), QString("11:00"));
        typeInto(form->field(Field::NumberOfGuests), QStringLiteral("2"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->field(Field::Email)->errorText(), QString("Invalid Email"));
        desk.settle();
        // After the refusal, the room is still "vacant" locally and the call server has received
        // nothing.
        QCOMPARE(desk.localRoom("101")->guestName, QString("vacant"));
        QCOMPARE(desk.sim.records(), QStringList());

        // Then the check-in.
        typeInto(form->field(Field::Email), QStringLiteral("anna@example.com"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The long timeout covers storing the stay in both stores and sending the records.
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        // A check-in sends two records: CHK0 with the room in a fixed-width field, then NAM1 with
        // the padded name followed by the room.
        QVERIFY(desk.waitForRecords(2));
        QCOMPARE(desk.sim.records(), QStringList({QStringLiteral("CHK0   101"),
                                                  QStringLiteral("NAM1 ") + nameField("Anna Berg", "101")}));

        const RoomModel room = *desk.localRoom("101");
        QCOMPARE(room.guestName, QString("Anna Berg"));
        QCOMPARE(room.checkInDate, today);
        // sync 1 marks the room as pushed to the cloud; the offline test expects 0.
        QCOMPARE(room.sync, std::optional<qint64>(1));
        const QList<GuestInfoModel> guests = desk.localGuests();
        QCOMPARE(guests.size(), 1);
        const GuestInfoModel &stay = guests.first();
        // The stay is stored under the same id as its room.
        QCOMPARE(stay.id, room.id);
        QCOMPARE(stay.isActive, 1);
        QCOMPARE(stay.phoneNumber, QString("2015550123"));
        // Only the number was typed, so the country is the form's default, US, with country code
        // 1.
        QCOMPARE(stay.code, QString("US"));
        QCOMPARE(stay.countryCode, QString("1"));
        QCOMPARE(stay.email, QString("anna@example.com"));
        QCOMPARE(stay.checkInTime, std::optional<QString>("14:00"));
        // The check-out time is stored in the `time` field.
        QCOMPARE(stay.time, std::optional<QString>("11:00"));
        QCOMPARE(stay.numberOfGuests, QString("2"));

        const auto cloudRoom = desk.cloudRoom("101");
        QVERIFY(cloudRoom);
        QCOMPARE(cloudRoom->fields.value("guestName").toString(), QString("Anna Berg"));
        const auto stays = desk.cloudStays("101");
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().fields.value("isActive").toLongLong(), 1);
        QCOMPARE(stays.first().fields.value("email").toString(), QString("anna@example.com"));

        // The form's fields are empty for the next check-in.
        QCOMPARE(findController<CheckInController>()->firstNameController.text(), QString());
        // QTRY waits because the grid's data source picks up the change asynchronously.
        QTRY_COMPARE(grid->dataSource()->rowAt(rowOf(grid, "101")).guestName, QString("Anna Berg"));
    }

    // The call server hears of a guest only once the stay is stored: a write that fails shows
    // its error, sends nothing and leaves the form open.
    void checkInThatIsNotStoredSendsNothing()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("103"));
        // Only the two name fields are mandatory, so the save goes ahead with names alone.
        desk.setMandatory({QStringLiteral("First Name"), QStringLiteral("Last Name")});
        QVERIFY(desk.connectLink());
        RoomStatusScreen *grid = desk.openStatusScreen();
        CheckInVacantScreen *screen = openCheckIn(desk, grid, QStringLiteral("103"));
        QVERIFY(screen);
        // Writes are refused only after the screen has loaded, so it is the save's write that
        // fails.
        desk.refuseRoomWrites();
        typeInto(screen->form()->field(Field::FirstName), QStringLiteral("Anna"));
        typeInto(screen->form()->field(Field::LastName), QStringLiteral("Berg"));
        QTest::mouseClick(screen->form()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!desk.snackBars().isEmpty(), 10000);
        // The snack bar message starts with the name of the failing step.
        QVERIFY(desk.snackBars().first().startsWith(QStringLiteral("add guest data: ")));
        // Half a second gives a late send time to show up before the check that nothing was sent.
        desk.settle(500);
        QCOMPARE(desk.sim.records(), QStringList());
        QCOMPARE(desk.topRoute(), QString("/checkIn"));
        QCOMPARE(desk.localRoom("103")->guestName, QString("vacant"));
        QCOMPARE(desk.localGuests().size(), 0);
        // The typed text stays, so the clerk can save again.
        QCOMPARE(findController<CheckInController>()->firstNameController.text(), QString("Anna"));
    }

    // Offline: the banner shows, the stay waits locally for the next push and the two records
    // wait in the outgoing table for the next link.
    void offlineCheckInWaitsForThePushAndTheLink()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("104"));
        desk.setMandatory({QStringLiteral("First Name")});
        // Going offline before the screen opens makes the form show its banner.
        desk.connectivity()->isOnline = false;
        CheckInVacantScreen *screen = openCheckIn(desk, desk.openStatusScreen(), QStringLiteral("104"));
        QVERIFY(screen);
        QVERIFY(screen->form()->showsBanner());
        typeInto(screen->form()->field(Field::FirstName), QStringLiteral("Nora"));
        QTest::mouseClick(screen->form()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);

        // The guest name is first and last name joined by a blank, so an empty last name leaves a
        // trailing blank; the NAM record carries the same blank.
        QCOMPARE(desk.localRoom("104")->guestName, QString("Nora "));
        // sync 0 marks both the room and the stay as waiting for the next push, and the cloud copy
        // still reads "vacant".
        QCOMPARE(desk.localRoom("104")->sync, std::optional<qint64>(0));
        QCOMPARE(desk.localGuests().value(0).sync, std::optional<qint64>(0));
        QCOMPARE(desk.cloudRoom("104")->fields.value("guestName").toString(), QString("vacant"));
        QCOMPARE(desk.cloudStays("104").size(), 0);
        QStringList waiting;
        // Unsent records are stored as unsynced messages and read back here straight from the
        // database, in the order they were queued.
        for (const MessagesQueuedModel &record : runTask(DatabaseHelper().getUnsyncMsgs()))
            waiting << record.message;
        QCOMPARE(waiting, QStringList({QStringLiteral("CHK0   104"), QStringLiteral("NAM1 ") + nameField("Nora ", "104")}));
    }

    void onlyStoredMandatoryFieldsCarryTheMark()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("7"));
        // Stray blanks around stored labels are trimmed before matching against the form's labels.
        desk.setMandatory({QStringLiteral(" First Name"), QStringLiteral("Last Name ")});
        CheckInVacantScreen *screen = openCheckIn(desk, desk.openStatusScreen(), QStringLiteral("7"));
        QVERIFY(screen);
        QCOMPARE(screen->formState().mandatory, QStringList({"First Name", "Last Name"}));
        QVERIFY(screen->form()->label(Field::FirstName)->isMandatory());
        QVERIFY(!screen->form()->label(Field::Email)->isMandatory());
    }

    // From the narrowest window up, "Check In" and "Cancel" stand side by side inside the window.
    void buttonsStayInsideTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("fullSize");
        // At 400 and 420 px the buttons shrink to fit; only at 1150 px do both get their full 200
        // px.
        QTest::newRow("narrowest") << 400 << false;
        QTest::newRow("narrow") << 420 << false;
        QTest::newRow("room for both") << 1150 << true;
    }
    void buttonsStayInsideTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, fullSize);
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("9"));
        CheckInVacantScreen *screen = openCheckIn(desk, desk.openStatusScreen(), QStringLiteral("9"));
        QVERIFY(screen);
        desk.navigator->resize(windowWidth, 750);
        // A resize lands asynchronously, so both the navigator and the form must reach the new
        // width before anything is measured.
        QTRY_COMPARE(desk.navigator->width(), windowWidth);
        QTRY_COMPARE(screen->form()->width(), windowWidth);
        const QRect window = desk.navigator->rect();
        const auto inWindow = [&](QWidget *button) {
            // Maps the button's top-left corner into navigator coordinates, so its rectangle can
            // be compared with the window's.
            return QRect(button->mapTo(desk.navigator.get(), QPoint(0, 0)), button->size());
        };
        const QRect save = inWindow(screen->form()->saveButton());
        const QRect cancel = inWindow(screen->form()->cancelButton());
        QVERIFY2(window.contains(save), qPrintable(QStringLiteral("Check In at %1,%2").arg(save.left()).arg(save.right())));
        QVERIFY2(window.contains(cancel), qPrintable(QStringLiteral("Cancel at %1,%2").arg(cancel.left()).arg(cancel.right())));
        QCOMPARE(cancel.top(), save.top());
        // QRect::right() is left + width - 1, so the gap is cancel.left - save.right - 1. For
        // example, save spanning 0..199 and cancel starting at 220 gives 220 - 199 - 1 = 20.
        QCOMPARE(cancel.left() - save.right() - 1, 20);
        QCOMPARE(cancel.width(), save.width());
        // Only the widest window gives the buttons a width of exactly 200.
        QCOMPARE(save.width() == 200, fullSize);
    }

    void cancelEmptiesTheFieldsAndStoresNothing()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("8"));
        CheckInVacantScreen *screen = openCheckIn(desk, desk.openStatusScreen(), QStringLiteral("8"));
        QVERIFY(screen);
        typeInto(screen->form()->field(Field::FirstName), QStringLiteral("Anna"));
        QTest::mouseClick(screen->form()->cancelButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        // Cancel empties the controller's text as well as leaving, and the room stays vacant.
        QCOMPARE(findController<CheckInController>()->firstNameController.text(), QString());
        QCOMPARE(desk.localRoom("8")->guestName, QString("vacant"));
    }

    // A form left by the back arrow keeps its text for its own room only: the next room's form
    // starts empty, so the half-typed guest cannot be checked in to the wrong room.
    void backArrowKeepsTypedTextForTheSameRoomOnly()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("14"));
        desk.addRoom(QStringLiteral("15"));
        RoomStatusScreen *grid = desk.openStatusScreen();
        const auto leaveByBackArrow = [&] {
            // The top page must be the CheckInScreen that wraps the form, since its back button is
            // used.
            auto *page = qobject_cast<CheckInScreen *>(desk.top());
            QVERIFY(page);
            QTest::mouseClick(page->page()->backButton(), Qt::LeftButton);
            QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        };

        CheckInVacantScreen *screen = openCheckIn(desk, grid, QStringLiteral("14"));
        QVERIFY(screen);
        typeInto(screen->form()->field(Field::FirstName), QStringLiteral("Anna"));
        typeInto(screen->form()->field(Field::NumberOfGuests), QStringLiteral("2"));
        leaveByBackArrow();

        // Reopening the same room must show the text typed before the back arrow.
        screen = openCheckIn(desk, grid, QStringLiteral("14"));
        QVERIFY(screen);
        QCOMPARE(screen->form()->field(Field::FirstName)->text(), QString("Anna"));
        QCOMPARE(screen->form()->field(Field::NumberOfGuests)->text(), QString("2"));
        leaveByBackArrow();

        screen = openCheckIn(desk, grid, QStringLiteral("15"));
        QVERIFY(screen);
        QCOMPARE(screen->form()->field(Field::FirstName)->text(), QString());
        QCOMPARE(screen->form()->field(Field::NumberOfGuests)->text(), QString());
        // The new room's form also starts with today as its check-in date.
        QCOMPARE(screen->form()->field(Field::CheckInDate)->text(),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A picked day always shows, also the day picked at the previous check-in; a cancelled picker
    // leaves the field.
    void pickedCheckOutDateShows()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("12"));
        RoomStatusScreen *grid = desk.openStatusScreen();
        const QDate day = QDate::currentDate().addDays(1);
        const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
        const auto tap = [&](CustomTextFormField *field, std::optional<QDate> answer) {
            // Counting calls before the tap lets the wait target exactly one new picker call;
            // settle then lets the answer reach the field.
            const qsizetype asked = desk.pickers.date->asked.size();
            desk.pickers.date->answers = {answer};
            QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return desk.pickers.date->asked.size() == asked + 1; }, 2000));
            desk.settle(50);
        };

        CheckInVacantScreen *screen = openCheckIn(desk, grid, QStringLiteral("12"));
        QVERIFY(screen);
        tap(screen->form()->field(Field::CheckOutDate), day);
        QCOMPARE(screen->form()->field(Field::CheckOutDate)->text(), dayText);
        QTest::mouseClick(screen->form()->cancelButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));

        screen = openCheckIn(desk, grid, QStringLiteral("12"));
        QVERIFY(screen);
        CustomTextFormField *field = screen->form()->field(Field::CheckOutDate);
        // Cancel emptied the field, even though this day was picked before; picking it again must
        // still show it.
        QCOMPARE(field->text(), QString());
        tap(field, day);
        QCOMPARE(field->text(), dayText);
        // Picking the day the field already holds keeps it rather than clearing it.
        tap(field, day);
        QCOMPARE(field->text(), dayText);
        // A cancelled picker leaves the previous pick in place.
        tap(field, std::nullopt);
        QCOMPARE(field->text(), dayText);
    }

    void checkoutTabCannotBeReached()
    {
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("9"));
        CheckInVacantScreen *screen = openCheckIn(desk, desk.openStatusScreen(), QStringLiteral("9"));
        QVERIFY(screen);
        auto *page = qobject_cast<CheckInScreen *>(desk.top());
        // The title is "ROOM: " followed by the room number.
        QCOMPARE(page->page()->title(), QString("ROOM: 9"));
        QTabBar *tabs = page->page()->tabBar();
        // Clicking the centre of the second tab is an attempt to switch to check-out; for a vacant
        // room the first tab stays current and the form stays visible.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(screen->isVisible());
    }
};

QTEST_MAIN(TestCheckInVacantScreen)
#include "tst_check_in_vacant_screen.moc"
