// The stay of an occupied room: its edit (stored, nothing sent) and its check-out (stored, then
// "CHK1" to the call server over TCP).
#include "view/check_out_screens/check_out_screen.h"

#include "repositories/status_methods_repo.h"
#include "view/check_in_screens/room_tabs_page.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_vacant_screen.h"
#include "view/front_desk_fixture.h"
#include "view/room_data_screens/room_grid_view.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"

#include <QtTest>

using Field = GuestFormRules::Field;

namespace {
CheckOutScreen *openStay(FrontDeskFixture &desk, RoomStatusScreen *grid, const QString &room)
{
    const auto rowOf = [&] {
        for (int r = 0; r < grid->dataSource()->rowCount(); ++r)
            if (grid->dataSource()->rowAt(r).roomNumber == room)
                return r;
        return -1;
    };
    if (!QTest::qWaitFor([&] { return rowOf() >= 0; }, 5000))
        return nullptr;
    QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, grid->grid()->editIconAt(rowOf()).center());
    if (!QTest::qWaitFor([&] { return desk.topRoute() == QStringLiteral("/checkOut"); }, 5000))
        return nullptr;
    auto *page = qobject_cast<CheckOutScreen *>(desk.top());
    if (!page || !QTest::qWaitFor([&] { return page->editForm() && !page->editForm()->formState().mandatory.isEmpty(); }, 5000))
        return nullptr;
    return page;
}

ConfirmDialog *pressCheckOut(CheckOutScreen *page)
{
    QTabBar *tabs = page->page()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    CheckOutVacantdScreen *tab = page->checkoutTab();
    if (!QTest::qWaitFor([&] { return tab->checkOutButton() != nullptr; }, 2000))
        return nullptr;
    QTest::mouseClick(tab->checkOutButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return tab->dialog() != nullptr; }, 2000) || !QTest::qWaitForWindowExposed(tab->dialog()))
        return nullptr;
    return tab->dialog();
}
// A checked-in guest, the link up, and the guest's stay opened from the grid.
CheckOutScreen *openCheckedInStay(FrontDeskFixture &desk, const QString &room, const QString &guest)
{
    desk.addRoom(room, guest, QStringLiteral("2026-03-07"), QStringLiteral("2026-03-09"));
    desk.addGuest(room, guest);
    if (!desk.connectLink())
        return nullptr;
    return openStay(desk, desk.openStatusScreen(), room);
}

} // namespace

class TestCheckOutScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QCOMPARE(form->field(Field::FirstName)->text(), QString("Anna"));
        QCOMPARE(form->field(Field::LastName)->text(), QString("Maria"));
        QCOMPARE(form->phone().isoCode, QString("GB"));
        QCOMPARE(form->phone().number, QString("7400123456"));

        // The edit: stored in both stores, nothing sent.
        QTest::keyClicks(form->field(Field::NumberOfGuests)->lineEdit(), "3");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(desk.localGuests().value(0).numberOfGuests, QString("23"), 10000);
        QCOMPARE(desk.localGuests().value(0).guestName, QString("Anna Maria"));
        QTRY_COMPARE(desk.cloudStays("201").value(0).fields.value("numberOfGuests").toString(), QString("23"));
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
        QVERIFY(desk.waitForRecords(1));
        QCOMPARE(desk.sim.records(), QStringList({"CHK1 201"}));
        QCOMPARE(desk.localRoom("201")->guestName, QString("vacant"));
        QCOMPARE(desk.localRoom("201")->checkInDate, QString());
        QCOMPARE(desk.cloudRoom("201")->fields.value("guestName").toString(), QString("vacant"));
        QCOMPARE(desk.cloudStays("201").value(0).fields.value("isActive").toLongLong(), 0);
        QTRY_VERIFY(grid->dataSource()->rowCount() == 1 && grid->dataSource()->rowAt(0).vacant);
    }

    void editOfAStayEndedAtAnotherDeskSaysSo()
    {
        FrontDeskFixture desk;
        desk.addRoom("201", "Anna Maria Smith", "2026-03-07", "2026-03-09");
        desk.addGuest("201", "Anna Maria Smith", "7400123456", "44");
        QVERIFY(desk.connectLink());
        CheckOutScreen *page = openStay(desk, desk.openStatusScreen(), "201");
        QVERIFY(page);
        // Another desk checks the guest out while this one has the stay open.
        runTask(desk.cloud->update(desk.cloudStays("201").value(0).path, {{"isActive", 0}}));
        GuestDetailsForm *form = page->editForm()->form();
        QTest::keyClicks(form->field(Field::NumberOfGuests)->lineEdit(), "3");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.snackBars(), QStringList({StatusRepo::stayEndedElsewhere}), 10000);
        QCOMPARE(desk.localGuests().value(0).numberOfGuests, QString("2"));
        QCOMPARE(desk.localGuests().value(0).sync, std::optional<qint64>(1));
        QCOMPARE(desk.cloudStays("201").value(0).fields.value("numberOfGuests").toString(), QString("2"));
    }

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
        QCOMPARE(desk.sim.records(), QStringList());
    }

    // Once "Yes" is pressed the question stays until the record is queued: Escape or "No" then
    // neither closes it nor leaves a stored check-out unsent.
    void checkOutUnderWayCannotBeDismissed()
    {
        FrontDeskFixture desk;
        CheckOutScreen *page = openCheckedInStay(desk, "204", "Dora Kim");
        QVERIFY(page);
        QPointer<ConfirmDialog> dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(desk.topRoute(), QString("/status_screen"), 10000);
        QVERIFY(desk.waitForRecords(1));
        QCOMPARE(desk.sim.records(), QStringList({QStringLiteral("CHK1 204")}));
        QCOMPARE(desk.localRoom("204")->guestName, QString("vacant"));
    }

    // The call server hears of a check-out only once it is stored.
    void checkOutThatIsNotStoredSendsNothing()
    {
        FrontDeskFixture desk;
        CheckOutScreen *page = openCheckedInStay(desk, "203", "Cleo Park");
        QVERIFY(page);
        desk.refuseRoomWrites();
        ConfirmDialog *dialog = pressCheckOut(page);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.snackBars(), QStringList({CheckOutVacantdScreen::checkOutNotStored}), 10000);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
        // The message goes to the desk's window: the question closes at once and would take it along.
        QCOMPARE(desk.snackBarWindows().value(0).data(), static_cast<QWidget *>(desk.navigator.get()));
        desk.settle(300);
        QCOMPARE(desk.sim.records(), QStringList());
        QCOMPARE(desk.localRoom("203")->guestName, QString("Cleo Park"));
        QCOMPARE(desk.localGuests().value(0).isActive, 1);
    }

    void guestWithoutPhoneStartsWithAnEmptyUsNumber()
    {
        QCOMPARE(CheckOutOccupiedScreen::initialPhone("+1", QString()), PhoneNumberValue{});
        const PhoneNumberValue british = CheckOutOccupiedScreen::initialPhone("44", "7400123456");
        QCOMPARE(british.isoCode, QString("GB"));
        QCOMPARE(british.number, QString("7400123456"));
    }
};

QTEST_MAIN(TestCheckOutScreen)
#include "tst_check_out_screen.moc"
