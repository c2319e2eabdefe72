// Two front desks of one hotel sharing a cloud project. Desk A checks a guest in while offline
// and pushes when the network returns; desk B, with its own local database, downloads and sees
// the stay. And a soak: both desks check guests in and out, edit stays, book and cancel
// wake-up calls and add room ranges at random while the network flaps, cloud writes are held
// and pushes and downloads overlap; at the end the cloud and both desks agree and nothing the
// clerks stored is lost. On the embedded store and, shorter, on the Firestore emulator.
#include "cloud/firestore_cloud_store.h"
#include "controllers/data_handler_controller.h"
#include "repositories/settings_methods_repo.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/firestore_emulator.h"
#include "support/started_task.h"
#include "support/two_desks.h"
#include "cloud/embedded_cloud_store.h"
#include "utils/utils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTime>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <list>


namespace {
using Desk = TwoDesks::Desk;

// What the clerks of both desks did, as the hotel should see it once everything has gone
// through: each room's guest ("vacant" when free), the wake-up calls by destination, date and
// time, and the room-range texts.
struct Expected {
    // Each room number maps to its guest name or "vacant"; an action changes it only after its
    // repo call reports the write as stored.
    QMap<QString, QString> guests;
    // Keys come from wakeUpKey, so the expected calls are compared by destination, date and time,
    // not by id; a set holds each key once.
    QSet<QString> wakeUps;
    QSet<QString> ranges;
};

// These are tallies for the log line printed after a soak; notStored counts check-ins, check-outs,
// edits and bookings whose repo call returned false, but not refused range additions.
struct SoakCounts {
    int turns = 0, checkIns = 0, checkOuts = 0, edits = 0, wakeUpsBooked = 0, wakeUpsCancelled = 0, rangesAdded = 0,
        pushes = 0, downloads = 0, holds = 0, flaps = 0, notStored = 0;
    QString text() const
    {
        return QStringLiteral("turns %1, check-ins %2, check-outs %3, edits %4, wake-ups booked %5 / cancelled %6, "
                              "ranges added %7, pushes %8, downloads %9, held cloud writes %10, flaps %11, "
                              "actions not stored %12")
            .arg(turns).arg(checkIns).arg(checkOuts).arg(edits).arg(wakeUpsBooked).arg(wakeUpsCancelled)
            .arg(rangesAdded).arg(pushes).arg(downloads).arg(holds).arg(flaps).arg(notStored);
    }
};

// For example, destination "101" on "2026-04-01" at "00:05" gives "101@2026-04-01 00:05". The
// expected, cloud and local views all use this form so they can be compared as strings.
QString wakeUpKey(const QString &destination, const QString &date, const QString &time)
{
    return destination + QLatin1Char('@') + date + QLatin1Char(' ') + time;
}

// The expected order is setUp, then run, then settle, then verify; verify compares the cloud and
// both local databases against what the actions recorded as stored.
class Soak {
public:
    // The same seed gives the same sequence of random draws, which picks desks, actions, rooms,
    // holds and flaps.
    Soak(TwoDesks &desks, quint32 seed) : d(desks), random(seed) {}

    TwoDesks &d;
    QRandomGenerator random;
    Expected expected;
    SoakCounts counts;
    // This is incremented per booking so each call gets its own date and time slot; see
    // bookWakeUp.
    int wakeUpSerial = 0;
    // This gates the range action in startAction.
    bool addRanges = true;
    // Each desk checks guests in and out of its own rooms; both add ranges and book wake-ups.
    QMap<const Desk *, QStringList> own;
    // These are the tasks started during the current turn; finishAll waits for each one and then
    // empties the list.
    std::list<std::unique_ptr<StartedTask>> running;
    // Lists keep each repo at a fixed address while more are added, because a running coroutine
    // holds a reference to the repo it emplaced; they are cleared only once every task has ended.
    std::list<StatusRepo> repos;
    std::list<WakeUpRepo> wakeUpRepos;
    std::list<SettingRepo> settingRepos;
    // What the clerk's writes are started from (their overlay's context).
    QObject form;

