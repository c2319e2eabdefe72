// The wake-up page end to end: booked from the form, listed, cancelled from the list, and the
// call server (tools/callserver-sim over TCP) hears exactly the set and the cancel record.
#include "view/wake_up_screens/wake_up_screen.h"

#include "view/front_desk_fixture.h"
#include "view/wake_up_screens/wake_up_data_source.h"
#include "view/wake_up_screens/wake_up_form_screen.h"
#include "view/wake_up_screens/wake_up_record_screen.h"
#include "widgets/custom_button.h"
#include "widgets/custom_text_form_field.h"

#include <QPushButton>
#include <QTabBar>
#include <QtTest>

class TestWakeUpScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookAndCancelReachTheCallServer()
    {
        // The fixture includes the call server simulator.
        FrontDeskFixture desk;
        desk.addRoom(QStringLiteral("101"));
        // Links the desk to the simulator before booking, so records can reach it.
        QVERIFY(desk.connectLink());
        auto *page = qobject_cast<WakeUpScreen *>(desk.navigator->pushNamed(QStringLiteral("/wakeupList")));
        QVERIFY(page);
        desk.navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk.navigator.get()));
        // The page opens on the form tab with no banner.
        QCOMPARE(page->tabBar()->currentIndex(), 0);
        QCOMPARE(page->bannerMessage(), QString());
        WakeUpFormScreen *form = page->form();
        QTRY_VERIFY(form->roomsLoaded());

        QTest::mouseClick(form->tomorrowChip(), Qt::LeftButton);
        QTest::keyClicks(form->timeField()->lineEdit(), QStringLiteral("07:05"));
        QTest::keyClicks(form->roomField()->lineEdit(), QStringLiteral("101"));
        QTest::mouseClick(form->wakeUpButton(), Qt::LeftButton);
        // A successful booking switches the page to the list tab.
        QTRY_COMPARE(page->tabBar()->currentIndex(), 1);
        // Waits until the simulator has heard the set record.
        QVERIFY(desk.waitForRecords(1));
        WakeUpRecordScreen *list = page->list();
        QTRY_COMPARE(list->dataSource()->rowCount(), 1);
        QCOMPARE(list->dataSource()->callAt(0).destination, QString("101"));

        QTest::mouseClick(list->grid()->viewport(), Qt::LeftButton, {}, list->grid()->deleteIconAt(0).center());
        QVERIFY(desk.waitForRecords(2));
        // The pause lets any further record arrive before the exact comparison, so no extra record
        // may have been sent.
        desk.settle(300);
        QCOMPARE(desk.sim.records(), QStringList({QStringLiteral("WKP0705101"), QStringLiteral("WKP    101")}));
        QTRY_COMPARE(list->dataSource()->rowCount(), 0);
    }

    void bannerFollowsTheWatcherWithoutLosingTheForm()
    {
        FrontDeskFixture desk;
        // A second route name also opens the wake-up page.
        auto *page = qobject_cast<WakeUpScreen *>(desk.navigator->pushNamed(QStringLiteral("/wakeup_screen")));
        desk.navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk.navigator.get()));
        // No call-server link has been made here, so the banner reports it.
        QCOMPARE(page->bannerMessage(), QString("Orvel Disconnected"));
        WakeUpFormScreen *form = page->form();
        QTest::keyClicks(form->timeField()->lineEdit(), QStringLiteral("06:"));
        // Going offline changes the banner at once, with no polling.
        desk.connectivity()->isOnline = false;
        QCOMPARE(page->bannerMessage(), QString("Internet disconnected"));
        // The form object and its half-typed time survive the banner change.
        QCOMPARE(page->form(), form);
        QCOMPARE(form->timeField()->text(), QString("06:"));
    }
};

QTEST_MAIN(TestWakeUpScreen)
#include "tst_wake_up_screen.moc"
