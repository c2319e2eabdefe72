#pragma once

#include "service/database_worker.h"
#include "support/held_worker.h"
#include "support/started_task.h"

// Holds the local database's one worker thread from the moment the operations already issued
// are done until release(), so every operation issued meanwhile waits behind it, in order.
class HeldDatabase : public WorkerGate {
public:
    HeldDatabase()
        : m_job(DatabaseWorker::instance().run<void>(QStringLiteral("held"), [wait = waiter()](SqliteConnection &) { wait(); }))
    {
    }
    ~HeldDatabase()
    {
        release();
        m_job.finish();
    }

private:
    StartedTask m_job;
};