    // Desk A creates range 1-20 with its rooms, and all 20 start vacant in the expected state.
    // Rooms 1-10 belong to A and 11-20 to B. Desk B then downloads and must see all 20 rooms.
    void setUp()
    {
        d.activate(d.a);
        QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms(QStringLiteral("1-20"), &form)));
        expected.ranges.insert(QStringLiteral("1-20"));
        for (int n = 1; n <= 20; ++n) {
            expected.guests.insert(QString::number(n), QStringLiteral("vacant"));
            own[n <= 10 ? &d.a : &d.b] << QString::number(n);
        }
        d.activate(d.b);
        runTask(StatusRepo().syncAllData());
        QCOMPARE(runTask(DatabaseHelper().getRooms(TwoDesks::address)).size(), 20);
    }

    // The coroutine is wrapped in a StartedTask so several actions run at once; finishAll later
    // waits for them.
    template<typename T>
    void start(QCoro::Task<T> task)
    {
        running.push_back(std::make_unique<StartedTask>(std::move(task)));
    }

    // Each action takes a fresh repo of its own. The expected guest changes only after the await
    // completes with stored true.
    QCoro::Task<> checkIn(QString number, QString guest)
    {
        StatusRepo &repo = repos.emplace_back();
        const bool stored = co_await repo.addGuestData(number, guest, QStringLiteral("guest@example.com"), QStringLiteral("US"),
                                                      QStringLiteral("2025550100"), QStringLiteral("+1"),
                                                      QStringLiteral("2026-03-07"), QStringLiteral("2026-03-09"),
                                                      QStringLiteral("14:00"), QStringLiteral("2"), QStringLiteral("11:00"), &form);
        // The count goes up whether or not the write was stored.
        ++counts.checkIns;
        if (stored)
            expected.guests[number] = guest;
        else
            ++counts.notStored;
    }
    QCoro::Task<> checkOut(QString number)
    {
        StatusRepo &repo = repos.emplace_back();
        // On success the room returns to "vacant" in the expected state, which makes it a check-in
        // candidate in a later turn.
        const bool stored = co_await repo.removeGuestNameCheckOut(number, &form);
        ++counts.checkOuts;
        if (stored)
            expected.guests[number] = QStringLiteral("vacant");
        else
            ++counts.notStored;
    }
    QCoro::Task<> edit(QString number, QString guest)
    {
        StatusRepo &repo = repos.emplace_back();
        // The edit result is used as a boolean: true means the new guest name is expected.
        const StayEditResult result = co_await repo.updateGuestData(
            number, guest, QStringLiteral("new@example.com"), QStringLiteral("2025550199"), QStringLiteral("US"),
            QStringLiteral("+1"), QStringLiteral("2026-03-07"), QStringLiteral("2026-03-10"), QStringLiteral("15:00"),
            QStringLiteral("10:00"), QStringLiteral("3"), &form);
        ++counts.edits;
        if (result)
            expected.guests[number] = guest;
        else
            ++counts.notStored;
    }
    QCoro::Task<> bookWakeUp(QString destination)
    {
        ++wakeUpSerial;
        WakeUpModel call;
        // A fresh UUID per booking keeps two calls with the same slot as separate rows.
        call.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        call.destination = destination;
        // The day is 1 + serial / 1440 and the minute of the day is serial % 1440. Serial 5 gives
        // 2026-04-01 00:05; serial 1440 gives 2026-04-02 00:00. Slots therefore don't repeat until
        // day numbers run out.
        call.date = QStringLiteral("2026-04-%1").arg(1 + wakeUpSerial / 1440, 2, 10, QLatin1Char('0'));
        call.time = QTime(0, 0).addSecs(60 * (wakeUpSerial % 1440)).toString(QStringLiteral("HH:mm"));
        call.ipAddress = TwoDesks::address;
        WakeUpRepo &repo = wakeUpRepos.emplace_back();
        const bool stored = co_await repo.addWakeUpCall(call, &form);
        ++counts.wakeUpsBooked;
        if (stored)
            expected.wakeUps.insert(wakeUpKey(call.destination, call.date, call.time));
        else
            ++counts.notStored;
    }
    // The delete's outcome isn't checked; once it completes, the call is dropped from the expected
    // set unconditionally.
    QCoro::Task<> cancelWakeUp(WakeUpModel call)
    {
        WakeUpRepo &repo = wakeUpRepos.emplace_back();
        co_await repo.deleteWakeUpCall(call.id);
        ++counts.wakeUpsCancelled;
        expected.wakeUps.remove(wakeUpKey(call.destination, call.date, call.time));
    }
    // A range that isn't stored leaves expected.ranges unchanged and isn't counted as not stored.
    QCoro::Task<> addRange(QString text)
    {
        SettingRepo &repo = settingRepos.emplace_back();
        const bool stored = co_await repo.addRoomRangeWithRooms(text, &form);
        ++counts.rangesAdded;
        if (stored)
            expected.ranges.insert(text);
    }
    // Every started push is counted, including the ones started after a flap brings the network
    // back.
    QCoro::Task<> push()
    {
        ++counts.pushes;
        co_await CloudSync::pushWaiting();
    }
    // A download uses its own repo from repos and runs the same syncAllData the desks use.
    QCoro::Task<> download()
    {
        ++counts.downloads;
        StatusRepo &repo = repos.emplace_back();
        co_await repo.syncAllData();
    }

    // The guest is read from the expected state rather than the database, so the next action on a
    // room follows what earlier stored actions left there.
    QString guestOf(const QString &number)
    {
        return expected.guests.value(number);
    }

    // One desk's turn: a few actions started together, sometimes with a cloud write held
    // while another action starts, sometimes with the network flapping; all end before the
    // other desk's turn.
    void turn()
    {
        // A nonzero draw picks desk A; the chosen desk is activated before anything else in the
        // turn.
        Desk &desk = random.bounded(2) ? d.a : d.b;
        d.activate(desk);
        ++counts.turns;
        // One turn in five flips the network. If the flip brought it back online, a push starts at
        // once.
        if (random.bounded(5) == 0) {
            d.setOnline(!d.connectivity->isOnline.value());
            ++counts.flaps;
            if (d.connectivity->isOnline.value())
                start(push());
        }
        // This is a shuffled copy of the desk's own rooms. startAction takes guest actions from
        // its front, so within one turn a room gets at most one check-in, check-out or edit.
        QStringList rooms = own.value(&desk);
        std::shuffle(rooms.begin(), rooms.end(), random);
        // This snapshot of the active desk's wake-up calls is taken once, before this turn's
        // actions start; cancellations choose from it.
        const QList<WakeUpModel> calls = runTask(DatabaseHelper().getWakeUpCalls(TwoDesks::address));
        // One turn in three holds the next cloud commit for one of the four chosen names while
        // other work goes on.
        const bool hold = random.bounded(3) == 0;
        if (hold) {
            static const QStringList parts{"rooms/", "guestData", "wakeup", "roomrange"};
            desk.cloud->holdNextCommit(parts.at(random.bounded(int(parts.size()))));
        }
        // Each turn starts between 1 and 3 actions.
        const int actions = 1 + random.bounded(3);
        for (int i = 0; i < actions; ++i)
            startAction(desk, rooms, calls);
        if (hold) {
            // While the write is held, another action and sometimes a flap.
            if (desk.cloud->waitUntilHeld(1000)) {
                ++counts.holds;
                startAction(desk, rooms, calls);
                if (random.bounded(2) == 0) {
                    d.setOnline(!d.connectivity->isOnline.value());
                    ++counts.flaps;
                    if (d.connectivity->isOnline.value())
                        start(push());
                }
                // Releasing lets the held commit go on while the later action may already be
                // writing.
                desk.cloud->release();
            }
            // Any hold that didn't catch a write is dropped, so it can't catch a write in a later
            // turn.
            desk.cloud->cancelHolds();
        }
        // Every action of this turn ends here, before the other desk can get a turn.
        finishAll();
    }

    void startAction(Desk &desk, QStringList &rooms, const QList<WakeUpModel> &calls)
    {
        // The draw from 0-99 splits as follows: under 45 is a guest action (45%), 45-59 books a
        // call (15%), 60-67 cancels one (8%), 68-72 adds a range (5%), 73-87 pushes (15%), and
        // 88-99 downloads (12%). The first two fall through to later branches when no rooms are
        // left.
        const int pick = random.bounded(100);
        if (pick < 45 && !rooms.isEmpty()) {
            const QString number = rooms.takeFirst(); // one action per room per turn
            const QString guest = guestOf(number);
            if (guest == QStringLiteral("vacant"))
                start(checkIn(number, QStringLiteral("Guest %1-%2").arg(desk.name).arg(random.bounded(100000))));
            else if (random.bounded(2))
                start(checkOut(number));
            else
                start(edit(number, QStringLiteral("Edited %1-%2").arg(desk.name).arg(random.bounded(100000))));
        } else if (pick < 60 && !rooms.isEmpty()) {
            // The booking uses the first remaining room without taking it, so that room can still
            // get a guest action in this turn.
            start(bookWakeUp(rooms.first()));
        } else if (pick < 68) {
            // Only a call to one of this desk's own rooms that is still expected is cancelled, and
            // at most one per action, so a call already cancelled this turn isn't removed twice
            // from the expected set.
            for (const WakeUpModel &call : calls) {
                if (own.value(&desk).contains(call.destination)
                    && expected.wakeUps.contains(wakeUpKey(call.destination, call.date, call.time))) {
                    start(cancelWakeUp(call));
                    break;
                }
            }
        } else if (pick < 73) {
            // "1-20" repeats the range made in setUp, so re-adding an existing range is exercised;
            // the expected set stays unchanged by the duplicate.
            static const QStringList pool{"150", "151-152", "160", "1-20", "170,171"};
            if (addRanges)
                start(addRange(pool.at(random.bounded(int(pool.size())))));
        } else if (pick < 88) {
            // A push is started only while the desk is online.
            if (d.connectivity->isOnline.value())
                start(push());
        } else {
            start(download());
        }
    }

    // Each task gets up to 60000 ms. An exception thrown from a task becomes a test failure. A
    // failed check returns from finishAll, and run stops when it sees the failure.
    void finishAll()
    {
        for (auto &task : running) {
            try {
                QVERIFY2(task->finish(60000), "an action did not end");
            } catch (const std::exception &e) {
                QFAIL(qPrintable(QStringLiteral("an action failed: ") + QString::fromUtf8(e.what())));
            }
        }
        running.clear();
        // A push the retry timer started runs to its end before the other desk's turn.
        QElapsedTimer waited;
        waited.start();
        // The loop processes events in 5 ms slices until no push is running, for at most 60 s.
        while (CloudSync::isPushing() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Repos are cleared only now, after every coroutine that referenced one has ended.
        repos.clear();
        wakeUpRepos.clear();
        settingRepos.clear();
    }

    // Both desks online, pushing and downloading until everything went through.
    void settle()
    {
        // Each round puts both desks online and pushes from each, then downloads on each, so
        // changes pushed by either desk reach both; the round is repeated three times.
        for (int round = 0; round < 3; ++round) {
            for (Desk *desk : {&d.a, &d.b}) {
                d.activate(*desk);
                d.setOnline(true);
                runTask(CloudSync::pushWaiting());
            }
            for (Desk *desk : {&d.a, &d.b}) {
                d.activate(*desk);
                runTask(StatusRepo().syncAllData());
            }
        }
    }

    // Lists are sorted by sorted() and maps are ordered by key, so views from the cloud and from
    // the databases compare equal regardless of query order.
    struct View {
        QMap<QString, QString> rooms;   // number -> guest name
        QMap<QString, QString> stays;   // number -> guest name of the active stay
        QStringList roomIds, wakeUps, ranges;
    };

    // Rooms are read for the test address, and each room's guestData subcollection is queried for
    // active stays. The checks run inside lambdas because QVERIFY2 returns from the enclosing
    // function, which can't return without a value here; a failure is recorded and the loop
    // continues.
    View cloudView(CloudStore &cloud)
    {
        View view;
        const auto docs = runTask(cloud.get(CloudQuery("rooms").whereEqual("ipAddress", TwoDesks::address)));
        for (const CloudDocument &doc : docs) {
            const QString number = doc.fields.value("roomNumber").toString();
            [&] { QVERIFY2(!view.rooms.contains(number), qPrintable("room " + number + " twice in the cloud")); }();
            view.rooms.insert(number, doc.fields.value("guestName").toString());
            view.roomIds << doc.id();
            const auto active = runTask(cloud.get(CloudQuery(doc.path + "/guestData").whereEqual("isActive", 1)));
            [&] { QVERIFY2(active.size() <= 1, qPrintable("room " + number + " has two active stays")); }();
            if (!active.isEmpty())
                view.stays.insert(number, active.first().fields.value("guestName").toString());
        }
        // Wake-up documents become keys the same way as expected and local calls.
        for (const CloudDocument &doc : runTask(cloud.get(CloudQuery("wakeup").whereEqual("ipAddress", TwoDesks::address))))
            view.wakeUps << wakeUpKey(doc.fields.value("destination").toString(), doc.fields.value("date").toString(),
                                      doc.fields.value("time").toString());
        for (const CloudDocument &doc : runTask(cloud.get(CloudQuery("roomrange").whereEqual("ipAddress", TwoDesks::address))))
            view.ranges << doc.fields.value("roomRange").toString();
        return sorted(view);
    }

    // This reads the currently activated desk's local database into the same shape as cloudView.
    View localView()
    {
        View view;
        DatabaseHelper db;
        for (const RoomModel &room : runTask(db.getRooms(TwoDesks::address))) {
            view.rooms.insert(room.roomNumber, room.guestName);
            view.roomIds << room.id;
        }
        for (const GuestInfoModel &stay : runTask(db.getGuests(TwoDesks::address)))
            view.stays.insert(stay.roomNumber, stay.guestName);
        for (const WakeUpModel &call : runTask(db.getWakeUpCalls(TwoDesks::address)))
            view.wakeUps << wakeUpKey(call.destination, call.date, call.time);
        for (const RoomRangeModel &range : runTask(db.getRoomRange(TwoDesks::address)))
            view.ranges << range.roomRange;
        return sorted(view);
    }

    // Room maps are already ordered; only the lists need sorting.
    static View sorted(View view)
    {
        view.roomIds.sort();
        view.wakeUps.sort();
        view.ranges.sort();
        return view;
    }

    // The cloud is read through desk A's store. A room without an active stay counts as "vacant",
    // so a vacant room must have no active stay as well as a "vacant" room document.
    void verify()
    {
        d.activate(d.a);
        const View cloud = cloudView(*d.a.cloud);
        // Nothing lost: every room shows what its desk did last, every booked call that was not
        // cancelled is there once, every range once.
        for (auto it = expected.guests.cbegin(); it != expected.guests.cend(); ++it) {
            QCOMPARE(cloud.rooms.value(it.key()), it.value());
            QCOMPARE(cloud.stays.value(it.key(), QStringLiteral("vacant")), it.value());
        }
        QStringList wakeUps = expected.wakeUps.values();
        wakeUps.sort();
        QCOMPARE(cloud.wakeUps, wakeUps);
        QStringList ranges = expected.ranges.values();
        ranges.sort();
        QCOMPARE(cloud.ranges, ranges);
        // Each room number listed by a range, such as the ranges in the pool, must exist as a room
        // document in the cloud.
        for (const QString &range : ranges)
            for (const QString &number : AppUtils::extractCodes({range}))
                QVERIFY2(cloud.rooms.contains(number), qPrintable("no room " + number + " of range " + range));
        // Each desk must match the cloud in rooms, room ids, stays, calls and ranges, and must
        // have no unsynced rows or pending deletions left.
        for (Desk *desk : {&d.a, &d.b}) {
            d.activate(*desk);
            const View local = localView();
            QCOMPARE(local.rooms, cloud.rooms);
            QCOMPARE(local.roomIds, cloud.roomIds);
            QCOMPARE(local.stays, cloud.stays);
            QCOMPARE(local.wakeUps, cloud.wakeUps);
            QCOMPARE(local.ranges, cloud.ranges);
            DatabaseHelper db;
            QVERIFY(runTask(db.getRoomsWithSyncZero(TwoDesks::address)).isEmpty());
            QVERIFY(runTask(db.getUnsyncGuests(QString(), TwoDesks::address)).isEmpty());
            QVERIFY(runTask(db.getUnsyncWakeUpCalls()).isEmpty());
            QVERIFY(runTask(db.getPendingDeletions()).isEmpty());
        }
    }

    // Turns until `turns` are done or `budgetMs` has passed.
    void run(int turns, qint64 budgetMs)
    {
        // The loop stops at the turn count, at the time budget, or right after a turn in which a
        // check failed, so later turns don't pile onto a failure.
        QElapsedTimer clock;
        clock.start();
        while (counts.turns < turns && clock.elapsed() < budgetMs) {
            turn();
            if (QTest::currentTestFailed())
                return;
        }
    }
};
} // namespace

