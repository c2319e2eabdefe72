// Picking the next call-server record when the table keeps a year of acknowledged ones:
// 1,000,000 rows with sync 1 and a few waiting rows of the current call server. Measures the
// queue's two look-ups through DatabaseHelper (database thread round trip included) and, as
// the bound, the same statement stepped directly on a plain SQLite connection to the file.
#include "database_bench_main.h"
#include "service/database_helper.h"
#include "service/database_worker.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
constexpr int kAcknowledged = 1000000;
constexpr int kWaiting = 5;
const QString kAddress = QStringLiteral("192.168.1.20");

void fillOnce()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    DatabaseHelper db;
    runTask(db.deleteDatabaseFile());
    runTask(db.database());
    runTask(DatabaseWorker::instance().run<int>(QStringLiteral("bench fill"), [](SqliteConnection &c) {
        c.transaction([&] {
            c.executeMany(QStringLiteral("INSERT INTO queued_message (message, sync, ipAddress) VALUES (?, 1, NULL)"),
                          kAcknowledged, [](qsizetype i) -> QVariantList {
                              return {QStringLiteral("CHK0   %1").arg(i % 4000)};
                          });
        });
        return 0;
    }));
    for (int i = 0; i < kWaiting; ++i)
        runTask(db.insertQueueMessage(QStringLiteral("WKP0630%1").arg(200 + i), kAddress));
}

void BM_GetUnsyncMsgs(benchmark::State &state)
{
    fillOnce();
    DatabaseHelper db;
    for (auto _ : state) {
        const auto rows = runTask(db.getUnsyncMsgs(kAddress));
        if (rows.size() != kWaiting)
            state.SkipWithError("wrong waiting count");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_GetUnsyncMsgs)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FindLatestMessageByContent(benchmark::State &state)
{
    fillOnce();
    DatabaseHelper db;
    const QString text = QStringLiteral("WKP0630%1").arg(200 + kWaiting - 1);
    for (auto _ : state) {
        const auto row = runTask(db.findLatestMessageByContent(text, kAddress));
        if (!row)
            state.SkipWithError("row not found");
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_FindLatestMessageByContent)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The bound: SQLite alone, the same look-up prepared once and stepped on its own connection.
void BM_SqliteAloneNextRecord(benchmark::State &state)
{
    fillOnce();
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(DatabaseHelper::databasePath().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the database");
        return;
    }
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT id, message, ipAddress FROM queued_message WHERE sync = ? AND ipAddress = ? ORDER BY id ASC",
                       -1, &statement, nullptr);
    const QByteArray address = kAddress.toUtf8();
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, 0);
        sqlite3_bind_text(statement, 2, address.constData(), int(address.size()), SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_reset(statement);
        if (rows != kWaiting)
            state.SkipWithError("wrong waiting count");
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}
BENCHMARK(BM_SqliteAloneNextRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    return runDatabaseBenchmarks(argc, argv);
}
