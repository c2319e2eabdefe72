/*
 * Runs `RoomStatusScreen` end to end through `FrontDeskFixture`, which supplies local rooms,
 * guests, the connectivity flags, the name order and navigation. Each test adds rooms, opens the
 * screen and waits with QTRY until the grid shows them. It then uses the grid's edit and delete
 * icons or a long press and checks where the fixture navigated, or the rooms that remain stored
 * and shown. The deletion tests catch each `ConfirmDialog` through `deleteDialogShown` and answer
 * it with Yes, No or Escape.
 */
#include "view/room_data_screens/room_status_screen.h"

#include "view/front_desk_fixture.h"
#include "view/room_data_screens/confirm_dialog.h"
#include "view/room_data_screens/room_grid_view.h"
#include "view/room_data_screens/room_status_data_source.h"

#include "support/virtual_clock.h"

#include <QtTest>

class TestRoomStatusScreen : public QObject {
    Q_OBJECT

    QStringList shownRooms(RoomStatusScreen *screen)
    {
        // Lists room numbers in shown order, which follows the data source's current sort.
        QStringList out;
        for (int r = 0; r < screen->dataSource()->rowCount(); ++r)
            out << screen->dataSource()->rowAt(r).roomNumber;
        return out;
    }

    int rowOf(RoomStatusScreen *screen, const QString &room)
    {
        for (int r = 0; r < screen->dataSource()->rowCount(); ++r)
            if (screen->dataSource()->rowAt(r).roomNumber == room)
                return r;
        // -1 means the room is not among the shown rows.
        return -1;
    }

private Q_SLOTS:
    void roomsShowInNumericOrderWithVacancyColours()
    {
        FrontDeskFixture desk;
        // `addRoom` with only a number adds a free room. Numeric ordering puts free room 9 in row
        // 0 (vacant colour) and occupied room 10 in row 1 (red).
        desk.addRoom("10", "Cleo Berg", "2026-03-07", "2026-03-09");
        desk.addRoom("9");
        desk.addRoom("100");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"9", "10", "100"}));
        RoomStatusDataSource *source = screen->dataSource();
        QCOMPARE(source->data(source->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor::fromRgba(0xE65EDBF5));
        QCOMPARE(source->data(source->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor::fromRgba(0xFFF44336));
        QCOMPARE(screen->grid()->rowHeight(0), 52);
    }

    void noAddressShowsTheNoDataView()
    {
        // With an empty address the screen shows its no-data view, builds no grid and shows no
        // banner.
        FrontDeskFixture desk{QString()};
        auto *screen = desk.openStatusScreen();
        QTRY_VERIFY(screen->showsNoDataView());
        QVERIFY(!screen->grid());
        QCOMPARE(screen->bannerMessage(), QString());
    }

    void emptyHotelShowsAnEmptyGrid()
    {
        FrontDeskFixture desk;
        auto *screen = desk.openStatusScreen();
        QTRY_VERIFY(screen->grid());
        QCOMPARE(screen->dataSource()->rowCount(), 0);
        // With no rooms the grid still appears, header included.
        QTRY_VERIFY(screen->grid()->horizontalHeader()->isVisible());
    }

    void oneBannerForTheTwoFlags_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("banner");
        // Offline wins whatever the link flag says. "Orvel Disconnected" appears only when online
        // without the link, and no banner only when both flags are up.
        QTest::newRow("offline") << false << false << "Internet disconnected";
        QTest::newRow("offline, link flag up") << false << true << "Internet disconnected";
        QTest::newRow("no link") << true << false << "Orvel Disconnected";
        QTest::newRow("all up") << true << true << "";
    }
    void oneBannerForTheTwoFlags()
    {
        QFETCH(bool, online);
        QFETCH(bool, linked);
        QFETCH(QString, banner);
        FrontDeskFixture desk;
        auto *screen = desk.openStatusScreen();
        QTRY_VERIFY(screen->grid());
        desk.connectivity()->isOnline = online;
        desk.connectivity()->connectionEstablished = linked;
        QTRY_COMPARE(screen->bannerMessage(), banner);
    }

    void editIconOfAFreeRoomOpensCheckIn()
    {
        FrontDeskFixture desk;
        desk.addRoom("7");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"7"}));
        // A free room's edit icon goes to "/checkIn" with the room number as an argument.
        QTest::mouseClick(screen->grid()->viewport(), Qt::LeftButton, {}, screen->grid()->editIconAt(0).center());
        QTRY_COMPARE(desk.topRoute(), QString("/checkIn"));
        QCOMPARE(desk.topArguments().value("roomNumber"), QVariant(QString("7")));
    }

    void editIconOfAnOccupiedRoomLoadsTheStayFirst()
    {
        FrontDeskFixture desk;
        desk.addRoom("8", "Anna Maria Smith", "2026-03-07", "2026-03-09");
        // The stored guest lets the screen load the stay before navigating. The name is split at
        // its first space into "Anna" and "Maria Smith".
        desk.addGuest("8", "Anna Maria Smith");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"8"}));
        QTest::mouseClick(screen->grid()->viewport(), Qt::LeftButton, {}, screen->grid()->editIconAt(0).center());
        QTRY_COMPARE(desk.topRoute(), QString("/checkOut"));
        QCOMPARE(desk.topArguments().value("roomNumber"), QVariant(QString("8")));
        QCOMPARE(desk.topArguments().value("navigateToCheckOut"), QVariant(true));
        QCOMPARE(desk.editCheckOut()->firstNameController.text(), QString("Anna"));
        QCOMPARE(desk.editCheckOut()->lastNameController.text(), QString("Maria Smith"));
    }

    void deleteIconAsksBeforeRemoving()
    {
        FrontDeskFixture desk;
        desk.addRoom("5");
        desk.addRoom("6", "Bert Lee", "2026-03-07", "2026-03-08");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"5", "6"}));
        ConfirmDialog *dialog = nullptr;
        // The lambda captures the dialog as soon as the screen shows it; it is reset to null
        // before the second attempt.
        connect(screen, &RoomStatusScreen::deleteDialogShown, this, [&](ConfirmDialog *d) { dialog = d; });

        QTest::mouseClick(screen->grid()->viewport(), Qt::LeftButton, {}, screen->grid()->deleteIconAt(1).center());
        QTRY_VERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QString("Confirm Deletion"));
        QCOMPARE(dialog->text(), QString("Are you sure you want to delete this room?\n\nRoom 6"));
        // "No" leaves both rooms stored. `settle()` lets pending work run, so a deletion would
        // show up if one had wrongly started.
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        desk.settle();
        QCOMPARE(desk.localRoomNumbers(), QStringList({"5", "6"}));

        dialog = nullptr;
        QTest::mouseClick(screen->grid()->viewport(), Qt::LeftButton, {}, screen->grid()->deleteIconAt(1).center());
        QTRY_VERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // "Yes" removes room 6 from local storage and then from the grid, which QTRY waits for.
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.localRoomNumbers(), QStringList({"5"}));
        QTRY_COMPARE(shownRooms(screen), QStringList({"5"}));
    }

    // A long press asks the same question as the delete icon: a stray press removes nothing.
    void longPressAsksBeforeRemoving()
    {
        FrontDeskFixture desk;
        desk.addRoom("1", "Cleo Berg", "2026-03-07", "2026-03-09");
        desk.addRoom("2", "Anna Lee", "2026-03-07", "2026-03-09");
        desk.addRoom("3", "Bert Novak", "2026-03-07", "2026-03-09");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"1", "2", "3"}));
        // After sorting by guest name, row 0 holds room 2 (Anna Lee), so that is the room the long
        // press aims at.
        screen->dataSource()->toggleSort(RoomStatusDataSource::GuestNameColumn);
        QCOMPARE(shownRooms(screen), QStringList({"2", "3", "1"}));
        ConfirmDialog *dialog = nullptr;
        connect(screen, &RoomStatusScreen::deleteDialogShown, this, [&](ConfirmDialog *d) { dialog = d; });

        const QPoint pressed = screen->grid()->visualRect(screen->dataSource()->index(0, 1)).center();
        desk.longPress(screen->grid()->viewport(), pressed);
        QTRY_VERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QString("Confirm Deletion"));
        QCOMPARE(shownRooms(screen), QStringList({"2", "3", "1"}));
        // Escape dismisses the dialog like "No": nothing is removed and the sort order is kept.
        QTest::keyClick(dialog, Qt::Key_Escape);
        desk.settle();
        QCOMPARE(desk.localRoomNumbers(), QStringList({"1", "2", "3"}));
        QCOMPARE(shownRooms(screen), QStringList({"2", "3", "1"}));

        dialog = nullptr;
        desk.longPress(screen->grid()->viewport(), pressed);
        QTRY_VERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        // Exactly the room shown in the pressed row goes.
        QTRY_COMPARE(shownRooms(screen), QStringList({"3", "1"}));
        // Local storage keeps its own order, 1 then 3, whatever the grid's sort.
        QTRY_COMPARE(desk.localRoomNumbers(), QStringList({"1", "3"}));
    }

    // A reload during the hold puts another room in the pressed row: the question names the
    // pressed room, and "Yes" removes exactly that room.
    void longPressRemovesThePressedRoomAfterAReload()
    {
        FrontDeskFixture desk;
        desk.addRoom("2", "Cleo Berg", "2026-03-07", "2026-03-09");
        desk.addRoom("3", "Anna Lee", "2026-03-07", "2026-03-09");
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(shownRooms(screen), QStringList({"2", "3"}));
        ConfirmDialog *dialog = nullptr;
        connect(screen, &RoomStatusScreen::deleteDialogShown, this, [&](ConfirmDialog *d) { dialog = d; });

        VirtualClock clock; // the hold lasts until the test moves time
        const QPoint pressed = screen->grid()->visualRect(screen->dataSource()->index(0, 1)).center();
        QTest::mousePress(screen->grid()->viewport(), Qt::LeftButton, {}, pressed);
        // The room list changes under the finger (the grid itself stays).
        desk.addRoom("1");
        // Assigning the fixture's rooms to the status controller's data updates the grid at once,
        // so row 0 now holds the new room 1.
        findController<StatusController>()->statusData.assign(desk.localRooms());
        QCOMPARE(shownRooms(screen), QStringList({"1", "2", "3"}));
        // Advancing by exactly `longPressDelay` fires the long press while the button is still
        // held.
        clock.advance(RoomGridView::longPressDelay);
        QTest::mouseRelease(screen->grid()->viewport(), Qt::LeftButton, {}, pressed);
        QTRY_VERIFY(dialog);
        // The question names room 2, the pressed room, even though row 0 now shows room 1.
        QCOMPARE(dialog->text(), RoomStatusScreen::deleteQuestion("2"));
        QVERIFY(dialog->text().endsWith("Room 2"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.localRoomNumbers(), QStringList({"1", "3"}));
        QTRY_COMPARE(shownRooms(screen), QStringList({"1", "3"}));
    }

    void displayNameOrderApplies()
    {
        FrontDeskFixture desk;
        desk.addRoom("4", "Anna Berg", "2026-03-07", "2026-03-09");
        desk.addRoom("5");
        // Name order 1 shows the last name first; free rooms still read "vacant".
        desk.setNameOrder(1);
        auto *screen = desk.openStatusScreen();
        QTRY_COMPARE(screen->dataSource()->rowCount(), 2);
        QTRY_COMPARE(screen->dataSource()->rowAt(0).guestName, QString("Berg Anna"));
        QCOMPARE(screen->dataSource()->rowAt(1).guestName, QString("vacant"));
    }
};

QTEST_MAIN(TestRoomStatusScreen)
#include "tst_room_status_screen.moc"