class TestCloudSyncTwoDesks : public QObject {
    Q_OBJECT
    FirestoreEmulator m_emulator;
    // This is true only when the emulator was available and started; the emulator tests skip
    // otherwise.
    bool m_ready = false;
    QString m_skipReason;

    // CORVANE_SOAK_SEED repeats a run; CORVANE_SOAK_TURNS makes it longer or shorter.
    static quint32 soakSeed()
    {
        bool ok = false;
        const quint32 seed = qEnvironmentVariable("CORVANE_SOAK_SEED").toUInt(&ok);
        return ok ? seed : QRandomGenerator::global()->generate();
    }
    // An unset, unparsable, zero or negative value falls back to the test's standard count.
    static int soakTurns(int standard)
    {
        bool ok = false;
        const int turns = qEnvironmentVariableIntValue("CORVANE_SOAK_TURNS", &ok);
        return ok && turns > 0 ? turns : standard;
    }

    // Each desk gets its own FirestoreCloudStore on the emulator, with a cache database in that
    // desk's folder. A 20 ms retry base keeps back-off waits short during flaps.
    CloudSyncFixture::StoreFactory deskStore()
    {
        return [this](const QString &folder) -> std::shared_ptr<CloudStore> {
        CloudOptions options;
        options.projectId = m_emulator.projectId();
        options.emulatorHost = m_emulator.host();
        options.retryBaseMs = 20;
        return std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath("firestore_cache.db"));
        };
    }

