// The wake-up list with 5,000 calls: loading the rows and drawing the grid, and one 300 s
// refresh that drops today's past calls.
#include "model/wake_up_model.h"
#include "view/wake_up_screens/wake_up_data_source.h"
#include "view/wake_up_screens/wake_up_record_screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

namespace {
constexpr int kCalls = 5000;
// A fixed "now" at noon on the first day gives dropPastCalls the same cutoff on every run.
const QDateTime now(QDate(2026, 3, 7), QTime(12, 0));

QList<WakeUpModel> calls()
{
    QList<WakeUpModel> out;
    out.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i) {
        WakeUpModel call;
        call.id = QString::number(i);
        // Half today around noon, half tomorrow.
        call.date = QDate(2026, 3, 7).addDays(i % 2).toString(QStringLiteral("yyyy-MM-dd"));
        // i % 1440 covers every minute of the day: i = 725 gives 12:05 today, and i = 721 (odd, so
        // the next day) gives 12:01 tomorrow.
        call.time = QTime(0, 0).addSecs(60 * (i % 1440)).toString(QStringLiteral("HH:mm"));
        // Destinations run from 100 to 999.
        call.destination = QString::number(100 + i % 900);
        call.ipAddress = QStringLiteral("10.0.0.5");
        call.sync = 1;
        out << call;
    }
    return out;
}

void BM_LoadAndDraw(benchmark::State &state)
{
    const QList<WakeUpModel> list = calls();
    WakeUpDataSource source;
    WakeUpGridView grid(&source);
    grid.resize(1000, 600);
    grid.show();
    for (auto _ : state) {
        source.setCalls(list);
        // grab() renders the whole grid after each reload; the cache key is kept live so the work
        // is not discarded.
        const QPixmap frame = grid.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}
BENCHMARK(BM_LoadAndDraw)->Unit(benchmark::kMillisecond);

void BM_Refresh(benchmark::State &state)
{
    const QList<WakeUpModel> list = calls();
    WakeUpDataSource source;
    for (auto _ : state) {
        // The untimed reload means every timed dropPastCalls starts from all 5,000 calls, not from
        // the previous iteration's remainder.
        state.PauseTiming();
        source.setCalls(list);
        state.ResumeTiming();
        source.dropPastCalls(now);
        benchmark::DoNotOptimize(source.rowCount());
    }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
