// The stay of an occupied room: its edit (stored, nothing sent) and its check-out (stored, then
// "CHK1" to the call server over TCP).
#include "view/check_out_screens/check_out_screen.h"

#include "view/check_in_screens/room_tabs_page.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_vacant_screen.h"
#include "view/front_desk_fixture.h"
#include "view/room_data_screens/room_grid_view.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"

#include "controllers/check_controllers/name_field.h"
#include "support/scripted_cloud_store.h"
#include "support/type_text.h"
#include "widgets/loading_overlay.h"
#include "widgets/phone_numbers.h"

#include <QtTest>

using Field = GuestFormRules::Field;

namespace {
// Thin forwarder to the fixture, so every test opens a stay the same way; callers check the
// returned page with QVERIFY before using it.
CheckOutScreen *openStay(FrontDeskFixture &desk, RoomStatusScreen *grid, const QString &room)
{
    return desk.openStay(grid, room);
}

// Drives the check-out as a clerk would: switch to the second tab, press its check-out button, and
// wait for the question. It returns nullptr if either wait times out, so the caller's QVERIFY
// fails cleanly instead of dereferencing a missing widget.
ConfirmDialog *pressCheckOut(CheckOutScreen *page)
{
    QTabBar *tabs = page->page()->tabBar();
    // Tab 0 holds the edit form (the page opens on index 0), so index 1 is the check-out tab;
    // clicking the centre of its rectangle goes through the real mouse path rather than setting
    // the index directly.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    CheckOutVacantdScreen *tab = page->checkoutTab();
    // The button may not exist yet right after the tab switch, so this polls for up to 2000 ms
    // before clicking it.
    if (!QTest::qWaitFor([&] { return tab->checkOutButton() != nullptr; }, 2000))
        return nullptr;
    QTest::mouseClick(tab->checkOutButton(), Qt::LeftButton);
    // The dialog object must exist and its window must be exposed, so the caller's clicks on "Yes"
    // or "No" reach a shown window.
    if (!QTest::qWaitFor([&] { return tab->dialog() != nullptr; }, 2000) || !QTest::qWaitForWindowExposed(tab->dialog()))
        return nullptr;
    return tab->dialog();
}
// Clears first so the typed text replaces the prefilled value; QTest::keyClicks on its own
// appends, as the first test relies on.
void typeInto(CustomTextFormField *field, const QString &text)
{
    field->lineEdit()->clear();
    typeText(field->lineEdit(), text);
}

// A checked-in guest, the link up, and the guest's stay opened from the grid.
CheckOutScreen *openCheckedInStay(FrontDeskFixture &desk, const QString &room, const QString &guest)
{
    desk.addRoom(room, guest, QStringLiteral("2026-03-07"), QStringLiteral("2026-03-09"));
    desk.addGuest(room, guest);
    // Returns nullptr when the link cannot be connected, so the caller's QVERIFY(page) fails
    // before any check-out is tried.
    if (!desk.connectLink())
        return nullptr;
    return openStay(desk, desk.openStatusScreen(), room);
}

} // namespace

class TestCheckOutScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Covers both actions on one stay: the edit must store locally and in the cloud without
    // sending anything, and the later check-out must store and send exactly one "CHK1" record.
    void editOfTheStayThenCheckOut()
    {
        FrontDeskFixture desk;
        desk.addRoom("201", "Anna Maria Smith", "2026-03-07", "2026-03-09");
        desk.addGuest("201", "Anna Maria Smith", "7400123456", "44");
        QVERIFY(desk.connectLink());
        RoomStatusScreen *grid = desk.openStatusScreen();
        CheckOutScreen *page = openStay(desk, grid, "201");
        QVERIFY(page);
        QCOMPARE(page->page()->currentIndex(), 0);
        CheckOutOccupiedScreen *edit = page->editForm();
        GuestDetailsForm *form = edit->form();
        // The stored name "Anna Maria Smith" is split at its first blank: "Anna" becomes the first
        // name and "Maria Smith" the last name.
        QCOMPARE(form->field(Field::FirstName)->text(), QString("Anna"));
        QCOMPARE(form->field(Field::LastName)->text(), QString("Maria Smith"));
        // The stored country code "44" opens as ISO code GB with the national number unchanged.
        QCOMPARE(form->phone().isoCode, QString("GB"));
        QCOMPARE(form->phone().number, QString("7400123456"));

        // The edit: stored in both stores, nothing sent.
        QTest::keyClicks(form->field(Field::NumberOfGuests)->lineEdit(), "3");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        // keyClicks appended "3" to the prefilled "2" instead of replacing it, so the count stored
        // locally reads "23".
        QTRY_COMPARE_WITH_TIMEOUT(desk.localGuests().value(0).numberOfGuests, QString("23"), 10000);
        QCOMPARE(desk.localGuests().value(0).guestName, QString("Anna Maria Smith"));
        // The same "23" must also reach the cloud copy of the stay.
        QTRY_COMPARE(desk.cloudStays("201").value(0).fields.value("numberOfGuests").toString(), QString("23"));
        // Waits 300 ms so that any record the edit sent would have had time to arrive before
        // asserting that none did.
        desk.settle(300);
        QCOMPARE(desk.sim.records(), QStringList());

        // The check-out: "Yes", then the record.
        page = openStay(desk, grid, "201");
        QVERIFY(page);
        ConfirmDialog *dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Check Out"));
        QCOMPARE(dialog->text(), QString("Are you sure you want to proceed with the checkout"));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        // Waits for exactly one record, then checks that it is the room's check-out and nothing
        // more.
        QVERIFY(desk.waitForRecords(1));
        QCOMPARE(desk.sim.records(), QStringList({"CHK1 201"}));
        // After check-out the room reads "vacant" with an empty check-in date, both locally and in
        // the cloud, and the cloud stay is marked inactive (0).
        QCOMPARE(desk.localRoom("201")->guestName, QString("vacant"));
        QCOMPARE(desk.localRoom("201")->checkInDate, QString());
        QCOMPARE(desk.cloudRoom("201")->fields.value("guestName").toString(), QString("vacant"));
        QCOMPARE(desk.cloudStays("201").value(0).fields.value("isActive").toLongLong(), 0);
        // The grid's model must refresh to show the one room as vacant.
        QTRY_VERIFY(grid->dataSource()->rowCount() == 1 && grid->dataSource()->rowAt(0).vacant);
    }

    // Answering "No" must leave the guest in the room, pop the page, and send no record.
    void noKeepsTheGuestAndClosesThePage()
    {
        FrontDeskFixture desk;
        CheckOutScreen *page = openCheckedInStay(desk, "202", "Bert Lee");
        QVERIFY(page);
        ConfirmDialog *dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        desk.settle(300);
        QCOMPARE(desk.localRoom("202")->guestName, QString("Bert Lee"));
        // Nothing may be sent after "No", even when checked after a 300 ms settle.
        QCOMPARE(desk.sim.records(), QStringList());
    }

    // Once "Yes" is pressed the question stays until the record is queued: Escape or "No" then
    // neither closes it nor leaves a stored check-out unsent.
    void checkOutUnderWayCannotBeDismissed()
    {
        FrontDeskFixture desk;
        CheckOutScreen *page = openCheckedInStay(desk, "204", "Dora Kim");
        QVERIFY(page);
        // QPointer becomes null if the dialog is deleted, which a plain pointer would not show.
        QPointer<ConfirmDialog> dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        // Escape and "No" both arrive after "Yes"; neither may close the question while the
        // check-out is under way.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        QVERIFY(desk.waitForRecords(1));
        // The check-out still completes with exactly one record despite the attempts to dismiss
        // the dialog.
        QCOMPARE(desk.sim.records(), QStringList({QStringLiteral("CHK1 204")}));
        QCOMPARE(desk.localRoom("204")->guestName, QString("vacant"));
    }

    // The call server hears of a check-out only once it is stored.
    void checkOutThatIsNotStoredSendsNothing()
    {
        FrontDeskFixture desk;
        CheckOutScreen *page = openCheckedInStay(desk, "203", "Cleo Park");
        QVERIFY(page);
        // Room writes are refused only after the page is open, so the page loads normally and only
        // the check-out's write fails.
        desk.refuseRoomWrites();
        ConfirmDialog *dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        // The only message shown is the "not stored" notice.
        QTRY_COMPARE_WITH_TIMEOUT(desk.snackBars(), QStringList({CheckOutVacantdScreen::checkOutNotStored}), 10000);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        // The message goes to the desk's window: the question closes at once and would take it along.
        QCOMPARE(desk.snackBarWindows().value(0).data(), static_cast<QWidget *>(desk.navigator.get()));
        desk.settle(300);
        // With the write refused, nothing goes to the call server, the guest stays, and the local
        // stay remains active (1).
        QCOMPARE(desk.sim.records(), QStringList());
        QCOMPARE(desk.localRoom("203")->guestName, QString("Cleo Park"));
        QCOMPARE(desk.localGuests().value(0).isActive, 1);
    }

    // The stay page of a room shows that room's stay only: a room whose stay this desk does not
    // hold says so instead of showing (and saving) the guest of the room opened before.
    void aStayPageNeverShowsAnotherRoomsGuest()
    {
        FrontDeskFixture desk;
        // Room 601 has a stay on this desk; room 602 is added with a guest name but without
        // addGuest, so the desk holds no stay for it.
        desk.addRoom("601", "Anna Berg", "2026-03-07", "2026-03-09");
        desk.addGuest("601", "Anna Berg", "2079460958", "44");
        desk.addRoom("602", "Bert Novak", "2026-03-07", "2026-03-10");
        RoomStatusScreen *grid = desk.openStatusScreen();
        CheckOutScreen *page = openStay(desk, grid, "601");
        QVERIFY(page);
        QCOMPARE(page->editForm()->form()->field(Field::FirstName)->text(), QString("Anna"));
        // Opening 601 first fills the shared edit controllers with Anna's data; the test then
        // checks that none of it leaks into 602.
        QTest::mouseClick(page->page()->backButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));

        page = openStay(desk, grid, "602");
        QVERIFY(page);
        CheckOutOccupiedScreen *edit = page->editForm();
        // With no stay to show, the page builds no form and shows the "not on this desk" notice
        // instead.
        QVERIFY(!edit->form());
        QCOMPARE(edit->shownNotice(), CheckOutOccupiedScreen::stayNotOnThisDesk);
        // The shared controllers are emptied rather than keeping Anna's name and phone, so a save
        // could not write her details onto 602.
        QCOMPARE(desk.editCheckOut()->firstNameController.text(), QString());
        QCOMPARE(desk.editCheckOut()->phoneController.text(), QString());
        desk.settle(200);
        // After a 200 ms settle no stay has been written: the local store still holds only Anna's
        // stay and the cloud holds none for 602.
        QCOMPARE(desk.localGuests().size(), 1);
        QCOMPARE(desk.cloudStays("602").size(), 0);
        QCOMPARE(desk.localRoom("602")->guestName, QString("Bert Novak"));
        // The room can still be checked out from its page.
        ConfirmDialog *dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
    }

    // A stay the cloud holds but this desk has not downloaded yet is loaded from the cloud.
    void aStayOnlyInTheCloudOpensFromThere()
    {
        FrontDeskFixture desk;
        desk.addRoom("601", "Anna Berg", "2026-03-07", "2026-03-09");
        // Room 601's guest is stored normally; opening it first leaves another guest in the shared
        // controllers.
        desk.addGuest("601", "Anna Berg");
        desk.addRoom("603", "Cleo Park", "2026-03-07", "2026-03-11");
        // Room 603's guest is added with a trailing false; the test then expects its stay to be
        // read from the cloud.
        desk.addGuest("603", "Cleo Park", "2079460958", "44", false);
        RoomStatusScreen *grid = desk.openStatusScreen();
        QVERIFY(openStay(desk, grid, "601"));
        QTest::mouseClick(qobject_cast<CheckOutScreen *>(desk.top())->page()->backButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        CheckOutScreen *page = openStay(desk, grid, "603");
        QVERIFY(page);
        GuestDetailsForm *form = page->editForm()->form();
        QVERIFY(form);
        QCOMPARE(form->field(Field::FirstName)->text(), QString("Cleo"));
        QCOMPARE(form->field(Field::LastName)->text(), QString("Park"));
        // The check-out date "2026-03-11" comes from 603's own stay, not from 601's "2026-03-09".
        QCOMPARE(form->field(Field::CheckOutDate)->text(), QString("2026-03-11"));
        QCOMPARE(form->phone().isoCode, QString("GB"));
        // typeInto clears the field first, so the saved count is "3" rather than "23".
        typeInto(form->field(Field::NumberOfGuests), "3");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        QCOMPARE(desk.cloudStays("603").value(0).fields.value("numberOfGuests").toString(), QString("3"));
        QCOMPARE(desk.cloudStays("603").value(0).fields.value("guestName").toString(), QString("Cleo Park"));
        // Saving 603 must not touch room 601.
        QCOMPARE(desk.localRoom("601")->guestName, QString("Anna Berg"));
    }

    // The edit's write runs behind the modal overlay over the whole window: with a slow cloud the
    // clerk cannot leave the page, nor open another room, until the write has ended.
    void editWaitsBehindTheOverlayUntilStored()
    {
        FrontDeskFixture desk;
        // The scripted store wraps the fixture's embedded cloud and replaces it in the plugin
        // registry, so commits can be held and released on demand.
        auto slowCloud = std::make_shared<ScriptedCloudStore>(desk.cloud);
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, slowCloud);
        desk.addRoom("701", "Anna Berg", "2026-03-07", "2026-03-09");
        desk.addGuest("701", "Anna Berg", "2015550123");
        desk.addRoom("702", "Bert Novak", "2026-03-07", "2026-03-09");
        desk.addGuest("702", "Bert Novak", "2015550124");
        RoomStatusScreen *grid = desk.openStatusScreen();
        CheckOutScreen *page = openStay(desk, grid, "701");
        QVERIFY(page);
        GuestDetailsForm *form = page->editForm()->form();
        typeInto(form->field(Field::NumberOfGuests), "3");
        // Commits are held only now, after the page has loaded, so only the edit's write stalls.
        slowCloud->holdCommits = true;
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // Waits until the save's commit is actually held; the checks below then describe the page
        // while the write is pending.
        QTRY_COMPARE_WITH_TIMEOUT(slowCloud->heldCommits, 1, 5000);

        QWidget *window = page->window();
        LoadingOverlay *overlay = LoadingOverlay::of(window);
        QVERIFY(overlay->isActive());
        QVERIFY(overlay->isVisible());
        // The overlay spans the whole window's rectangle, not just the page.
        QCOMPARE(overlay->geometry(), window->rect());
        // What the clerk would click lies under the overlay.
        QToolButton *back = page->page()->backButton();
        // Hit-tests the centre of the back button in window coordinates; the widget found there
        // must be the overlay or one of its children, so a click would never reach the button.
        QWidget *underBack = window->childAt(back->mapTo(window, back->rect().center()));
        QVERIFY(underBack == overlay || overlay->isAncestorOf(underBack));
        // The page stays on top while the write is held.
        QCOMPARE(desk.topRoute(), QString("/checkOut"));

        // Releasing the commits lets the write finish; the page then pops and the overlay
        // deactivates.
        slowCloud->holdCommits = false;
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        QVERIFY(!overlay->isActive());
        QCOMPARE(desk.cloudStays("701").value(0).fields.value("numberOfGuests").toString(), QString("3"));
        // Opening another room afterwards shows its own data: "Bert" with the fixture's count of
        // "2", not the "3" just saved for 701.
        page = openStay(desk, grid, "702");
        QVERIFY(page);
        QCOMPARE(page->editForm()->form()->field(Field::FirstName)->text(), QString("Bert"));
        QCOMPARE(page->editForm()->form()->field(Field::NumberOfGuests)->text(), QString("2"));
    }

    // An edit that is not stored keeps the page open with the clerk's changes, and says so.
    void editThatIsNotStoredStaysOnThePage()
    {
        FrontDeskFixture desk;
        desk.addRoom("205", "Eva Horn", "2026-03-07", "2026-03-09");
        desk.addGuest("205", "Eva Horn", "2015550125");
        CheckOutScreen *page = openStay(desk, desk.openStatusScreen(), "205");
        QVERIFY(page);
        // Writes are refused after the page has loaded, so only the save fails.
        desk.refuseRoomWrites();
        GuestDetailsForm *form = page->editForm()->form();
        typeInto(form->field(Field::NumberOfGuests), "4");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The failure shows the "edit not stored" notice.
        QTRY_COMPARE_WITH_TIMEOUT(desk.snackBars(), QStringList({CheckOutOccupiedScreen::editNotStored}), 10000);
        desk.settle(200);
        // After a 200 ms settle the page is still on top; a failed save does not pop it.
        QCOMPARE(desk.topRoute(), QString("/checkOut"));
        // The clerk's "4" survives in both the form field and the shared controller, so the save
        // can be retried.
        QCOMPARE(page->editForm()->form()->field(Field::NumberOfGuests)->text(), QString("4"));
        QCOMPARE(desk.editCheckOut()->numberOfGuestsController.text(), QString("4"));
        // Both stores still hold the original "2".
        QCOMPARE(desk.localGuests().value(0).numberOfGuests, QString("2"));
        QCOMPARE(desk.cloudStays("205").value(0).fields.value("numberOfGuests").toString(), QString("2"));
    }

    // What the clerk types at check-in comes back unchanged in the stay's edit, and saving the
    // edit unchanged stores it unchanged: names of any script, real e-mail addresses, and phone
    // numbers typed national, with "+CC", with "00CC" or formatted.
    void guestDetailsRoundTripFromCheckInThroughTheEdit_data()
    {
        // "selected" is the country chosen in the picker before typing, and "typedPhone" is what
        // the clerk types. "iso" and "national" are the expected stored results: a "+CC" or "00CC"
        // prefix overrides the picker, so US with "+49 151 23456789" stores DE and "15123456789".
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("typedPhone");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("national");
        QTest::newRow("german, +49") << QString::fromUtf8("Jürgen") << QString::fromUtf8("Müller") << "juergen.mueller@example.de"
                                     << "US" << "+49 151 23456789" << "DE" << "15123456789";
        QTest::newRow("czech, 00420") << QString::fromUtf8("Antonín") << QString::fromUtf8("Dvořák") << "antonin@dvorak.cz"
                                      << "US" << "00420 601 123 456" << "CZ" << "601123456";
        QTest::newRow("irish, apostrophes") << QString::fromUtf8("Seán") << "O'Neil" << "sean.o'neil@example.ie"
                                            << "IE" << "087 123 4567" << "IE" << "871234567";
        QTest::newRow("spanish, hyphen, plus tag") << QString::fromUtf8("María") << QString::fromUtf8("García-López")
                                                   << "anna+hotel@gmail.com" << "ES" << "+34 612 34 56 78" << "ES" << "612345678";
        QTest::newRow("us formatted") << "Anna" << "Berg" << "info@berg.travel" << "US" << "(201) 555-0123" << "US" << "2015550123";
        // A national number loses its trunk 0: "020 7946 0958" becomes "2079460958".
        QTest::newRow("uk national, trunk 0") << QString::fromUtf8("Zoë") << "Smith" << "anna@berg.online" << "GB" << "020 7946 0958"
                                              << "GB" << "2079460958";
        QTest::newRow("polish") << QString::fromUtf8("Łukasz") << QString::fromUtf8("Wałęsa") << "lukasz@example.pl" << "PL"
                                << "+48 512 345 678" << "PL" << "512345678";
        // "0031" is read like "+31": NL with "0031 6 12345678" stores "612345678".
        QTest::newRow("dutch, blanks in both names") << "Anna Maria" << "van der Berg" << "anna@berg.nl" << "NL"
                                                     << "0031 6 12345678" << "NL" << "612345678";
    }
    void guestDetailsRoundTripFromCheckInThroughTheEdit()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, selected);
        QFETCH(QString, typedPhone);
        QFETCH(QString, iso);
        QFETCH(QString, national);
        // Any '+' is stripped so the code compares against the stay's countryCode, which is stored
        // as digits only.
        const QString dial = PhoneNumbers::dialCodeFor(iso).remove(QLatin1Char('+'));
        FrontDeskFixture desk;
        // All five fields are mandatory, so validate() must accept every row's name, address,
        // phone and count.
        desk.setMandatory({"First Name", "Last Name", "Phone", "Email", "Number of Guests"});
        desk.addRoom("801");
        RoomStatusScreen *grid = desk.openStatusScreen();
        CheckInVacantScreen *checkIn = desk.openCheckIn(grid, "801");
        QVERIFY(checkIn);
        GuestDetailsForm *form = checkIn->form();
        typeInto(form->field(Field::FirstName), first);
        typeInto(form->field(Field::LastName), last);
        QCOMPARE(form->field(Field::FirstName)->text(), first);
        QCOMPARE(form->field(Field::LastName)->text(), last);
        form->phoneField()->selectCountry(selected);
        // The number field is empty, so keyClicks types the full number after the country has been
        // selected.
        QTest::keyClicks(form->phoneField()->numberEdit(), typedPhone);
        typeInto(form->field(Field::Email), email);
        typeInto(form->field(Field::NumberOfGuests), "2");
        QVERIFY(form->validate());
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);

        // Returns an empty model when no stay is stored, so the comparisons below fail instead of
        // calling first() on an empty list.
        const auto storedStay = [&] {
            const QList<GuestInfoModel> stays = desk.localGuests();
            return stays.isEmpty() ? GuestInfoModel{} : stays.first();
        };
        const GuestInfoModel checkedIn = storedStay();
        QCOMPARE(checkedIn.guestName, first + " " + last);
        QCOMPARE(checkedIn.email, email);
        QCOMPARE(checkedIn.code, iso);
        QCOMPARE(checkedIn.countryCode, dial);
        QCOMPARE(checkedIn.phoneNumber, national);
        // The name record keeps its columns: 21 bytes of name, then the room.
        QStringList queued;
        for (const MessagesQueuedModel &record : runTask(DatabaseHelper().getUnsyncMsgs()))
            queued << record.message;
        // The name record is the second queued message: "NAM1 " followed by the name field
        // formatted for room 801.
        QCOMPARE(queued.value(1), QStringLiteral("NAM1 ") + NameField::format(first, last, "801"));
        // The size is counted in UTF-8 bytes: 5 for "NAM1 ", 21 for the name and 3 for "801", 29
        // in all. A name such as "Jürgen" must still fill exactly 21 bytes.
        QCOMPARE(queued.value(1).toUtf8().size(), 5 + 21 + 3);

        CheckOutScreen *page = openStay(desk, grid, "801");
        QVERIFY(page);
        GuestDetailsForm *edit = page->editForm()->form();
        QVERIFY(edit);
        // The edit splits the name differently from how it was typed (compare "Anna Maria" with
        // "van der Berg"), so only the joined full name is compared.
        QCOMPARE(edit->field(Field::FirstName)->text() + " " + edit->field(Field::LastName)->text(), first + " " + last);
        QCOMPARE(edit->field(Field::Email)->text(), email);
        QCOMPARE(edit->phone().isoCode, iso);
        QCOMPARE(edit->phone().number, national);
        QVERIFY(edit->validate());
        // The reopened number must raise no phone error, otherwise the unchanged edit could not be
        // saved.
        QCOMPARE(edit->phoneField()->errorText(), QString());
        QTest::mouseClick(edit->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        // Waits until the edited stay is marked synced (1) before reading it, so the comparisons
        // see the edit's write rather than the check-in's.
        QTRY_COMPARE(storedStay().sync, std::optional<qint64>(1));
        const GuestInfoModel edited = storedStay();
        QCOMPARE(edited.guestName, checkedIn.guestName);
        QCOMPARE(edited.email, checkedIn.email);
        QCOMPARE(edited.code, checkedIn.code);
        QCOMPARE(edited.countryCode, checkedIn.countryCode);
        QCOMPARE(edited.phoneNumber, checkedIn.phoneNumber);
        // The cloud also holds the national form, not the typed one.
        QCOMPARE(desk.cloudStays("801").value(0).fields.value("phoneNumber").toString(), national);
    }

    // Stays stored before numbers were kept national hold the number as typed: it still opens
    // with its own country, so the stay can be edited.
    void aNumberStoredAsTypedOpensWithItsCountry_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("national");
        QTest::newRow("+44") << "44" << "+44 20 7946 0958" << "GB" << "2079460958";
        // The stored country code "1" disagrees with the "0044" prefix; the prefix wins and the
        // number opens as GB.
        QTest::newRow("0044") << "1" << "0044 20 7946 0958" << "GB" << "2079460958";
        QTest::newRow("us formatted") << "1" << "(201) 555-0123" << "US" << "2015550123";
        // Bare digits with code "49" open as DE with the digits unchanged.
        QTest::newRow("national significant") << "49" << "15123456789" << "DE" << "15123456789";
    }
    void aNumberStoredAsTypedOpensWithItsCountry()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, stored);
        QFETCH(QString, iso);
        QFETCH(QString, national);
        const PhoneNumberValue phone = CheckOutOccupiedScreen::initialPhone(countryCode, stored);
        QCOMPARE(phone.isoCode, iso);
        QCOMPARE(phone.number, national);
        // Whatever initialPhone returns must pass fromTyped's validation, so the edit can be saved
        // without retyping the number.
        QVERIFY(PhoneNumbers::fromTyped(phone.isoCode, phone.number).valid);
    }

    void guestWithoutPhoneStartsWithAnEmptyUsNumber()
    {
        // A guest without a phone yields a default-constructed PhoneNumberValue, even though the
        // country code is given as "+1".
        QCOMPARE(CheckOutOccupiedScreen::initialPhone("+1", QString()), PhoneNumberValue{});
        const PhoneNumberValue british = CheckOutOccupiedScreen::initialPhone("44", "7400123456");
        QCOMPARE(british.isoCode, QString("GB"));
        QCOMPARE(british.number, QString("7400123456"));
    }
};

// QTEST_MAIN builds the application object and runs each private slot in turn, with each data
// function feeding its test's rows.
QTEST_MAIN(TestCheckOutScreen)
#include "tst_check_out_screen.moc"
