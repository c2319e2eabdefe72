// Full download of a 5,000-room hotel (5,000 current stays) into the local store, from the
// embedded store and from the Firestore emulator; push of 1,000 rooms stored offline to the
// emulator with batched commits.
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"
#include "log_sink.h"
#include "platform/plugin_registry.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/status_methods_repo.h"
#include "runtime/service_locator.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/firestore_emulator.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {
const QString kAddress = QStringLiteral("10.0.0.1");
constexpr int kRooms = 5000;

FirestoreEmulator *g_emulator = nullptr;

void seedHotel(CloudStore &store)
{
    QList<CloudWrite> writes;
    for (int i = 0; i < kRooms; ++i) {
        const QString id = QStringLiteral("room%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString number = QString::number(1000 + i);
        RoomModel room;
        room.id = id;
        room.roomNumber = number;
        room.guestName = QStringLiteral("Guest %1").arg(i);
        room.ipAddress = kAddress;
        room.checkInDate = QStringLiteral("2026-03-07");
        room.checkOutDate = QStringLiteral("2026-03-09");
        room.sync = 1;
        writes.append({CloudWrite::Kind::Set, CloudSync::roomPath(id), CloudSync::roomFields(room)});
        GuestInfoModel stay;
        stay.id = id;
        stay.isActive = 1;
        stay.guestName = room.guestName;
        stay.roomNumber = number;
        stay.ipAddress = kAddress;
        stay.checkInDate = room.checkInDate;
        stay.checkOutDate = room.checkOutDate;
        stay.numberOfGuests = QStringLiteral("2");
        stay.sync = 1;
        writes.append({CloudWrite::Kind::Set, CloudSync::guestCollection(id) + QStringLiteral("/stay"), CloudSync::guestFields(stay)});
    }
    runTask(CloudSync::commitInChunks(store, writes));
}

std::shared_ptr<CloudStore> emulatorStore(const QString &folder)
{
    CloudOptions options;
    options.projectId = g_emulator->projectId();
    options.emulatorHost = g_emulator->host();
    return std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath(QStringLiteral("cache.db")));
}

void download(benchmark::State &state, const std::function<std::shared_ptr<CloudStore>(const QString &)> &make)
{
    TempDataDir dir;
    PreferenceStore::instance().reload();
    PreferenceStore::instance().setString(PreferenceKeys::ipAddress, kAddress);
    auto store = make(dir.path());
    PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, store);
    seedHotel(*store);
    for (auto _ : state) {
        state.PauseTiming();
        runTask(DatabaseHelper().deleteDatabaseFile());
        runTask(DatabaseHelper().database());
        state.ResumeTiming();
        runTask(StatusRepo().syncAllData());
    }
    if (runTask(DatabaseHelper().getGuests(kAddress)).size() != kRooms)
        state.SkipWithError("the download did not bring every stay");
    runTask(DatabaseHelper().deleteDatabaseFile());
    PluginRegistry::instance().remove(kCloudStorePlugin);
}

void BM_DownloadFromEmbeddedStore(benchmark::State &state)
{
    download(state, [](const QString &folder) {
        return std::make_shared<EmbeddedCloudStore>(QDir(folder).filePath(QStringLiteral("cloud.db")));
    });
}

void BM_DownloadFromFirestoreEmulator(benchmark::State &state)
{
    if (!g_emulator) {
        state.SkipWithError("Firestore emulator not available");
        return;
    }
    g_emulator->clear();
    download(state, emulatorStore);
}

void BM_PushOfflineRoomsToFirestoreEmulator(benchmark::State &state)
{
    if (!g_emulator) {
        state.SkipWithError("Firestore emulator not available");
        return;
    }
    const int rows = int(state.range(0));
    TempDataDir dir;
    PreferenceStore::instance().reload();
    PreferenceStore::instance().setString(PreferenceKeys::ipAddress, kAddress);
    auto store = emulatorStore(dir.path());
    PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, store);
    for (auto _ : state) {
        state.PauseTiming();
        g_emulator->clear();
        QList<RoomModel> waiting;
        for (int i = 0; i < rows; ++i) {
            RoomModel room;
            room.id = QStringLiteral("offline%1").arg(i);
            room.roomNumber = QString::number(1 + i);
            room.guestName = QStringLiteral("vacant");
            room.ipAddress = kAddress;
            room.sync = 0;
            waiting << room;
        }
        runTask(DatabaseHelper().insertRoomsBatch(waiting));
        state.ResumeTiming();
        runTask(StatusRepo().syncUnsyncedRoomData());
    }
    if (!runTask(DatabaseHelper().getRoomsWithSyncZero(kAddress)).isEmpty())
        state.SkipWithError("rows left unsent");
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
    runTask(DatabaseHelper().deleteDatabaseFile());
    PluginRegistry::instance().remove(kCloudStorePlugin);
}
} // namespace

BENCHMARK(BM_DownloadFromEmbeddedStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DownloadFromFirestoreEmulator)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PushOfflineRoomsToFirestoreEmulator)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServiceLocator::instance().registerSingleton<LogSink>(std::make_shared<LogSink>(100, nullptr));
    FirestoreEmulator emulator;
    if (FirestoreEmulator::unavailableReason().isEmpty() && emulator.start())
        g_emulator = &emulator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