private Q_SLOTS:
    // The skip reason comes either from the emulator being unavailable or from its start error;
    // m_ready is assigned inside the condition only when no reason was found first.
    void initTestCase()
    {
        m_skipReason = FirestoreEmulator::unavailableReason();
        if (m_skipReason.isEmpty() && !(m_ready = m_emulator.start()))
            m_skipReason = m_emulator.error();
    }
    void cleanupTestCase() { m_emulator.stop(); }

    void soakOnTheEmbeddedStore()
    {
        QTemporaryDir cloudFolder;
        // Both desks share this one store instance, so the factory ignores the folder; what one
        // desk commits is at once in the other's cloud.
        auto shared = std::make_shared<EmbeddedCloudStore>(QDir(cloudFolder.path()).filePath("cloud.db"));
        TwoDesks desks([shared](const QString &) -> std::shared_ptr<CloudStore> { return shared; });
        const quint32 seed = soakSeed();
        Soak soak(desks, seed);
        soak.setUp();
        // This runs 300 turns or 90 s, whichever comes first.
        soak.run(soakTurns(300), 90000);
        soak.settle();
        soak.verify();
        qInfo().noquote() << "embedded store soak (seed" << seed << "):" << soak.counts.text();
    }

    void soakOnTheEmulator()
    {
        if (!m_ready)
            QSKIP(qPrintable(m_skipReason));
        // Clearing the emulator first means only this test's documents are in the cloud.
        QVERIFY(m_emulator.clear());
        TwoDesks desks(deskStore());
        const quint32 seed = soakSeed();
        Soak soak(desks, seed);
        soak.setUp();
        // The emulator run is shorter: 60 turns or 45 s.
        soak.run(soakTurns(60), 45000);
        soak.settle();
        soak.verify();
        qInfo().noquote() << "emulator soak (seed" << seed << "):" << soak.counts.text();
    }

    void anOfflineCheckInReachesTheOtherDesk()
    {
        if (!m_ready)
            QSKIP(qPrintable(m_skipReason));
        QVERIFY(m_emulator.clear());
        const QString A = CloudSyncFixture::address;
        {
            // Desk A lives only in this block, so its fixture is gone before desk B's is built.
            auto deskA = std::make_unique<CloudSyncFixture>(deskStore());
            QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("101-102", &deskA->form)));
            deskA->setOnline(false);
            StatusRepo repo;
            QVERIFY(runTask(repo.addGuestData("101", "Ann Lee", "ann@example.com", "US", "2025550100", "+1", "2026-03-07",
                                              "2026-03-09", "14:00", "2", "11:00", &deskA->form)));
            // The offline check-in is stored locally, and its room is left with sync 0.
            QCOMPARE(runTask(DatabaseHelper().getRoomsWithSyncZero(A)).size(), 1);

            deskA->setOnline(true);
            runTask(StatusRepo().syncRoomRange());
            runTask(StatusRepo().syncUnsyncedRoomData());
            runTask(WakeUpRepo().syncWakeUpCalls());
            // Once online, the three syncs leave no room waiting.
            QVERIFY(runTask(DatabaseHelper().getRoomsWithSyncZero(A)).isEmpty());
        }

        auto deskB = std::make_unique<CloudSyncFixture>(deskStore());
        // Desk B's local database starts without any room for this address.
        QVERIFY(runTask(DatabaseHelper().getRooms(A)).isEmpty());
        DataHandlerController download;
        runTask(download.fetchData());
        const auto stays = runTask(DatabaseHelper().getGuests(A));
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(stays.first().roomNumber, QStringLiteral("101"));
        // A downloaded stay is stored as already in the cloud.
        QCOMPARE(stays.first().sync, std::optional<qint64>(1));
        // Both rooms of range 101-102 reach desk B's status model, and one of them shows the
        // guest.
        QCOMPARE(deskB->rooms->statusData.size(), 2);
        bool occupied = false;
        for (const auto &room : deskB->rooms->statusData)
            occupied |= room.roomNumber == "101" && room.guestName == "Ann Lee";
        QVERIFY(occupied);
    }
};

QTEST_GUILESS_MAIN(TestCloudSyncTwoDesks)
#include "tst_cloud_sync_two_desks.moc"
