/*
 * Tests StatusController through the rooms controller of a CloudSyncFixture. getIpAndSetRoomData
 * reads the address preference into ipValue and fills statusData with the local rooms of that
 * address, ordered by room number. If the preference is gone, the old list is kept. If no room
 * matches the address, the list becomes empty and the updated signal is still emitted once.
 */
#include "controllers/status_controller.h"
#include "support/cloud_sync_fixture.h"

#include <QSignalSpy>
#include <QtTest>

class TestStatusController : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;

    // Builds a vacant room with sync set to 1, for the given address.
    static RoomModel room(const QString &id, const QString &number, const QString &ip)
    {
        RoomModel r;
        r.id = id;
        r.roomNumber = number;
        r.guestName = "vacant";
        r.ipAddress = ip;
        r.sync = 1;
        return r;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void loadsTheRoomsOfTheCurrentAddress()
    {
        runTask(DatabaseHelper().insertRoom(room("a", "102", CloudSyncFixture::address)));
        runTask(DatabaseHelper().insertRoom(room("b", "101", CloudSyncFixture::address)));
        // Room c belongs to another address and must not be listed.
        runTask(DatabaseHelper().insertRoom(room("c", "100", "10.0.0.2")));
        QSignalSpy updated(f->rooms, &StatusController::updated);
        runTask(f->rooms->getIpAndSetRoomData());
        QCOMPARE(f->rooms->ipValue.value(), CloudSyncFixture::address);
        QCOMPARE(f->rooms->statusData.size(), 2);
        // Room b (101) was inserted after a (102) but comes first, so the list follows room
        // number, not insertion order.
        QCOMPARE(f->rooms->statusData.at(0).roomNumber, QStringLiteral("101"));
        QCOMPARE(updated.count(), 1);
    }

    void withoutAnAddressTheListStays()
    {
        runTask(DatabaseHelper().insertRoom(room("a", "101", CloudSyncFixture::address)));
        runTask(f->rooms->getIpAndSetRoomData());
        // The address is removed after a first load, so the test can show that the second load
        // keeps the old list.
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(f->rooms->getIpAndSetRoomData());
        QCOMPARE(f->rooms->ipValue.value(), QString());
        QCOMPARE(f->rooms->statusData.size(), 1);
    }

    void anAddressWithoutRoomsGivesAnEmptyListAndNotifies()
    {
        runTask(DatabaseHelper().insertRoom(room("a", "101", CloudSyncFixture::address)));
        runTask(f->rooms->getIpAndSetRoomData());
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "10.9.9.9");
        // The spy starts after the first load, so only the second load's signal is counted.
        QSignalSpy updated(f->rooms, &StatusController::updated);
        runTask(f->rooms->getIpAndSetRoomData());
        QVERIFY(f->rooms->statusData.isEmpty());
        QCOMPARE(updated.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStatusController)
#include "tst_status_controller.moc"
