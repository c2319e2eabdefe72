#pragma once
// The main of a benchmark program on the local store: a temporary data folder for the run,
// the database file removed at the end.
#include "../tests/support/run_task.h"
#include "service/database_helper.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

inline int runDatabaseBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dataDir;
    qputenv("CORVANE_DATA_DIR", dataDir.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runTask(DatabaseHelper().deleteDatabaseFile());
    return 0;
}
