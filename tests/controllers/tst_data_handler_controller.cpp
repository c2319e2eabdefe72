/*
 * Tests DataHandlerController::fetchData against a CloudSyncFixture rebuilt for each test. Without
 * a stored call-server address it only sets isFirstLaunch to false. Otherwise it raises and then
 * lowers the loading flag around the download and reloads the room and wake-up lists. A failed
 * download still leaves loading off.
 */
#include "controllers/data_handler_controller.h"
#include "support/cloud_sync_fixture.h"

#include <QSignalSpy>
#include <QtTest>

class TestDataHandlerController : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void withoutAnAddressOnlyTheFirstLaunchFlagIsWritten()
    {
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        DataHandlerController controller;
        QSignalSpy loading(&controller.isLoading, &ObservableBase::changed);
        runTask(controller.fetchData());
        QCOMPARE(PreferenceStore::instance().getBool(PreferenceKeys::isFirstLaunch), std::optional<bool>(false));
        // No loading change and no cloud commits show that nothing was fetched.
        QCOMPARE(loading.count(), 0);
        QCOMPARE(f->cloud->commits, 0);
    }

    void anEmptyCloudReloadsTheListsAndClearsTheFlag()
    {
        DataHandlerController controller;
        QList<bool> seen;
        connect(&controller.isLoading, &ObservableBase::changed, this, [&] { seen << controller.getLoading(); });
        int wakeUpReloads = 0;
        CloudSync::hooks().reloadWakeUpList = [&]() -> QCoro::Task<> { ++wakeUpReloads; co_return; };
        runTask(controller.fetchData());
        // Loading goes to true and back to false, once each.
        QCOMPARE(seen, QList<bool>({true, false}));
        QCOMPARE(f->rooms->ipValue.value(), CloudSyncFixture::address);
        QCOMPARE(wakeUpReloads, 1);
    }

    void aFailedDownloadStillClearsTheFlag()
    {
        DataHandlerController controller;
        f->cloud->failReads = true;
        // The CloudError reaches the caller, yet the loading flag is already false afterwards.
        QVERIFY_THROWS_EXCEPTION(CloudError, runTask(controller.fetchData()));
        QVERIFY(!controller.getLoading());
    }
};

QTEST_GUILESS_MAIN(TestDataHandlerController)
#include "tst_data_handler_controller.moc"
