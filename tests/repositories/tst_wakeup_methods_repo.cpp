// Wake-up calls: booking and deletion online and offline, and the push of both.
#include "repositories/wakeup_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/started_task.h"

#include <QtTest>

namespace {
// The fixture's address; every call gets it as its ipAddress, so getWakeUpCalls(A) lists exactly
// the calls these tests create.
const QString A = CloudSyncFixture::address;

// Builds a call with fixed time, date and room, where only the id differs; the id stands for the
// form's own id and the tests check whether it survives storage.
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

// Each test drives WakeUpRepo against the fixture's fake cloud and the local DatabaseHelper, then
// checks both stores; reloads and formCleared count the calls into the CloudSync hooks.
class TestWakeupMethodsRepo : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;
    DatabaseHelper db;
    int reloads = 0;
    int formCleared = 0;

    // Reads every document in the fake cloud's "wakeup" collection and waits for the result, so
    // each check sees what the cloud holds at that moment.
    QList<CloudDocument> cloudCalls() { return runTask(f->cloud->get(CloudQuery("wakeup"))); }

private Q_SLOTS:
    void init()
    {
        // A fresh fixture per test resets the cloud, gate and overlay counters that the assertions
        // compare against small fixed numbers.
        f = std::make_unique<CloudSyncFixture>();
        reloads = formCleared = 0;
        // The hooks are global, so init replaces them before every test; otherwise a hook from an
        // earlier fixture could run instead of these counters.
        CloudSync::hooks().reloadWakeUpList = [this]() -> QCoro::Task<> { ++reloads; co_return; };
        CloudSync::hooks().clearWakeUpForm = [this] { ++formCleared; };
    }
    void cleanup() { f.reset(); }

    void aCallBookedOnlineTakesTheCloudId()
    {
        // An online booking stores the call under the id the cloud chose, not "form-uuid", marks
        // it synced (sync 1), clears the form, reloads the list once and hides the overlay once.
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
        // Offline, the call waits locally under the form's id as unsynced, and nothing reaches the
        // cloud.
        QCOMPARE(runTask(db.getUnsyncWakeUpCalls()).first().id, QStringLiteral("form-uuid"));
        QVERIFY(cloudCalls().isEmpty());

        f->setOnline(true);
        runTask(WakeUpRepo().syncWakeUpCalls());
        const auto docs = cloudCalls();
        QCOMPARE(docs.size(), 1);
        const auto local = runTask(db.getWakeUpCalls(A));
        QCOMPARE(local.size(), 1);
        // After the push, the local row takes the cloud document's id, so the row is renamed and
        // not copied.
        QCOMPARE(local.first().id, docs.first().id());
        QCOMPARE(local.first().sync, 1);
        // A second push finds nothing unsynced, so the cloud still holds one document.
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(cloudCalls().size(), 1);
    }

    void aCallWhoseCloudWriteFailsWaitsForThePush()
    {
        // Writes under "wakeup/" fail, yet the booking still reports success because the local
        // store kept it for a later push.
        f->cloud->failWritesTo = QStringLiteral("wakeup/");
        QVERIFY(runTask(WakeUpRepo().addWakeUpCall(call("form-uuid"), &f->form)));
        QCOMPARE(runTask(db.getUnsyncWakeUpCalls()).size(), 1);
        f->cloud->failWritesTo.clear();
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(cloudCalls().size(), 1);
    }

