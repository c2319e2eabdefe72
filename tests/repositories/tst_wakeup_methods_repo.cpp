// Wake-up calls: booking and deletion online and offline, and the push of both.
#include "repositories/wakeup_methods_repo.h"
#include "support/cloud_sync_fixture.h"

#include <QtTest>

namespace {
const QString A = CloudSyncFixture::address;

WakeUpModel call(const QString &id)
{
    WakeUpModel c;
    c.id = id;
    c.time = QStringLiteral("06:30");
    c.date = QStringLiteral("2026-03-08");
    c.destination = QStringLiteral("101");
    c.ipAddress = A;
    return c;
}
} // namespace

class TestWakeupMethodsRepo : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    DatabaseHelper db;
    int reloads = 0;
    int formCleared = 0;

    QList<CloudDocument> cloudCalls() { return runTask(f->cloud->get(CloudQuery("wakeup"))); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<CloudSyncFixture>();
        reloads = formCleared = 0;
        CloudSync::hooks().reloadWakeUpList = [this]() -> QCoro::Task<> { ++reloads; co_return; };
        CloudSync::hooks().clearWakeUpForm = [this] { ++formCleared; };
    }
    void cleanup() { f.reset(); }

    void aCallBookedOnlineTakesTheCloudId()
    {
        QVERIFY(runTask(WakeUpRepo().addWakeUpCall(call("form-uuid"), &f->form)));
        const auto docs = cloudCalls();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.first().fields.value("id").toString(), docs.first().id());
        const auto local = runTask(db.getWakeUpCalls(A));
        QCOMPARE(local.size(), 1);
        QCOMPARE(local.first().id, docs.first().id());
        QCOMPARE(local.first().sync, 1);
        QCOMPARE(formCleared, 1);
        QCOMPARE(reloads, 1);
        QCOMPARE(f->overlay->hidden, 1);
    }

    void aCallBookedOfflineWaitsAndIsPushedOnce()
    {
        f->setOnline(false);
        QVERIFY(runTask(WakeUpRepo().addWakeUpCall(call("form-uuid"), &f->form)));
        QCOMPARE(runTask(db.getUnsyncWakeUpCalls()).first().id, QStringLiteral("form-uuid"));
        QVERIFY(cloudCalls().isEmpty());

        f->setOnline(true);
        runTask(WakeUpRepo().syncWakeUpCalls());
        const auto docs = cloudCalls();
        QCOMPARE(docs.size(), 1);
        const auto local = runTask(db.getWakeUpCalls(A));
        QCOMPARE(local.size(), 1);
        QCOMPARE(local.first().id, docs.first().id());
        QCOMPARE(local.first().sync, 1);
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(cloudCalls().size(), 1);
    }

    void aCallWhoseCloudWriteFailsWaitsForThePush()
    {
        f->cloud->failWritesTo = QStringLiteral("wakeup/");
        QVERIFY(runTask(WakeUpRepo().addWakeUpCall(call("form-uuid"), &f->form)));
        QCOMPARE(runTask(db.getUnsyncWakeUpCalls()).size(), 1);
        f->cloud->failWritesTo.clear();
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(cloudCalls().size(), 1);
    }

    void aCallDeletedOfflineIsDeletedInTheCloudByThePush()
    {
        WakeUpRepo repo;
        runTask(repo.addWakeUpCall(call("x"), &f->form));
        const QString id = cloudCalls().first().id();
        f->setOnline(false);
        runTask(repo.deleteWakeUpCall(id));
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        QCOMPARE(runTask(db.getPendingDeletions()), QStringList{id});
        QCOMPARE(cloudCalls().size(), 1);
        f->setOnline(true);
        runTask(repo.syncWakeUpCalls());
        QVERIFY(cloudCalls().isEmpty());
        QVERIFY(runTask(db.getPendingDeletions()).isEmpty());
    }

    void aCallDeletedOnlineGoesFromBothStores()
    {
        WakeUpRepo repo;
        runTask(repo.addWakeUpCall(call("x"), &f->form));
        runTask(repo.deleteWakeUpCall(cloudCalls().first().id()));
        QVERIFY(cloudCalls().isEmpty());
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        QVERIFY(runTask(db.getPendingDeletions()).isEmpty());
    }

    void aFailedCloudDeleteIsKeptForThePush()
    {
        WakeUpRepo repo;
        runTask(repo.addWakeUpCall(call("x"), &f->form));
        const QString id = cloudCalls().first().id();
        f->cloud->failWritesTo = QStringLiteral("wakeup/");
        runTask(repo.deleteWakeUpCall(id));
        QCOMPARE(runTask(db.getPendingDeletions()), QStringList{id});
        f->cloud->failWritesTo.clear();
        runTask(repo.syncWakeUpCalls());
        QVERIFY(cloudCalls().isEmpty());
    }

    void thePushWaitsWhileOfflineOrWithoutAnAddress()
    {
        f->setOnline(false);
        runTask(WakeUpRepo().addWakeUpCall(call("a"), &f->form));
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(f->cloud->commits, 0);
        f->setOnline(true);
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(f->cloud->commits, 0);
    }
};

QTEST_GUILESS_MAIN(TestWakeupMethodsRepo)
#include "tst_wakeup_methods_repo.moc"
