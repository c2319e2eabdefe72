// The cloud paths of a 5,000-room hotel (5,000 current stays): the full download into the local
// store and the push of waiting rows, from the embedded store and from the Firestore emulator,
// and the embedded store's own look-ups.
//
// Against the emulator each figure stands beside the store's bound, measured in the same run by
// requests the bench issues itself: the download beside one runQuery of "rooms" and one
// collection-group runQuery of "guestData" of the address; a push of 1,000 rows beside the
// same documents written in two commits of 500, one after the other. Counters: bound_ms,
// ratio (program / bound), and stall_ms, the longest time the event loop did not turn while
// the program ran (a 1 ms timer measures it).
#include "cloud/cloud_value.h"
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"
#include "log_sink.h"
#include "platform/plugin_registry.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/settings_methods_repo.h"
#include "repositories/status_methods_repo.h"
#include "runtime/service_locator.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/firestore_emulator.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <qcoro/qcoronetworkreply.h>

namespace {
const QString kAddress = QStringLiteral("10.0.0.1");
constexpr int kRooms = 5000;

FirestoreEmulator *g_emulator = nullptr;
std::unique_ptr<FirestoreEmulator> g_emulatorProcess;

// Started at the first benchmark that needs it: its start-up work would otherwise compete with
// the embedded store's benchmarks for the processor.
bool emulatorStarted()
{
    static bool tried = false;
    if (!tried) {
        tried = true;
        g_emulatorProcess = std::make_unique<FirestoreEmulator>();
        if (FirestoreEmulator::unavailableReason().isEmpty() && g_emulatorProcess->start())
            g_emulator = g_emulatorProcess.get();
    }
    return g_emulator != nullptr;
}

QString roomId(int i)
{
    return QStringLiteral("room%1").arg(i, 5, 10, QLatin1Char('0'));
}

RoomModel hotelRoom(int i, qint64 sync)
{
    RoomModel room;
    room.id = roomId(i);
    room.roomNumber = QString::number(1000 + i);
    room.guestName = QStringLiteral("Guest %1").arg(i);
    room.ipAddress = kAddress;
    room.checkInDate = QStringLiteral("2026-03-07");
    room.checkOutDate = QStringLiteral("2026-03-09");
    room.sync = sync;
    return room;
}

GuestInfoModel hotelStay(int i, qint64 sync)
{
    const RoomModel room = hotelRoom(i, sync);
    GuestInfoModel stay;
    stay.id = room.id;
    stay.isActive = 1;
    stay.guestName = room.guestName;
    stay.roomNumber = room.roomNumber;
    stay.ipAddress = kAddress;
    stay.checkInDate = room.checkInDate;
    stay.checkOutDate = room.checkOutDate;
    stay.numberOfGuests = QStringLiteral("2");
    stay.sync = sync;
    return stay;
}

void seedHotel(CloudStore &store)
{
    QList<CloudWrite> writes;
    for (int i = 0; i < kRooms; ++i) {
        writes.append({CloudWrite::Kind::Set, CloudSync::roomPath(roomId(i)), CloudSync::roomFields(hotelRoom(i, 1))});
        writes.append({CloudWrite::Kind::Set, CloudSync::guestCollection(roomId(i)) + QStringLiteral("/stay"),
                       CloudSync::guestFields(hotelStay(i, 1))});
    }
    runTask(CloudSync::commitInChunks(store, writes));
}

// The longest time the event loop did not turn while it runs.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    double longestMs()
    {
        const qint64 now = m_clock.nsecsElapsed();
        return double(std::max(m_longest, now - m_last)) / 1e6;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Requests the bench sends the emulator itself, for the store's bound.
class DirectRequests {
public:
    QCoro::Task<QByteArray> post(QString suffix, QJsonObject body)
    {
        const QNetworkRequest request = requestFor(suffix);
        std::unique_ptr<QNetworkReply> reply(m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        co_await reply.get();
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error(reply->errorString().toStdString());
        co_return reply->readAll();
    }

    static QNetworkRequest requestFor(const QString &suffix)
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://%1/v1/projects/%2/databases/(default)/documents%3")
                                         .arg(g_emulator->host(), g_emulator->projectId(), suffix)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return request;
    }

    static QJsonObject query(const QString &collection, bool group)
    {
        QJsonObject from{{QStringLiteral("collectionId"), collection}};
        if (group)
            from.insert(QStringLiteral("allDescendants"), true);
        const QJsonObject where{
            {QStringLiteral("fieldFilter"),
             QJsonObject{{QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), QStringLiteral("ipAddress")}}},
                         {QStringLiteral("op"), QStringLiteral("EQUAL")},
                         {QStringLiteral("value"), QJsonObject{{QStringLiteral("stringValue"), kAddress}}}}}};
        return {{QStringLiteral("structuredQuery"),
                 QJsonObject{{QStringLiteral("from"), QJsonArray{from}}, {QStringLiteral("where"), where}}}};
    }

    // The download's bound: the rooms of the address, then all their stays.
    QCoro::Task<> downloadBound()
    {
        const QString suffix(":runQuery");
        const QJsonObject roomsQuery = query(QString::fromLatin1("rooms"), false);
        const QJsonObject staysQuery = query(QString::fromLatin1("guestData"), true);
        const QByteArray rooms = co_await post(suffix, roomsQuery);
        const QByteArray stays = co_await post(suffix, staysQuery);
        if (rooms.count("\"document\"") != kRooms || stays.count("\"document\"") != kRooms)
            throw std::runtime_error("the direct queries did not bring every document");
    }

    // A push's bound: the same number of document writes in commits of 500.
    QCoro::Task<> commitBound(QList<CloudWrite> writes)
    {
        const QString suffix(":commit");
        for (qsizetype start = 0; start < writes.size(); start += CloudWriteBatch::maxWrites)
            co_await post(suffix, commitBody(writes.mid(start, CloudWriteBatch::maxWrites)));
    }

    static QJsonObject commitBody(const QList<CloudWrite> &writes)
    {
        const QString root = QStringLiteral("projects/%1/databases/(default)/documents/").arg(g_emulator->projectId());
        QJsonArray out;
        for (const CloudWrite &w : writes)
            out.append(QJsonObject{{QStringLiteral("update"), QJsonObject{{QStringLiteral("name"), root + w.path},
                                                                          {QStringLiteral("fields"), CloudValue::encodeFields(w.fields)}}}});
        return QJsonObject{{QStringLiteral("writes"), out}};
    }

