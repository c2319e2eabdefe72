// Figures of the local store: bulk loads of the full download, the sorted room list of a large
// hotel, and one durable single-row write (transaction plus fsync).
#include "database_bench_main.h"
#include "service/database_helper.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Each bulk benchmark loads this many rows, and the sorted read checks that it gets back exactly
// this many.
constexpr int kRows = 10000;

QList<RoomModel> makeRooms(int count)
{
    QList<RoomModel> rooms;
    rooms.reserve(count);
    for (int i = 0; i < count; ++i) {
        RoomModel r;
        r.id = QStringLiteral("room-%1").arg(i);
        // For example, i = 0, 1, 2 and 13 give "0", "7919", "15838" and "2947", so the sort has to
        // reorder them. Because 7919 shares no factor with 100000, the numbers stay distinct for
        // up to 100,000 rooms.
        r.roomNumber = QString::number((i * 7919) % 100000); // not in insertion order
        // Rows where i is a multiple of 3 (0, 3, 6…) carry a guest and dates. The other rows are
        // vacant and have empty dates.
        r.guestName = i % 3 ? QStringLiteral("vacant") : QStringLiteral("Anna Maria Lee");
        r.ipAddress = QStringLiteral("192.168.1.20");
        r.checkInDate = i % 3 ? QString() : QStringLiteral("2025-03-07");
        r.checkOutDate = i % 3 ? QString() : QStringLiteral("2025-03-09");
        r.sync = 1;
        rooms << r;
    }
    return rooms;
}

QList<GuestInfoModel> makeGuests(int count)
{
    QList<GuestInfoModel> guests;
    guests.reserve(count);
    for (int i = 0; i < count; ++i) {
        GuestInfoModel g;
        // The ids repeat makeRooms' ids ("room-0", "room-1"…), and every guest has the same
        // address.
        g.id = QStringLiteral("room-%1").arg(i);
        g.isActive = 1;
        g.guestName = QStringLiteral("Guest Number %1").arg(i);
        g.roomNumber = QString::number(i);
        g.code = QStringLiteral("US");
        g.phoneNumber = QStringLiteral("5551234");
        g.email = QStringLiteral("guest%1@example.com").arg(i);
        g.checkInDate = QStringLiteral("2025-03-07");
        g.checkOutDate = QStringLiteral("2025-03-09");
        g.time = QStringLiteral("11:00");
        g.checkInTime = QStringLiteral("14:00");
        g.numberOfGuests = QStringLiteral("2");
        g.ipAddress = QStringLiteral("192.168.1.20");
        g.countryCode = QStringLiteral("+1");
        g.sync = 1;
        guests << g;
    }
    return guests;
}

// Deleting the file and then opening the database again means each timed load starts without the
// previous iteration's rows.
void freshDatabase()
{
    DatabaseHelper db;
    runTask(db.deleteDatabaseFile());
    runTask(db.database());
}

void BM_InsertRoomsBatch(benchmark::State &state)
{
    const auto rooms = makeRooms(kRows);
    DatabaseHelper db;
    for (auto _ : state) {
        // The delete and reopen run with the timer paused, so only the batch insert is measured.
        state.PauseTiming();
        freshDatabase();
        state.ResumeTiming();
        runTask(db.insertRoomsBatch(rooms));
    }
    // The item count lets the report show rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
// Wall time is used for the timing. Process CPU time also counts the work of threads other than
// the caller's.
BENCHMARK(BM_InsertRoomsBatch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_InsertGuestsBatch(benchmark::State &state)
{
    const auto guests = makeGuests(kRows);
    DatabaseHelper db;
    for (auto _ : state) {
        state.PauseTiming();
        freshDatabase();
        state.ResumeTiming();
        runTask(db.insertGuestsBatch(guests));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_InsertGuestsBatch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_GetRoomsSorted(benchmark::State &state)
{
    DatabaseHelper db;
    freshDatabase();
    // The table is filled once, outside the loop, so only the read is timed.
    runTask(db.insertRoomsBatch(makeRooms(kRows)));
    for (auto _ : state) {
        const auto rooms = runTask(db.getRooms(QStringLiteral("192.168.1.20")));
        // All rooms share this address, so anything other than kRows means the query dropped or
        // added rows.
        if (rooms.size() != kRows)
            state.SkipWithError("wrong room count");
        benchmark::DoNotOptimize(rooms.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GetRoomsSorted)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_InsertRoomDurable(benchmark::State &state)
{
    DatabaseHelper db;
    freshDatabase();
    RoomModel room = makeRooms(1).first();
    qint64 n = 0;
    for (auto _ : state) {
        // A new id each time ("single-1", "single-2"…) means every iteration writes a different
        // row.
        room.id = QStringLiteral("single-%1").arg(++n);
        runTask(db.insertRoom(room));
    }
}
// There are 7 repetitions of 200 writes each, and only their aggregates are reported.
BENCHMARK(BM_InsertRoomDurable)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    return runDatabaseBenchmarks(argc, argv);
}
