// The room-status grid with a 10,000-room hotel: loading the rows, sorting by each column and
// drawing a frame after a page of scrolling.
#include "model/room_model.h"
#include "view/room_data_screens/room_status_data_source.h"

#include <benchmark/benchmark.h>

#include "view/room_data_screens/room_grid_view.h"

#include <QApplication>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScrollBar>

namespace {
// Rows built by hotel(), the same count for every benchmark in this file.
constexpr int kRooms = 10000;

QList<RoomModel> hotel()
{
    static const QStringList first = {"Anna", "Bert", "Cleo", "Dirk", "Emma", "Finn", "Greta", "Hugo"};
    static const QStringList last = {"Berg", "Smith", "Jansen", "Novak", "Rossi", "Weber", "Kovacs", "Lopez"};
    // The fixed seed 7 gives every run and every benchmark the same rooms. Room numbers are drawn
    // independently from 1 to 99999, so duplicates can occur and sorting must cope with equal
    // keys.
    QRandomGenerator random(7);
    QList<RoomModel> rooms;
    rooms.reserve(kRooms);
    for (int i = 0; i < kRooms; ++i) {
        RoomModel room;
        room.id = QString::number(i);
        room.roomNumber = QString::number(random.bounded(1, 100000));
        room.ipAddress = QStringLiteral("10.0.0.5");
        room.sync = 1;
        // About one room in three becomes a "vacant" row with no dates. The rest get one of 8 x 8
        // = 64 names, so many names repeat.
        if (random.bounded(3) == 0) {
            room.guestName = QStringLiteral("vacant");
        } else {
            room.guestName = first.at(random.bounded(first.size())) + ' ' + last.at(random.bounded(last.size()));
            // Days come from 1 to 28 and are padded to two digits, so 5 becomes "2026-03-05".
            room.checkInDate = QStringLiteral("2026-03-%1").arg(random.bounded(1, 29), 2, 10, QChar('0'));
            room.checkOutDate = QStringLiteral("2026-04-%1").arg(random.bounded(1, 29), 2, 10, QChar('0'));
        }
        rooms.append(room);
    }
    return rooms;
}

// Rooms to shown rows: display names in the chosen order, numeric room order.
void BM_LoadRooms(benchmark::State &state)
{
    const QList<RoomModel> rooms = hotel();
    RoomStatusDataSource source;
    for (auto _ : state) {
        // state.range(0) is 0 or 1 (see the Args below). Each iteration reloads the same 10,000
        // rooms into the one source.
        source.setRooms(rooms, int(state.range(0)));
        benchmark::DoNotOptimize(source.rowCount());
    }
}
BENCHMARK(BM_LoadRooms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State &state)
{
    const QList<RoomModel> rooms = hotel();
    RoomStatusDataSource source;
    for (auto _ : state) {
        // The untimed reload means every timed toggleSort starts from freshly loaded rows, not
        // from the previous iteration's sorted result.
        state.PauseTiming();
        source.setRooms(rooms, 0);
        state.ResumeTiming();
        source.toggleSort(int(state.range(0)));
        benchmark::DoNotOptimize(source.rowCount());
    }
}
// Runs toggleSort on columns 0, 1, 2 and 3.
BENCHMARK(BM_SortByColumn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// One scroll step of a page and the frame that follows it, in a 1150x750 window.
void BM_ScrollFrame(benchmark::State &state)
{
    RoomStatusDataSource source;
    source.setRooms(hotel(), 0);
    RoomGridView grid(&source);
    grid.resize(1150, 750);
    grid.show();
    // One pixmap the size of the viewport is reused for every frame.
    QPixmap frame(grid.viewport()->size());
    QScrollBar *bar = grid.verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // Position moves one viewport height per step and wraps at the scroll bar maximum; qMax(1,
        // ...) prevents a modulo by zero when there is nothing to scroll. With height 700 and
        // maximum 1000 the positions are 700, 400, 100, 800.
        position = (position + grid.viewport()->height()) % qMax(1, bar->maximum());
        bar->setValue(position);
        // Rendering the viewport into the pixmap draws a full frame with no display.
        grid.viewport()->render(&frame);
    }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the widgets run without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