private:
    QNetworkAccessManager m_network;
};

double millisOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

std::shared_ptr<CloudStore> emulatorStore(const QString &folder)
{
    CloudOptions options;
    options.projectId = g_emulator->projectId();
    options.emulatorHost = g_emulator->host();
    options.requestTimeoutMs = 120000;
    return std::make_shared<FirestoreCloudStore>(options, QDir(folder).filePath(QStringLiteral("cache.db")));
}

std::shared_ptr<CloudStore> embeddedStore(const QString &folder)
{
    return std::make_shared<EmbeddedCloudStore>(QDir(folder).filePath(QStringLiteral("cloud.db")));
}

// A desk with its own data folder, the address set and `store` registered as the cloud store.
class Desk {
public:
    explicit Desk(const std::function<std::shared_ptr<CloudStore>(const QString &)> &make)
    {
        PreferenceStore::instance().reload();
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, kAddress);
        store = make(dir.path());
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, store);
    }
    ~Desk()
    {
        runTask(DatabaseHelper().deleteDatabaseFile());
        PluginRegistry::instance().remove(kCloudStorePlugin);
    }
    // The store closed and opened again on its file: nothing it read before is kept.
    void reopenStore(const std::function<std::shared_ptr<CloudStore>(const QString &)> &make)
    {
        PluginRegistry::instance().remove(kCloudStorePlugin);
        store.reset();
        store = make(dir.path());
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, store);
    }
    void freshLocalDatabase()
    {
        runTask(DatabaseHelper().deleteDatabaseFile());
        runTask(DatabaseHelper().database());
    }

    TempDataDir dir;
    std::shared_ptr<CloudStore> store;
};

