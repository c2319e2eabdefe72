// The read-only view of the stay being edited: each label with the live text of its field.
#include "view/check_out_screens/edit_check_out_occupied_screen.h"

#include "controllers/check_controllers/edit_check_out_controller.h"
#include "repositories/status_methods_repo.h"
#include "view/front_desk_fixture.h"

#include <QPushButton>
#include <QtTest>

class TestEditCheckOutOccupiedScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Loads a stay, then checks that each label shows its field's text and follows later changes
    // to the shared controller.
    void showsTheStayAndFollowsItsFields()
    {
        FrontDeskFixture desk;
        desk.addRoom("301", "Anna Berg", "2026-03-07", "2026-03-09");
        desk.addGuest("301", "Anna Berg", "2015550123", "1");
        desk.openStatusScreen();
        // The guest is fetched before the screen is pushed, so the screen has the stay's data when
        // it builds.
        runTask(StatusRepo().getGuestData("301"));
        auto *screen = qobject_cast<EditCheckOutOccupiedScreen *>(desk.navigator->pushNamed("/editCheckOut"));
        QVERIFY(screen);
        QTRY_VERIFY(screen->buildCount() > 0);
        QCOMPARE(screen->shownValue("First"), QString("Anna"));
        QCOMPARE(screen->shownValue("Last"), QString("Berg"));
        // The phone is shown as country code and number joined: "1" + "2015550123".
        QCOMPARE(screen->shownValue("Phone"), QString("12015550123"));
        QCOMPARE(screen->shownValue("Check-in Date"), QString("2026-03-07"));
        // The test never sets "11:00"; it is what the screen shows for the check-out time of this
        // stay.
        QCOMPARE(screen->shownValue("Check-out Time"), QString("11:00"));
        QCOMPARE(screen->shownValue("Number of Guests"), QString("2"));

        // Setting the controller's text is enough: the label changes at once, without a wait or a
        // rebuild.
        desk.editCheckOut()->numberOfGuestsController.setText("4");
        QCOMPARE(screen->shownValue("Number of Guests"), QString("4"));

        QVERIFY(!screen->showsBanner());
        // The banner follows the connectivity flag both ways: shown when offline, hidden again
        // when back online.
        desk.connectivity()->isOnline = false;
        QVERIFY(screen->showsBanner());
        desk.connectivity()->isOnline = true;
        QVERIFY(!screen->showsBanner());
    }

    // With no stay loaded, "Edit" keeps the screen on top and "Cancel" pops back to the status
    // screen.
    void editDoesNothingAndCancelCloses()
    {
        FrontDeskFixture desk;
        desk.openStatusScreen();
        auto *screen = desk.navigator->pushNamed("/editCheckOut");
        QTRY_VERIFY(screen->buildCount() > 0);
        QPushButton *edit = nullptr;
        QPushButton *cancel = nullptr;
        for (auto *button : screen->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Edit"))
                edit = button;
            if (button->text() == QLatin1String("Cancel"))
                cancel = button;
        }
        QVERIFY(edit && cancel);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(desk.topRoute(), QString("/editCheckOut"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE(desk.topRoute(), QString("/status_screen"));
    }
};

QTEST_MAIN(TestEditCheckOutOccupiedScreen)
#include "tst_edit_check_out_occupied_screen.moc"
