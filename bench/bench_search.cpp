// Guest search over one call server holding 100,000 stays: the suggestions refreshed on every
// keystroke while a name is typed, and the search run on the finished text.
#include "controllers/search_by_data_controller.h"
#include "logger_manager.h"
#include "service/database_helper.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
// The same address is written on every stay and stored as the ipAddress preference, so the data
// and the preference name one server.
const QString server = QStringLiteral("10.0.0.5");

// Runs a coroutine to completion before returning. If the task finishes at once, done is already
// true and exec is skipped; a quit() issued before exec would be lost and the loop would block.
// The runner's task is held in started until drive returns.
void drive(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        co_await std::move(task);
        done = true;
        loop.quit();
    };
    auto started = runner();
    if (!done)
        loop.exec();
}

void fill(int stays)
{
    // Names combine 20 first names, 10 last names and a suffix i % 997. For example, i = 21 gives
    // "Ben Smith21" and i = 0 gives "Anna Lee0".
    static const QStringList first{"Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hanna", "Ivan", "Julia",
                                   "Karl", "Lena", "Marta", "Noah", "Olga", "Paul", "Rosa", "Sven", "Tara", "Uwe"};
    static const QStringList last{"Lee", "Smith", "Novak", "Berg", "Rossi", "Kowalski", "Garcia", "Meyer", "Dubois", "Horvath"};
    QList<GuestInfoModel> batch;
    for (int i = 0; i < stays; ++i) {
        GuestInfoModel guest;
        guest.id = QStringLiteral("stay-%1").arg(i);
        guest.roomNumber = QString::number(100 + i);
        guest.guestName = first.at(i % first.size()) + ' ' + last.at((i / first.size()) % last.size()) + QString::number(i % 997);
        guest.phoneNumber = QString::number(5550000 + i);
        guest.email = QStringLiteral("guest%1@example.org").arg(i);
        guest.checkInDate = QStringLiteral("2026-03-05");
        guest.checkOutDate = QStringLiteral("2026-03-09");
        guest.numberOfGuests = QStringLiteral("2");
        guest.countryCode = QStringLiteral("+1");
        // Stays with i % 10 from 0 to 6, that is 7 in 10, are active.
        guest.isActive = i % 10 < 7 ? 1 : 0;
        guest.ipAddress = server;
        guest.sync = 1;
        batch << guest;
    }
    // All stays are inserted in one batch, and the insert completes before fill returns.
    drive([](QList<GuestInfoModel> rows) -> QCoro::Task<> { co_await DatabaseHelper().insertGuestsBatch(rows); }(batch));
}

struct Fixture {
    QTemporaryDir dir;
    Fixture()
    {
        // The data-folder variable is set before the first preference write and insert.
        qputenv("CORVANE_DATA_DIR", dir.path().toUtf8());
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, server);
        fill(100000);
    }
};

Fixture &fixture()
{
    // The fixture is built once, on first use, and shared by every benchmark. Each benchmark calls
    // fixture() before its timed loop, so the 100,000 inserts are never timed.
    static Fixture f;
    return f;
}

// Typing "Anna Lee1" one character at a time. Indices 0 to 8 match DenseRange(0, 8) below.
const QStringList keystrokes{"A", "An", "Ann", "Anna", "Anna ", "Anna L", "Anna Le", "Anna Lee", "Anna Lee1"};
} // namespace

static void BM_SuggestionsPerKeystroke(benchmark::State &state)
{
    fixture();
    SearchByDataController controller;
    const QString text = keystrokes.at(state.range(0));
    for (auto _ : state) {
        drive(controller.fetchSuggestions(text));
        benchmark::DoNotOptimize(controller.suggestions.size());
    }
    // The label reports the suggestion count from the last run.
    state.SetLabel(QStringLiteral("\"%1\" -> %2 suggestions").arg(text).arg(controller.suggestions.size()).toStdString());
}
BENCHMARK(BM_SuggestionsPerKeystroke)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Types the whole name once per iteration; the counter is the median over single keystrokes.
static void BM_TypingANameMedianKeystroke(benchmark::State &state)
{
    fixture();
    SearchByDataController controller;
    // Collects nine samples per iteration, accumulated across all iterations.
    std::vector<double> keystrokeMs;
    for (auto _ : state) {
        for (const QString &text : keystrokes) {
            const auto start = std::chrono::steady_clock::now();
            drive(controller.fetchSuggestions(text));
            keystrokeMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // nth_element puts the median at middle. With 27 samples that is index 13; with an even count
    // it is the upper of the two middle values.
    const auto middle = keystrokeMs.begin() + qsizetype(keystrokeMs.size() / 2);
    std::nth_element(keystrokeMs.begin(), middle, keystrokeMs.end());
    state.counters["median_keystroke_ms"] = *middle;
}
// Five repetitions, with only the aggregates (mean, median, standard deviation) reported.
BENCHMARK(BM_TypingANameMedianKeystroke)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

static void BM_Search(benchmark::State &state)
{
    fixture();
    SearchByDataController controller;
    // Phone numbers run from 5550000 to 5649999, so "555" is a prefix of the first 10,000 of them.
    const QString text = state.range(0) == 0 ? QStringLiteral("Anna Lee1") : QStringLiteral("555");
    // The text is set once; each iteration reruns the same search.
    controller.queryController.setText(text);
    for (auto _ : state) {
        drive(controller.performSearch());
        benchmark::DoNotOptimize(controller.results.size());
    }
    state.SetLabel(QStringLiteral("\"%1\" -> %2 rows").arg(text).arg(controller.results.size()).toStdString());
}
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LoggerManager().initLogSink();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
