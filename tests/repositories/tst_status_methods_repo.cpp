// The clerk's writes on rooms and stays: check-in, edit, check-out and room removal, online
// and offline, with the overlay contract and what a failed cloud write leaves for the push.
#include "repositories/status_methods_repo.h"
#include "runtime/spawn.h"
#include "support/cloud_sync_fixture.h"

#include <QtTest>

namespace {
// Every row here uses the fixture's address unless a test names another.
const QString A = CloudSyncFixture::address;

// Defaults give a vacant, synced room of A.
RoomModel room(const QString &id, const QString &number, qint64 sync = 1, const QString &ip = A)
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = QStringLiteral("vacant");
    r.ipAddress = ip;
    r.sync = sync;
    return r;
}

// The same field builder the sync code uses, so seeded cloud rooms look like pushed ones.
CloudFields cloudRoom(const RoomModel &r)
{
    return CloudSync::roomFields(r);
}

// The form the clerk's writes are started from (their overlay's context).
QObject *form()
{
    // Static, so one object lives across all tests and every write started through this helper
    // shares its context.
    static QObject screen;
    return &screen;
}

QCoro::Task<bool> checkIn(StatusRepo &repo, const QString &number, QObject *context = form())
{
    return repo.addGuestData(number, QStringLiteral("Ann Lee"), QStringLiteral("ann@example.com"), QStringLiteral("US"),
                             QStringLiteral("2025550100"), QStringLiteral("+1"), QStringLiteral("2026-03-07"),
                             QStringLiteral("2026-03-09"), QStringLiteral("14:00"), QStringLiteral("2"),
                             QStringLiteral("11:00"), context);
}

QCoro::Task<bool> edit(StatusRepo &repo, const QString &number, const QString &name, QObject *context = form())
{
    return repo.updateGuestData(number, name, QStringLiteral("new@example.com"), QStringLiteral("2025550199"),
                                QStringLiteral("US"), QStringLiteral("+1"), QStringLiteral("2026-03-07"),
                                QStringLiteral("2026-03-10"), QStringLiteral("15:00"), QStringLiteral("10:00"),
                                QStringLiteral("3"), context);
}

// Lets a test start a write and watch it end: into stays empty until the task returns its result.
QCoro::Task<> storeResult(QCoro::Task<bool> task, std::optional<bool> *into)
{
    *into = co_await std::move(task);
}

std::optional<GuestInfoModel> localStay(const QString &id)
{
    for (const auto &g : runTask(DatabaseHelper().getGuests(A)))
        if (g.id == id)
            return g;
    // Falls back to a raw query by id, so a row getGuests does not return is still found.
    const auto rows = runTask(DatabaseHelper().rawQuery(QStringLiteral("SELECT * FROM guestData WHERE id = ?"), {id}));
    if (rows.isEmpty())
        return std::nullopt;
    return GuestInfoModel::fromJson(rows.first());
}

RoomModel localRoom(const QString &id)
{
    for (const auto &r : runTask(DatabaseHelper().getRooms(QString())))
        if (r.id == id)
            return r;
    // A default room with an empty id means none was found, which the removal test checks.
    return {};
}

QList<CloudDocument> cloudStays(CloudStore &store, const QString &roomId)
{
    // Every stay document under the room, active or not.
    return runTask(store.get(CloudQuery(CloudSync::guestCollection(roomId))));
}
} // namespace

class TestStatusMethodsRepo : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;

    // inCloud decides whether the room also exists in the cloud, which tests use to make a cloud
    // update fail.
    void seedRoom(const RoomModel &r, bool inCloud)
    {
        runTask(DatabaseHelper().insertRoom(r));
        if (inCloud)
            runTask(f->cloud->set(CloudSync::roomPath(r.id), cloudRoom(r)));
    }

