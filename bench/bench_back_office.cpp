// The clerk's back office at hotel scale:
//  - guest search over 100,000 stays: the time from a keystroke in the search screen's field to
//    the refreshed suggestion list under it (median keystroke), beside the suggestion query
//    alone (the bound: what the database does for the same text); and the longest the window
//    stops answering per keystroke, beside the query alone, as a ratio;
//  - the full re-send of 2,000 occupied rooms: all 4,002 records queued, beside the bound of
//    SQLite storing as many rows in one transaction.
#include "controllers/full_resend.h"
#include "controllers/search_by_data_controller.h"
#include "controllers/search_query.h"
#include "service/database_operation.h"
#include "support/run_task.h"
#include "utils/utils.h"
#include "view/app_routes.h"
#include "view/desk_environment.h"
#include "view/navigation/navigator.h"
#include "view/search/search_screen.h"
#include "widgets/suggestion_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
const QString server = QStringLiteral("10.0.0.5");
const QString typedName = QStringLiteral("Anna Lee1");

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + qsizetype(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void fillStays(int stays)
{
    static const QStringList first{"Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hanna", "Ivan", "Julia",
                                   "Karl", "Lena", "Marta", "Noah", "Olga", "Paul", "Rosa", "Sven", "Tara", "Uwe"};
    static const QStringList last{"Lee", "Smith", "Novak", "Berg", "Rossi", "Kowalski", "Garcia", "Meyer", "Dubois", "Horvath"};
    QList<GuestInfoModel> batch;
    batch.reserve(stays);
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
        guest.isActive = i % 10 < 7 ? 1 : 0;
        guest.ipAddress = server;
        guest.sync = 1;
        batch << guest;
    }
    runTask(DatabaseHelper().insertGuestsBatch(batch));
}

void fillOccupiedRooms(int rooms)
{
    QList<RoomModel> batch;
    batch.reserve(rooms);
    for (int i = 0; i < rooms; ++i) {
        RoomModel room;
        room.id = QStringLiteral("room-%1").arg(i);
        room.roomNumber = QString::number(100 + i);
        room.guestName = QStringLiteral("Guest%1 Family%2").arg(i).arg(i % 50);
        room.ipAddress = server;
        room.sync = 1;
        batch << room;
    }
    runTask(DatabaseHelper().insertRoomsBatch(batch));
}

void clearQueue()
{
    runTask(DatabaseHelper().rawQuery(QStringLiteral("DELETE FROM queued_message")));
}
} // namespace

// The search screen open on a desk holding 100,000 stays, its field focused.
struct SearchDesk {
    DeskEnvironment desk{server};
    Navigator navigator;
    SearchScreen *screen = nullptr;
    QLineEdit *edit = nullptr;
    int arrived = 0;