enum class Opened { Warm, JustOpened };

void download(benchmark::State &state, const std::function<std::shared_ptr<CloudStore>(const QString &)> &make, bool withBound,
              Opened opened = Opened::Warm)
{
    Desk desk(make);
    seedHotel(*desk.store);
    double bound = 0;
    if (withBound) {
        DirectRequests direct;
        runTask(direct.downloadBound()); // warm-up: the emulator's first answers are slower
        bound = millisOf([&] { runTask(direct.downloadBound()); });
    }
    double program = 0, stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.freshLocalDatabase();
        if (opened == Opened::JustOpened)
            desk.reopenStore(make);
        state.ResumeTiming();
        StallMeter meter;
        program += millisOf([] { runTask(StatusRepo().syncAllData()); });
        stall = std::max(stall, meter.longestMs());
    }
    if (runTask(DatabaseHelper().getGuests(kAddress)).size() != kRooms)
        state.SkipWithError("the download did not bring every stay");
    program /= double(state.iterations());
    state.counters["stall_ms"] = stall;
    if (withBound) {
        state.counters["bound_ms"] = bound;
        state.counters["ratio"] = program / bound;
    }
}

void BM_DownloadFromEmbeddedStore(benchmark::State &state)
{
    download(state, embeddedStore, false);
}

// The same from a store opened just before, which has decoded none of its documents yet.
void BM_DownloadFromJustOpenedEmbeddedStore(benchmark::State &state)
{
    download(state, embeddedStore, false, Opened::JustOpened);
}

void BM_DownloadFromFirestoreEmulator(benchmark::State &state)
{
    if (!emulatorStarted()) {
        state.SkipWithError("Firestore emulator not available");
        return;
    }
    g_emulator->clear();
    download(state, emulatorStore, true);
}

// Rows stored offline, waiting for the push: rooms alone, stays of rooms the cloud has, or
// edits of stays the cloud has as current stays (each found and updated in place).
enum class Waiting { Rooms, Stays, EditedStays };

void pushToEmulator(benchmark::State &state, Waiting waiting)
{
    if (!emulatorStarted()) {
        state.SkipWithError("Firestore emulator not available");
        return;
    }
    const int rows = int(state.range(0));
    Desk desk(emulatorStore);
    QList<CloudWrite> boundWrites, cloudBefore;
    QList<RoomModel> rooms;
    QList<GuestInfoModel> stays;
    for (int i = 0; i < rows; ++i) {
        const CloudWrite cloudRoom{CloudWrite::Kind::Set, CloudSync::roomPath(roomId(i)), CloudSync::roomFields(hotelRoom(i, 1))};
        const CloudWrite cloudStay{CloudWrite::Kind::Set, CloudSync::guestCollection(roomId(i)) + QStringLiteral("/stay"),
                                   CloudSync::guestFields(hotelStay(i, 1))};
        boundWrites.append(waiting == Waiting::Rooms ? cloudRoom : cloudStay);
        rooms << hotelRoom(i, waiting == Waiting::Rooms ? 0 : 1);
        GuestInfoModel stay = hotelStay(i, 0);
        if (waiting == Waiting::EditedStays)
            stay.numberOfGuests = QStringLiteral("3");
        stays << stay;
        if (waiting != Waiting::Rooms)
            cloudBefore << cloudRoom;
        if (waiting == Waiting::EditedStays)
            cloudBefore << cloudStay;
    }
    DirectRequests direct;
    // Warm-up: the emulator's first answers are slower.
    runTask(direct.commitBound(boundWrites));
    double bound = 0, program = 0, stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_emulator->clear();
        desk.freshLocalDatabase();
        runTask(DatabaseHelper().insertRoomsBatch(rooms));
        if (waiting != Waiting::Rooms)
            runTask(DatabaseHelper().insertGuestsBatch(stays));
        runTask(CloudSync::commitInChunks(*desk.store, cloudBefore));
        state.ResumeTiming();
        StallMeter meter;
        program += millisOf([] { runTask(StatusRepo().syncUnsyncedRoomData()); });
        stall = std::max(stall, meter.longestMs());
        state.PauseTiming();
        if (waiting != Waiting::Rooms
            && runTask(desk.store->getGroup(CloudQuery(QStringLiteral("guestData")).whereEqual(QStringLiteral("ipAddress"), kAddress)))
                       .size()
                   != rows)
            state.SkipWithError("the cloud does not hold one document per stay");
        // The same documents again, straight to the store: what it takes to write them.
        bound += millisOf([&] { runTask(direct.commitBound(boundWrites)); });
        state.ResumeTiming();
    }
    const auto left = waiting == Waiting::Rooms
                          ? runTask(DatabaseHelper().getRoomsWithSyncZero(kAddress)).size()
                          : runTask(DatabaseHelper().rawQuery(QStringLiteral("SELECT id FROM guestData WHERE sync = 0"), {})).size();
    if (left != 0)
        state.SkipWithError("rows left unsent");
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bound_ms"] = bound / double(state.iterations());
    state.counters["ratio"] = program / bound;
    state.counters["stall_ms"] = stall;
}