private Q_SLOTS:
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void checkInOnlineWritesBothStoresAndEndsWithTheOverlay()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        QVERIFY(runTask(checkIn(repo, "101")));
        // The overlay is shown once and hidden once for a single write.
        QCOMPARE(f->overlay->shown, 1);
        QCOMPARE(f->overlay->hidden, 1);
        const RoomModel r = localRoom("R1");
        QCOMPARE(r.guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(r.sync, std::optional<qint64>(1));
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(1));
        const auto doc = runTask(f->cloud->getDocument("rooms/R1"));
        QCOMPARE(doc->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(doc->fields.value("checkOutDate").toString(), QStringLiteral("2026-03-09"));
        const auto stays = cloudStays(*f->cloud, "R1");
        QCOMPARE(stays.size(), 1);
        // All 15 fields of the stay reach the cloud document.
        QCOMPARE(stays.first().fields.size(), 15);
        QCOMPARE(stays.first().fields.value("isActive").toLongLong(), 1);
        QCOMPARE(stays.first().fields.value("time").toString(), QStringLiteral("11:00"));
        QCOMPARE(f->rooms->statusData.value().first().guestName, QStringLiteral("Ann Lee"));
    }

    void checkInForAnUnknownRoomStoresNothing()
    {
        StatusRepo repo;
        QVERIFY(!runTask(checkIn(repo, "999")));
        // Even a refused check-in hides the overlay once, and shows no snack message.
        QCOMPARE(f->overlay->hidden, 1);
        QVERIFY(f->snackBar->messages.isEmpty());
        QVERIFY(runTask(DatabaseHelper().getGuests(A)).isEmpty());
    }

    // The stay cannot be written: the room must stay vacant, and the caller hears "not stored".
    void checkInWhoseStayIsRefusedLeavesTheRoomVacant_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void checkInWhoseStayIsRefusedLeavesTheRoomVacant()
    {
        QFETCH(bool, online);
        seedRoom(room("R1", "101"), true);
        f->setOnline(online);
        // The trigger aborts every insert into guestData, so the stay's local write fails.
        runTask(DatabaseHelper().rawQuery(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON guestData BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        StatusRepo repo;
        QVERIFY(!runTask(checkIn(repo, "101")));
        // The room must remain vacant locally and in the cloud, since its stay was never stored.
        QCOMPARE(localRoom("R1").guestName, room("R1", "101").guestName);
        QVERIFY(!localStay("R1"));
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), room("R1", "101").guestName);
    }

    void checkInOfflineLeavesBothRowsWaiting()
    {
        seedRoom(room("R1", "101"), true);
        f->setOnline(false);
        StatusRepo repo;
        QVERIFY(runTask(checkIn(repo, "101")));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(0));
        // Offline, the cloud room is left vacant until the push.
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("vacant"));
        QVERIFY(cloudStays(*f->cloud, "R1").isEmpty());
    }

    void twoLocalRoomsWithTheSameNumberBothReceiveTheGuest()
    {
        seedRoom(room("R1", "101"), true);
        seedRoom(room("R2", "101"), true);
        StatusRepo repo;
        QVERIFY(runTask(checkIn(repo, "101")));
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(localRoom("R2").guestName, QStringLiteral("Ann Lee"));
        // The second room with the same number gets its own cloud stay.
        QCOMPARE(cloudStays(*f->cloud, "R2").size(), 1);
    }

    void checkInWhoseCloudWriteFailsWaitsForThePush()
    {
        seedRoom(room("R1", "101"), false); // the cloud has no room document: its update fails
        StatusRepo repo;
        QVERIFY(runTask(checkIn(repo, "101")));
        // The cloud failure shows as one snack message, yet the call still returns true.
        QCOMPARE(f->snackBar->messages.size(), 1);
        QVERIFY(f->snackBar->messages.first().startsWith("add guest data: "));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(0));
        QVERIFY(cloudStays(*f->cloud, "R1").isEmpty());

        // The push sends the room and the stay and marks the stay as synced.
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(cloudStays(*f->cloud, "R1").size(), 1);
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(1));
    }

    void loadingAStayFillsTheEditForm()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        QList<GuestInfoModel> loaded;
        // The hook is replaced so the test can capture each stay handed to the edit form.
        CloudSync::hooks().loadStayIntoEditForm = [&](GuestInfoModel stay) -> QCoro::Task<> {
            loaded << stay;
            co_return;
        };
        QVERIFY(runTask(repo.getGuestData("101")));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().guestName, QStringLiteral("Ann Lee"));
        // A room without a stay empties the form: it must not keep room 101's guest.
        QVERIFY(!runTask(repo.getGuestData("102")));
        // The call for the missing room still calls the hook, with an empty stay.
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.last().guestName, QString());
        QCOMPARE(loaded.last().roomNumber, QString());
        // The empty stay is not active either.
        QVERIFY(loaded.last().isActive != 1);
    }

    // A stay taken at another desk whose row has not reached this desk: the cloud has it.
    void aStayOnlyInTheCloudIsLoadedFromThere_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void aStayOnlyInTheCloudIsLoadedFromThere()
    {
        QFETCH(bool, online);
        RoomModel r = room("R1", "101");
        r.guestName = QStringLiteral("Bert Novak");
        seedRoom(r, true);
        GuestInfoModel stay;
        stay.id = "R1";
        stay.isActive = 1;
        stay.guestName = "Bert Novak";
        stay.roomNumber = "101";
        stay.ipAddress = A;
        stay.phoneNumber = "2079460958";
        stay.countryCode = "44";
        runTask(f->cloud->add(CloudSync::guestCollection("R1"), CloudSync::guestFields(stay)));
        // An older, inactive stay sits beside the active one; only the active one may be loaded.
        runTask(f->cloud->add(CloudSync::guestCollection("R1"), {{"id", "R1"}, {"isActive", 0}, {"guestName", "Old Guest"},
                                                               {"roomNumber", "101"}, {"ipAddress", A}}));
        f->setOnline(online);
        QList<GuestInfoModel> loaded;
        CloudSync::hooks().loadStayIntoEditForm = [&](GuestInfoModel g) -> QCoro::Task<> {
            loaded << g;
            co_return;
        };
        StatusRepo repo;
        // Online, the call succeeds; offline it returns false and hands the form an empty stay.
        QCOMPARE(runTask(repo.getGuestData("101")), online);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().guestName, online ? QStringLiteral("Bert Novak") : QString());
        QCOMPARE(loaded.first().phoneNumber, online ? QStringLiteral("2079460958") : QString());
        // Only read: the next download brings the row.
        QVERIFY(!localStay("R1"));
    }

    void anUnreachableCloudLoadsNoStay()
    {
        seedRoom(room("R1", "101"), true);
        f->cloud->failReads = true;
        GuestInfoModel loaded;
        // A name is set beforehand, so the check proves the hook received an empty stay.
        loaded.guestName = QStringLiteral("Anna Berg");
        CloudSync::hooks().loadStayIntoEditForm = [&](GuestInfoModel g) -> QCoro::Task<> {
            loaded = g;
            co_return;
        };
        QVERIFY(!runTask(StatusRepo().getGuestData("101")));
        QCOMPARE(loaded.guestName, QString());
    }

    // The edit runs behind the form's overlay from its first cloud read to its last write.
    void editRunsBehindTheFormsOverlay()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        runTask(f->rooms->getIpAndSetRoomData());
        // The count already includes the check-in's overlay, so only the edit's is added below.
        const int before = f->overlay->shown;
        // Commits are held, so the edit stops at its cloud commit with the overlay still shown.
        f->cloud->holdCommits = true;
        std::optional<bool> stored;
        QCoro::Task<> running = storeResult(edit(repo, "101", "Ann Lee-Smith", &f->form), &stored);
        // Waits until the edit has reached its commit.
        QTRY_COMPARE(f->cloud->heldCommits, 1);
        QCOMPARE(f->overlay->shown, before + 1);
        QVERIFY(f->overlay->isShown());
        QCOMPARE(f->overlay->contexts.last(), &f->form);
        // No result yet while the commit is held.
        QVERIFY(!stored);
        f->cloud->holdCommits = false;
        QTRY_VERIFY(stored.has_value());
        QVERIFY(*stored);
        QVERIFY(!f->overlay->isShown());
        QCOMPARE(localStay("R1")->guestName, QStringLiteral("Ann Lee-Smith"));
    }

    // Without the widget it was started from, no overlay write starts: a programming error.
    void anOverlayWriteWithoutItsFormIsRefused()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        runTask(f->rooms->getIpAndSetRoomData());
        const int commits = f->cloud->commits;
        // A null context throws invalid_argument before any commit or local write.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, runTask(edit(repo, "101", "Ann Lee-Smith", nullptr)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, runTask(checkIn(repo, "101", nullptr)));
        QCOMPARE(f->cloud->commits, commits);
        QCOMPARE(localStay("R1")->guestName, QStringLiteral("Ann Lee"));
        QVERIFY(!f->overlay->isShown());
    }

    void editOnlineUpdatesTheCurrentStayEverywhere()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        // An inactive stay beside the active one; the edit must leave it as it was.
        runTask(f->cloud->add(CloudSync::guestCollection("R1"), {{"id", "R1"}, {"isActive", 0}, {"guestName", "Old Guest"}}));
        runTask(f->rooms->getIpAndSetRoomData());
        int filled = 0;
        CloudSync::hooks().loadStayIntoEditForm = [&](GuestInfoModel) -> QCoro::Task<> { ++filled; co_return; };
        QVERIFY(runTask(edit(repo, "101", "Ann Lee-Smith")));
        // After the edit the form is filled once more, with the edited stay.
        QCOMPARE(filled, 1);
        QCOMPARE(localStay("R1")->email, QStringLiteral("new@example.com"));
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(1));
        QCOMPARE(localRoom("R1").checkOutDate, QStringLiteral("2026-03-10"));
        const auto active = runTask(f->cloud->get(CloudQuery("rooms/R1/guestData").whereEqual("isActive", 1)));
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.first().fields.value("guestName").toString(), QStringLiteral("Ann Lee-Smith"));
        QCOMPARE(active.first().fields.value("numberOfGuests").toString(), QStringLiteral("3"));
        const auto old = runTask(f->cloud->get(CloudQuery("rooms/R1/guestData").whereEqual("isActive", 0)));
        QCOMPARE(old.first().fields.value("guestName").toString(), QStringLiteral("Old Guest"));
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("Ann Lee-Smith"));
    }

    void editOnlineWithoutACloudStayKeepsTheChangeForThePush()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        // The check-in happens offline, so the cloud has no stay for the edit to update.
        f->setOnline(false);
        runTask(checkIn(repo, "101"));
        f->setOnline(true);
        runTask(f->rooms->getIpAndSetRoomData());
        QVERIFY(runTask(edit(repo, "101", "Ann Lee-Smith")));
        QCOMPARE(localStay("R1")->guestName, QStringLiteral("Ann Lee-Smith"));
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(0));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
        QVERIFY(cloudStays(*f->cloud, "R1").isEmpty());
    }

    void editWithoutAnyStayChangesNothing()
    {
        seedRoom(room("R1", "101"), true);
        runTask(f->rooms->getIpAndSetRoomData());
        StatusRepo repo;
        QVERIFY(!runTask(edit(repo, "101", "Nobody")));
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("vacant"));
        QCOMPARE(f->overlay->hidden, 1);
    }

    void checkOutOnlineEndsTheStayInTheCloud()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        QVERIFY(runTask(repo.removeGuestNameCheckOut("101", &f->form)));
        QVERIFY(!localStay("R1"));
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("vacant"));
        const auto doc = runTask(f->cloud->getDocument("rooms/R1"));
        QCOMPARE(doc->fields.value("guestName").toString(), QStringLiteral("vacant"));
        QCOMPARE(doc->fields.value("checkInDate").toString(), QString());
        QCOMPARE(cloudStays(*f->cloud, "R1").first().fields.value("isActive").toLongLong(), 0);
        // Two overlays each way: one for the check-in, one for the check-out.
        QCOMPARE(f->overlay->shown, 2);
        QCOMPARE(f->overlay->hidden, 2);
    }

    void checkOutOfflineKeepsTheEndedStayForThePush()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        f->setOnline(false);
        QVERIFY(runTask(repo.removeGuestNameCheckOut("101", &f->form)));
        const auto stay = localStay("R1");
        QVERIFY(stay);
        QCOMPARE(stay->isActive, 0);
        QCOMPARE(stay->sync, std::optional<qint64>(0));
        // The ended stay keeps its other fields for the push.
        QCOMPARE(stay->email, QStringLiteral("ann@example.com"));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
        QCOMPARE(cloudStays(*f->cloud, "R1").first().fields.value("isActive").toLongLong(), 1);

        f->setOnline(true);
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("vacant"));
        const auto stays = cloudStays(*f->cloud, "R1");
        // Still one stay document: the push updates it instead of adding one.
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().fields.value("isActive").toLongLong(), 0);
    }

    void checkOutOnlineWithoutACloudRoomIsKeptForThePush()
    {
        seedRoom(room("R1", "101"), false);
        f->setOnline(false);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        f->setOnline(true);
        QVERIFY(runTask(repo.removeGuestNameCheckOut("101", &f->form)));
        QCOMPARE(localStay("R1")->isActive, 0);
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(0));
        QCOMPARE(localRoom("R1").guestName, QStringLiteral("vacant"));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
    }

    void checkOutWhoseCloudWriteFailsWaitsForThePush()
    {
        seedRoom(room("R1", "101"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        QString uncaught;
        // The handler collects the failure, which does not reach the caller.
        setLastResortHandler([&](std::exception_ptr e) { uncaught = errorText(e); });
        f->cloud->failWritesTo = QStringLiteral("rooms/R1");
        // Stored locally and marked for the push: reported as stored, so the caller tells the call server.
        QVERIFY(runTask(repo.removeGuestNameCheckOut("101", &f->form)));
        // The handler is removed, so later tests are not affected.
        setLastResortHandler({});
        QVERIFY(uncaught.contains("write refused"));
        QCOMPARE(localRoom("R1").sync, std::optional<qint64>(0));
        QCOMPARE(localStay("R1")->isActive, 0);
        QCOMPARE(localStay("R1")->sync, std::optional<qint64>(0));

        f->cloud->failWritesTo.clear();
        runTask(StatusRepo().syncUnsyncedRoomData());
        QCOMPARE(cloudStays(*f->cloud, "R1").first().fields.value("isActive").toLongLong(), 0);
        QCOMPARE(runTask(f->cloud->getDocument("rooms/R1"))->fields.value("guestName").toString(), QStringLiteral("vacant"));
    }

    void removingARoomOnlineDeletesItWithAllItsStays()
    {
        seedRoom(room("R1", "101"), true);
        seedRoom(room("R2", "102"), true);
        StatusRepo repo;
        runTask(checkIn(repo, "101"));
        // A second, inactive stay; the removal must delete it too.
        runTask(f->cloud->add(CloudSync::guestCollection("R1"), {{"id", "R1"}, {"isActive", 0}}));
        QVERIFY(runTask(repo.removeGuestName("101", &f->form)));
        QVERIFY(!runTask(f->cloud->getDocument("rooms/R1")));
        QVERIFY(cloudStays(*f->cloud, "R1").isEmpty());
        QVERIFY(runTask(f->cloud->getDocument("rooms/R2")));
        QCOMPARE(localRoom("R1").id, QString());
        QVERIFY(!localStay("R1"));
        // Only room R2 is left in the status data.
        QCOMPARE(f->rooms->statusData.size(), 1);
    }

    void removingARoomOfflineIsRefused()
    {
        seedRoom(room("R1", "101"), true);
        f->setOnline(false);
        StatusRepo repo;
        QVERIFY(!runTask(repo.removeGuestName("101", &f->form)));
        // The refusal text is prefixed with the operation's name, and no overlay is shown.
        QCOMPARE(f->snackBar->messages, QStringList{QStringLiteral("remove guest name: ") + StatusRepo::offlineRemovalRefused});
        QCOMPARE(f->overlay->shown, 0);
        QCOMPARE(localRoom("R1").id, QStringLiteral("R1"));
    }

    void roomIdIsTheFirstCloudRoomOfNumberAndAddress()
    {
        seedRoom(room("R1", "101"), true);
        // The same number at another address gives a second room id.
        seedRoom(room("R9", "101", 1, "10.0.0.2"), true);
        StatusRepo repo;
        QCOMPARE(runTask(repo.getRoomId("101", A)), QStringLiteral("R1"));
        QCOMPARE(runTask(repo.getRoomId("101", "10.0.0.2")), QStringLiteral("R9"));
        // An unknown room number gives an empty id.
        QCOMPARE(runTask(repo.getRoomId("102", A)), QString());
    }
};

QTEST_GUILESS_MAIN(TestStatusMethodsRepo)
#include "tst_status_methods_repo.moc"