    SearchDesk()
    {
        fillStays(100000);
        navigator.setRoutes(AppRoutes::appRoutes());
        navigator.resize(1150, 750);
        navigator.show();
        QTest::qWaitForWindowExposed(&navigator);
        screen = qobject_cast<SearchScreen *>(navigator.pushNamed(QStringLiteral("/searchProfile")));
        edit = screen->field()->lineEdit();
        edit->setFocus();
        QObject::connect(&screen->controller()->suggestions, &ObservableBase::changed, &navigator, [this] { ++arrived; });
    }
    void clear()
    {
        edit->clear();
        screen->controller()->queryController.setText(QString());
        QTest::qWait(20);
    }
    // Until the list fetched after `before` lists is offered under the field.
    void waitForOffer(int before)
    {
        while (arrived == before || screen->field()->isOfferPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

// One search screen on a desk holding 100,000 stays; each iteration types the name afresh.
static void BM_KeystrokeToSuggestionOffer(benchmark::State &state)
{
    SearchDesk search;
    QLineEdit *edit = search.edit;
    SearchScreen *screen = search.screen;
    int &arrived = search.arrived;
    std::vector<double> keystrokeMs;
    int offered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        search.clear();
        state.ResumeTiming();
        for (const QChar c : typedName) {
            const int before = arrived;
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(edit, c.toLatin1());
            search.waitForOffer(before);
            keystrokeMs.push_back(timer.nsecsElapsed() / 1e6);
            offered = int(screen->field()->offered().size());
        }
    }
    state.counters["median_keystroke_ms"] = median(keystrokeMs);
    state.counters["offered_after_last_key"] = offered;
}
BENCHMARK(BM_KeystrokeToSuggestionOffer)->Iterations(5)->Unit(benchmark::kMillisecond);

// How long the window stops answering while a name is typed: a 1 ms timer beside each
// keystroke records the longest gap between its ticks, from the key until the list for the key
// is offered (and 30 ms after, for work that follows the list). Beside it, the bound: the
// suggestion query alone on the database thread for the same texts, and the ratio of the
// slowest key's longest wait to the slowest query.
static void BM_KeystrokeLongestLoopWait(benchmark::State &state)
{
    SearchDesk search;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    std::vector<double> keyWaitMs;
    for (auto _ : state) {
        state.PauseTiming();
        search.clear();
        state.ResumeTiming();
        tick.start();
        for (const QChar c : typedName) {
            const int before = search.arrived;
            QCoreApplication::processEvents();
            lastTick = clock.nsecsElapsed();
            longest = 0;
            QTest::keyClick(search.edit, c.toLatin1());
            search.waitForOffer(before);
            const qint64 settled = clock.nsecsElapsed() + 30'000'000;
            while (clock.nsecsElapsed() < settled)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
            keyWaitMs.push_back(longest / 1e6);
        }
        tick.stop();
    }
    std::vector<double> queryMs;
    const QString address = runTask(AppUtils::getIpAddress());
    for (qsizetype n = 1; n <= typedName.size(); ++n) {
        const QString text = typedName.left(n).trimmed();
        const auto query = GuestSearch::suggestionQuery(GuestSearch::classifyForSuggestions(text), text, address);
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            runTask(DatabaseHelper().rawTexts(query.sql, query.params));
            queryMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const double slowestWait = *std::max_element(keyWaitMs.begin(), keyWaitMs.end());
    const double slowestQuery = *std::max_element(queryMs.begin(), queryMs.end());
    state.counters["slowest_key_longest_wait_ms"] = slowestWait;
    state.counters["median_key_longest_wait_ms"] = median(keyWaitMs);
    state.counters["slowest_query_alone_ms"] = slowestQuery;
    state.counters["wait_to_query_ratio"] = slowestWait / slowestQuery;
}
BENCHMARK(BM_KeystrokeLongestLoopWait)->Iterations(3)->Unit(benchmark::kMillisecond);

// The bound: the suggestion query alone for the same texts, on the same data.
static void BM_SuggestionQueryAlone(benchmark::State &state)
{
    DeskEnvironment desk(server);
    fillStays(100000);
    SearchByDataController controller;
    std::vector<double> keystrokeMs;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= typedName.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            runTask(controller.fetchSuggestions(typedName.left(n)));
            keystrokeMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    state.counters["median_keystroke_ms"] = median(keystrokeMs);
}
BENCHMARK(BM_SuggestionQueryAlone)->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_FullResend2000Rooms(benchmark::State &state)
{
    DeskEnvironment desk(server);
    fillOccupiedRooms(2000);
    qsizetype records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearQueue();
        state.ResumeTiming();
        runTask(FullResend::sendAll());
        state.PauseTiming();
        records = runTask(DatabaseHelper().rawTexts(QStringLiteral("SELECT COUNT(*) FROM queued_message"), {})).value(0).toLongLong();
        state.ResumeTiming();
    }
    state.counters["records_queued"] = double(records);
}
BENCHMARK(BM_FullResend2000Rooms)->Iterations(3)->Unit(benchmark::kMillisecond);

// The bound: SQLite alone storing 4,002 rows into the queue table in one transaction (one
// prepared insert run per row, no ids read back, nothing queued).
static void BM_QueueInsertsAlone(benchmark::State &state)
{
    DeskEnvironment desk(server);
    const QString insert = SqliteConnection::insertStatement(QStringLiteral("queued_message"),
                                                             {QStringLiteral("message"), QStringLiteral("sync"), QStringLiteral("ipAddress")},
                                                             Conflict::None);
    for (auto _ : state) {
        state.PauseTiming();
        clearQueue();
        state.ResumeTiming();
        std::function<void(SqliteConnection &)> work = [insert](SqliteConnection &db) {
            db.executeMany(insert, 4002, [](qsizetype i) { return QVariantList{QStringLiteral("CHK0   %1").arg(i), 0, server}; });
        };
        runTask(DatabaseOperation::inTransaction<void>(QStringLiteral("bench"), work));
    }
}
BENCHMARK(BM_QueueInsertsAlone)->Iterations(3)->Unit(benchmark::kMillisecond);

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