void BM_PushOfflineRoomsToFirestoreEmulator(benchmark::State &state)
{
    pushToEmulator(state, Waiting::Rooms);
}

void BM_PushWaitingStaysToFirestoreEmulator(benchmark::State &state)
{
    pushToEmulator(state, Waiting::Stays);
}

void BM_PushEditedStaysToFirestoreEmulator(benchmark::State &state)
{
    pushToEmulator(state, Waiting::EditedStays);
}

// One room look-up of the embedded store (by number and address) among 5,000 rooms.
void BM_EmbeddedRoomLookUp(benchmark::State &state)
{
    TempDataDir dir;
    auto store = embeddedStore(dir.path());
    seedHotel(*store);
    int i = 0;
    for (auto _ : state) {
        const QString number = QString::number(1000 + (i++ * 7919) % kRooms);
        const auto found = runTask(store->get(CloudQuery(QStringLiteral("rooms"))
                                                  .whereEqual(QStringLiteral("roomNumber"), number)
                                                  .whereEqual(QStringLiteral("ipAddress"), kAddress)));
        if (found.size() != 1)
            state.SkipWithError("look-up missed its room");
    }
}

// Creating a 500-room range online over 5,000 stored rooms, with the embedded store.
void BM_EmbeddedRoomRangeOnline(benchmark::State &state)
{
    Desk desk(embeddedStore);
    seedHotel(*desk.store);
    int next = 20000;
    double stall = 0;
    QObject screen; // the room-range screen the write is started from
    for (auto _ : state) {
        const QString range = QStringLiteral("%1-%2").arg(next).arg(next + 499);
        next += 500;
        StallMeter meter;
        if (!runTask(SettingRepo().addRoomRangeWithRooms(range, &screen)))
            state.SkipWithError("the range was not stored");
        stall = std::max(stall, meter.longestMs());
    }
    state.counters["stall_ms"] = stall;
}
} // namespace

BENCHMARK(BM_EmbeddedRoomLookUp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EmbeddedRoomRangeOnline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DownloadFromEmbeddedStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DownloadFromJustOpenedEmbeddedStore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DownloadFromFirestoreEmulator)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PushOfflineRoomsToFirestoreEmulator)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PushWaitingStaysToFirestoreEmulator)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PushEditedStaysToFirestoreEmulator)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServiceLocator::instance().registerSingleton<LogSink>(std::make_shared<LogSink>(100, nullptr));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_emulator = nullptr;
    g_emulatorProcess.reset(); // stopped while the application still exists
    return 0;
}
