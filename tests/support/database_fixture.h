#pragma once

#include "service/database_helper.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"

#include <memory>

// A fresh data folder (hence a fresh local database) and a captured log for each test function.
class DatabaseFixture {
public:
    DatabaseFixture() : dir(std::make_unique<TempDataDir>()), log(std::make_unique<LogCapture>()) {}
    ~DatabaseFixture()
    {
        // Leave no connection behind on a folder that is about to disappear.
        runTask(DatabaseHelper().deleteDatabaseFile());
    }

    std::unique_ptr<TempDataDir> dir;
    std::unique_ptr<LogCapture> log;
    DatabaseHelper db;
};
