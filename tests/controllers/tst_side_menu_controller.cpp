/*
 * Checks that SideMenuController starts on page index 0, and that each setselectedPageIndex call
 * moves selectedIndex and emits the controller's updated signal and the field's changed signal
 * once each.
 */
#include "controllers/side_menu_controller.h"

#include <QSignalSpy>
#include <QtTest>

class TestSideMenuController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnRoomStatusAndNotifiesOnChange()
    {
        SideMenuController controller;
        QCOMPARE(controller.selectedIndex(), 0);
        QSignalSpy updated(&controller, &ObservableController::updated);
        QSignalSpy changed(&controller.selectedPageIndex, &ObservableBase::changed);
        controller.setselectedPageIndex(2);
        QCOMPARE(controller.selectedIndex(), 2);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(changed.count(), 1);
        controller.setselectedPageIndex(0);
        QCOMPARE(controller.selectedIndex(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSideMenuController)
#include "tst_side_menu_controller.moc"
