// The room-status grid's row source with a 10,000-room hotel: loading the rows and sorting by
// each column.
#include "view/room_data_screens/room_status_data_source.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {
constexpr int kRooms = 10000;

QList<RoomStatusRow> hotel()
{
    static const QStringList first = {"Anna", "Bert", "Cleo", "Dirk", "Emma", "Finn", "Greta", "Hugo"};
    static const QStringList last = {"Berg", "Smith", "Jansen", "Novak", "Rossi", "Weber", "Kovacs", "Lopez"};
    QRandomGenerator random(7);
    QList<RoomStatusRow> rows;
    rows.reserve(kRooms);
    for (int i = 0; i < kRooms; ++i) {
        const QString number = QString::number(random.bounded(1, 100000));
        if (random.bounded(3) == 0) {
            rows.append(RoomStatusDataSource::makeRow(number, QStringLiteral("vacant"), {}, {}));
        } else {
            const QString name = first.at(random.bounded(first.size())) + ' ' + last.at(random.bounded(last.size()));
            const QString in = QStringLiteral("2026-03-%1").arg(random.bounded(1, 29), 2, 10, QChar('0'));
            const QString out = QStringLiteral("2026-04-%1").arg(random.bounded(1, 29), 2, 10, QChar('0'));
            rows.append(RoomStatusDataSource::makeRow(number, name, in, out));
        }
    }
    return rows;
}

void BM_LoadRows(benchmark::State &state)
{
    const QList<RoomStatusRow> rows = hotel();
    RoomStatusDataSource source;
    for (auto _ : state) {
        source.setRows(rows);
        benchmark::DoNotOptimize(source.rowCount());
    }
}
BENCHMARK(BM_LoadRows)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State &state)
{
    const QList<RoomStatusRow> rows = hotel();
    RoomStatusDataSource source;
    for (auto _ : state) {
        state.PauseTiming();
        source.setRows(rows);
        state.ResumeTiming();
        source.toggleSort(int(state.range(0)));
        benchmark::DoNotOptimize(source.rowCount());
    }
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
