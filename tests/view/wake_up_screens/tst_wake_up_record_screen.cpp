// The wake-up list on a virtual clock: what it shows, the 300 s refresh across midnight, the
// cancel from a row, and calls booked or cancelled at another desk arriving while it is open.
#include "view/wake_up_screens/wake_up_record_screen.h"

#include "controllers/data_handler_controller.h"
#include "repositories/cloud_sync_support.h"
#include "view/wake_up_screens/wake_up_data_source.h"
#include "view/wake_up_screens/wake_up_desk.h"

#include <QtTest>

namespace {
// Each listed call as "date time", in the data source's order.
QStringList shown(WakeUpRecordScreen *list)
{
    QStringList out;
    for (const WakeUpModel &call : list->dataSource()->calls())
        out << call.date + QLatin1Char(' ') + call.time;
    return out;
}

// A fresh list per test, shown so that its loading starts.
std::unique_ptr<WakeUpRecordScreen> openList()
{
    auto list = std::make_unique<WakeUpRecordScreen>();
    list->resize(900, 600);
    list->show();
    return list;
}
} // namespace

class TestWakeUpRecordScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheCallsStillToCome()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        // At 10:00, 10:04 is only four minutes ahead and is left out, while 10:06 is kept.
        desk.addCall("2026-03-07", "10:04");
        desk.addCall("2026-03-07", "10:06");
        desk.addCall("2026-03-08", "06:00");
        // A call with no date is not listed either.
        desk.addCall("", "07:00");
        auto list = openList();
        QTRY_COMPARE(shown(list.get()), QStringList({"2026-03-07 10:06", "2026-03-08 06:00"}));
        // With calls listed, the no-data view stays hidden.
        QVERIFY(!list->showsNoDataView());
        // Row 1 shows its stored date 2026-03-08 as "Mar 08 2026".
        QCOMPARE(list->dataSource()->index(1, WakeUpDataSource::DateColumn).data().toString(), QString("Mar 08 2026"));
    }

    void theRefreshDropsPastCallsAcrossMidnight()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(23, 50)));
        desk.addCall("2026-03-07", "23:57");
        desk.addCall("2026-03-08", "00:20");
        desk.addCall("2026-03-08", "06:00");
        auto list = openList();
        // All three calls are listed at 23:50.
        QTRY_COMPARE(shown(list.get()).size(), 3);
        // One refresh brings the clock to 23:55; 23:57 is then two minutes off and drops.
        desk.clock.advance(WakeUpRecordScreen::refreshInterval);
        QTRY_COMPARE(shown(list.get()), QStringList({"2026-03-08 00:20", "2026-03-08 06:00"}));
        // 00:20 of the new day is gone after the refresh at 00:25.
        for (int i = 0; i < 7; ++i)
            desk.clock.advance(WakeUpRecordScreen::refreshInterval);
        QTRY_COMPARE(shown(list.get()), QStringList({"2026-03-08 06:00"}));
    }

    void theWasteBinCancelsTheCallThenQueuesTheCancelRecord()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        desk.addCall("2026-03-08", "07:05", "101");
        auto list = openList();
        QTRY_COMPARE(list->dataSource()->rowCount(), 1);
        // Clicks the centre of the bin icon on row 0.
        QTest::mouseClick(list->grid()->viewport(), Qt::LeftButton, {}, list->grid()->deleteIconAt(0).center());
        // The cancel record keeps four spaces where the time would be, then the room.
        QTRY_COMPARE(desk.records(), QStringList({"WKP    101"}));
        QVERIFY(desk.calls().isEmpty());
        // The cancelled call also leaves the cloud store.
        QVERIFY(runTask(desk.env.cloud->get(CloudQuery("wakeup"))).isEmpty());
        QTRY_COMPARE(list->dataSource()->rowCount(), 0);
    }

    // A call that is still stored still rings: the call server must not hear it was cancelled.
    void aCancelThatIsNotStoredKeepsTheRowAndSendsNothing()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        desk.addCall("2026-03-08", "07:05", "101");
        // The trigger aborts every delete from `wakeup`, so the cancel cannot be stored.
        runTask(DatabaseHelper().rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON wakeup BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        auto list = openList();
        QTRY_COMPARE(list->dataSource()->rowCount(), 1);
        // Awaits the cancel of row 0 directly rather than clicking the icon.
        runTask(list->deleteCall(0));
        QVERIFY(desk.records().isEmpty());
        QCOMPARE(desk.calls().size(), 1);
        QCOMPARE(list->dataSource()->rowCount(), 1);
    }

    void withoutACallServerTheListSaysSo()
    {
        // An empty address gives a desk with no call server.
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)), QString());
        auto list = openList();
        QTRY_VERIFY(list->showsNoDataView());
    }

    void theSpinnerFollowsTheDownload()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        auto list = openList();
        QTRY_VERIFY(!list->showsNoDataView());
        // Registers a download controller after the list is open; the spinner follows its loading
        // flag at once, without polling.
        auto *download = putController(std::make_unique<DataHandlerController>(), true);
        download->setLoading(true);
        QVERIFY(list->showsDownloadSpinner());
        download->setLoading(false);
        QVERIFY(!list->showsDownloadSpinner());
    }

    // Two desks share the cloud store: what the other desk books or cancels shows here without
    // reopening the list, and what waits here for the push is left alone.
    void callsOfTheOtherDeskArriveAndGoWhileTheListIsOpen()
    {
        WakeUpDesk desk(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        // With sync 0, the call is stored only locally, not in the cloud, as one still waiting for
        // the push.
        const WakeUpModel waiting = desk.addCall("2026-03-08", "05:30", "102", 0);
        auto list = openList();
        QTRY_COMPARE(shown(list.get()), QStringList({"2026-03-08 05:30"}));

        WakeUpModel other;
        other.id = QStringLiteral("otherDeskCall");
        other.time = QStringLiteral("06:45");
        other.date = QStringLiteral("2026-03-08");
        other.destination = QStringLiteral("101");
        other.ipAddress = desk.env.address();
        other.sync = 1;
        // Writes a call straight into the shared cloud store, as the other desk would.
        runTask(desk.env.cloud->set(QStringLiteral("wakeup/otherDeskCall"), CloudSync::wakeUpFields(other)));
        QTRY_COMPARE(shown(list.get()).size(), 2);
        QVERIFY(shown(list.get()).contains("2026-03-08 06:45"));

        // Removing it from the cloud drops its row from the list.
        runTask(desk.env.cloud->remove(QStringLiteral("wakeup/otherDeskCall")));
        QTRY_COMPARE(shown(list.get()), QStringList({"2026-03-08 05:30"}));
        QCOMPARE(desk.calls().size(), 1);
        // The local call that was not pushed survives the cloud change.
        QCOMPARE(desk.calls().first().id, waiting.id);
    }
};

QTEST_MAIN(TestWakeUpRecordScreen)
#include "tst_wake_up_record_screen.moc"
