// Two front desks of one hotel sharing a cloud project (the Firestore emulator): desk A checks
// a guest in while offline and pushes when the network returns; desk B, with its own local
// database, downloads and sees the stay.
#include "cloud/firestore_cloud_store.h"
#include "controllers/data_handler_controller.h"
#include "repositories/settings_methods_repo.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "support/cloud_sync_fixture.h"
#include "support/firestore_emulator.h"

#include <QDir>
#include <QtTest>

class TestCloudSyncTwoDesks : public QObject {
    Q_OBJECT
    FirestoreEmulator m_emulator;
    bool m_ready = false;
    QString m_skipReason;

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
    void initTestCase()
    {
        m_skipReason = FirestoreEmulator::unavailableReason();
        if (m_skipReason.isEmpty() && !(m_ready = m_emulator.start()))
            m_skipReason = m_emulator.error();
    }
    void cleanupTestCase() { m_emulator.stop(); }

    void anOfflineCheckInReachesTheOtherDesk()
    {
        if (!m_ready)
            QSKIP(qPrintable(m_skipReason));
        QVERIFY(m_emulator.clear());
        const QString A = CloudSyncFixture::address;
        {
            auto deskA = std::make_unique<CloudSyncFixture>(deskStore());
            QVERIFY(runTask(SettingRepo().addRoomRangeWithRooms("101-102", &deskA->form)));
            deskA->setOnline(false);
            StatusRepo repo;
            QVERIFY(runTask(repo.addGuestData("101", "Ann Lee", "ann@example.com", "US", "2025550100", "+1", "2026-03-07",
                                              "2026-03-09", "14:00", "2", "11:00", &deskA->form)));
            QCOMPARE(runTask(DatabaseHelper().getRoomsWithSyncZero(A)).size(), 1);

            deskA->setOnline(true);
            runTask(StatusRepo().syncRoomRange());
            runTask(StatusRepo().syncUnsyncedRoomData());
            runTask(WakeUpRepo().syncWakeUpCalls());
            QVERIFY(runTask(DatabaseHelper().getRoomsWithSyncZero(A)).isEmpty());
        }

        auto deskB = std::make_unique<CloudSyncFixture>(deskStore());
        QVERIFY(runTask(DatabaseHelper().getRooms(A)).isEmpty());
        DataHandlerController download;
        runTask(download.fetchData());
        const auto stays = runTask(DatabaseHelper().getGuests(A));
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().guestName, QStringLiteral("Ann Lee"));
        QCOMPARE(stays.first().roomNumber, QStringLiteral("101"));
        QCOMPARE(stays.first().sync, std::optional<qint64>(1));
        QCOMPARE(deskB->rooms->statusData.size(), 2);
        bool occupied = false;
        for (const auto &room : deskB->rooms->statusData)
            occupied |= room.roomNumber == "101" && room.guestName == "Ann Lee";
        QVERIFY(occupied);
    }
};

QTEST_GUILESS_MAIN(TestCloudSyncTwoDesks)
#include "tst_cloud_sync_two_desks.moc"