    // A call the local store refuses is reported as not stored and is in neither store, online
    // or offline.
    void aCallTheLocalStoreRefusesIsInNeitherStore_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void aCallTheLocalStoreRefusesIsInNeitherStore()
    {
        QFETCH(bool, online);
        f->setOnline(online);
        // The trigger aborts every insert into wakeup, so the local store refuses the booking.
        runTask(db.rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_wakeup BEFORE INSERT ON wakeup BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        QVERIFY(!runTask(WakeUpRepo().addWakeUpCall(call("form-uuid"), &f->form)));
        QVERIFY(cloudCalls().isEmpty());
        // Zero commits shows the cloud write is never tried once the local insert fails.
        QCOMPARE(f->cloud->commits, 0);
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        QCOMPARE(formCleared, 0);
        // The overlay is hidden even on failure, while the form is left filled so the entry is not
        // lost.
        QCOMPARE(f->overlay->hidden, 1);
        // Nothing is left for a push to send either.
        f->setOnline(true);
        runTask(WakeUpRepo().syncWakeUpCalls());
        QVERIFY(cloudCalls().isEmpty());
    }

    // While the booking's cloud write is on its way, the call already waits in the local store
    // under the id the cloud gets; a push and a merge of an older result meanwhile neither
    // duplicate it nor remove it.
    void aCallWaitsLocallyWhileItsCloudWriteIsHeld()
    {
        // The gate stops the next commit to "wakeup/" partway, so the booking coroutine stays
        // suspended in the middle of its cloud write.
        f->gate->holdNextCommit(QStringLiteral("wakeup/"));
        WakeUpRepo clerk;
        StartedTask booking(clerk.addWakeUpCall(call("form-uuid"), &f->form));
        QVERIFY(f->gate->waitUntilHeld());
        const auto waiting = runTask(db.getWakeUpCalls(A));
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first().sync, 0);
        // The id differs from the form's id while the write is still held, so the cloud id is
        // chosen and stored locally before the write finishes.
        QVERIFY(waiting.first().id != QStringLiteral("form-uuid"));
        WakeUpRepo other;
        // Merging an empty result must keep the row because it is still unsynced (sync 0).
        runTask(other.mergeCloudCalls(A, {}));
        // A push started during the held write must not send the same call a second time.
        StartedTask push(WakeUpRepo().syncWakeUpCalls());
        f->gate->release();
        QVERIFY(booking.finish());
        QVERIFY(push.finish());

        const auto docs = cloudCalls();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.first().id(), waiting.first().id);
        const auto local = runTask(db.getWakeUpCalls(A));
        QCOMPARE(local.size(), 1);
        QCOMPARE(local.first().id, waiting.first().id);
        QCOMPARE(local.first().sync, 1);
    }

    void aCallDeletedOfflineIsDeletedInTheCloudByThePush()
    {
        WakeUpRepo repo;
        runTask(repo.addWakeUpCall(call("x"), &f->form));
        // The booking ran online, so the local id and the cloud id are the same.
        const QString id = cloudCalls().first().id();
        f->setOnline(false);
        runTask(repo.deleteWakeUpCall(id));
        QVERIFY(runTask(db.getWakeUpCalls(A)).isEmpty());
        // Offline, the local row is removed at once, and the id is kept as a pending deletion
        // until a push can delete it in the cloud.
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
        // The failed cloud delete leaves the id pending, and a later push completes the delete.
        f->cloud->failWritesTo = QStringLiteral("wakeup/");
        runTask(repo.deleteWakeUpCall(id));
        QCOMPARE(runTask(db.getPendingDeletions()), QStringList{id});
        f->cloud->failWritesTo.clear();
        runTask(repo.syncWakeUpCalls());
        QVERIFY(cloudCalls().isEmpty());
    }

    void aCallCancelledWhileThePushRunsIsNotWrittenBack()
    {
        runTask(db.insertWakeUp(call("W-1")));
        runTask(db.insertWakeUp(call("W-2")));
        // Holding W-1's commit pauses the push after it has read both waiting calls, so the cancel
        // of W-2 runs while the push still holds W-2.
        f->gate->holdNextCommit("wakeup/W-1");
        WakeUpRepo pusher;
        StartedTask push(pusher.syncWakeUpCalls());
        QVERIFY(f->gate->waitUntilHeld());
        WakeUpRepo clerk;
        StartedTask cancel(clerk.deleteWakeUpCall("W-2"));
        f->gate->release();
        QVERIFY(push.finish());
        QVERIFY(cancel.finish());

        QStringList inCloud;
        for (const CloudDocument &doc : cloudCalls())
            inCloud << doc.id();
        // Only W-1 ends up in the cloud, so the push must not write W-2 back after the cancel.
        QCOMPARE(inCloud, QStringList({"W-1"}));
        const auto local = runTask(db.getWakeUpCalls(A));
        QCOMPARE(local.size(), 1);
        QCOMPARE(local.first().sync, 1);
        QVERIFY(runTask(db.getPendingDeletions()).isEmpty());
    }

    void manyWaitingCallsGoInSeveralCommits()
    {
        QList<WakeUpModel> calls;
        // With 1001 calls, the expected sorted sizes are one commit of 1 and eight full commits;
        // this adds up only when pushWritesPerCommit is 125.
        for (int i = 0; i < 1001; ++i)
            calls << call(QStringLiteral("W-%1").arg(i));
        runTask(db.insertWakeUpsBatch(calls));
        runTask(WakeUpRepo().syncWakeUpCalls());
        QList<int> sizes = f->cloud->commitSizes;
        std::sort(sizes.begin(), sizes.end());
        QList<int> expected(8, CloudSync::pushWritesPerCommit);
        expected.prepend(1);
        QCOMPARE(sizes, expected);
        QCOMPARE(cloudCalls().size(), 1001);
        QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
    }

    void thePushWaitsWhileOfflineOrWithoutAnAddress()
    {
        f->setOnline(false);
        // The booking waits locally, and the push while offline commits nothing.
        runTask(WakeUpRepo().addWakeUpCall(call("a"), &f->form));
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(f->cloud->commits, 0);
        f->setOnline(true);
        // Without a stored ip address the push also commits nothing, even when online.
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(WakeUpRepo().syncWakeUpCalls());
        QCOMPARE(f->cloud->commits, 0);
    }

    // The deletion counts once stored, online or as a pending deletion; a local store that
    // refuses it reports false, and the call stays.
    void aDeletionTellsWhetherItWasStored()
    {
        WakeUpRepo repo;
        runTask(repo.addWakeUpCall(call("x"), &f->form));
        const QString id = cloudCalls().first().id();
        f->setOnline(false);
        // Offline, the deletion still counts as stored because it is recorded as a pending
        // deletion.
        QVERIFY(runTask(repo.deleteWakeUpCall(id)));
        // Booked offline, so the local row keeps the id "y" that the delete below targets.
        runTask(repo.addWakeUpCall(call("y"), &f->form));
        runTask(db.rawQuery(QStringLiteral(
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON wakeup BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        QVERIFY(!runTask(repo.deleteWakeUpCall(QStringLiteral("y"))));
        // The trigger aborts the delete, so the call "y" is still the one row left.
        QCOMPARE(runTask(db.getWakeUpCalls(A)).size(), 1);
    }

    // What another desk booked or cancelled reaches this desk's store; what this desk still has
    // to push, or has deleted and not yet pushed, is left alone.
    void cloudCallsAreMergedIntoTheLocalStore()
    {
        WakeUpRepo repo;
        WakeUpModel other = call("other-desk");
        // A synced call that exists only in the cloud should be added locally.
        other.sync = 1;
        runTask(f->cloud->set(QStringLiteral("wakeup/other-desk"), CloudSync::wakeUpFields(other)));
        WakeUpModel deletedHere = call("deleted-here");
        runTask(f->cloud->set(QStringLiteral("wakeup/deleted-here"), CloudSync::wakeUpFields(deletedHere)));
        // In the cloud but deleted here and not yet pushed, so the merge must not bring it back.
        runTask(db.insertPendingDeletion(QStringLiteral("deleted-here")));
        WakeUpModel waiting = call("waiting");
        waiting.sync = 0;
        runTask(db.insertWakeUp(waiting));
        WakeUpModel cancelledElsewhere = call("cancelled-elsewhere");
        cancelledElsewhere.sync = 1;
        // Synced locally but missing from the cloud, so the merge treats it as cancelled elsewhere
        // and removes it.
        runTask(db.insertWakeUp(cancelledElsewhere));
        WakeUpModel otherServer = call("other-server");
        // Its address differs from A, so it never shows in the list for A.
        otherServer.ipAddress = QStringLiteral("10.9.9.9");
        runTask(f->cloud->set(QStringLiteral("wakeup/other-server"), CloudSync::wakeUpFields(otherServer)));

        runTask(repo.mergeCloudCalls(A, cloudCalls()));
        QStringList ids;
        for (const WakeUpModel &c : runTask(db.getWakeUpCalls(A)))
            ids << c.id + QLatin1Char('/') + QString::number(c.sync);
        ids.sort();
        // Of the five cases, only the other desk's call and the unsynced local call remain under
        // A.
        QCOMPARE(ids, QStringList({"other-desk/1", "waiting/0"}));
        QCOMPARE(reloads, 1);
        // Nothing changed: no reload.
        runTask(repo.mergeCloudCalls(A, cloudCalls()));
        QCOMPARE(reloads, 1);
    }

    // A result read before this desk's own booking must not remove that booking.
    void anOlderResultKeepsACallTheCloudHoldsNow()
    {
        WakeUpRepo repo;
        // This snapshot is taken before the booking and holds no call; merging it afterwards must
        // not delete the new synced call.
        const QList<CloudDocument> before = cloudCalls();
        QVERIFY(runTask(repo.addWakeUpCall(call("new"), &f->form)));
        runTask(repo.mergeCloudCalls(A, before));
        QCOMPARE(runTask(db.getWakeUpCalls(A)).size(), 1);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWakeupMethodsRepo)
#include "tst_wakeup_methods_repo.moc"
