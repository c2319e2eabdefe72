#pragma once

#include "service/database_worker.h"
#include "support/started_task.h"

#include <QSemaphore>

#include <memory>

// Holds the local database's one worker thread from the moment the operations already issued
// are done until release(), so every operation issued meanwhile waits behind it, in order.
class HeldDatabase {
public:
    HeldDatabase()
        : m_gate(std::make_shared<QSemaphore>()),
          m_job(DatabaseWorker::instance().run<void>(QStringLiteral("held"), [gate = m_gate](SqliteConnection &) { gate->acquire(); }))
    {
    }
    ~HeldDatabase()
    {
        release();
        m_job.finish();
    }
    HeldDatabase(const HeldDatabase &) = delete;
    HeldDatabase &operator=(const HeldDatabase &) = delete;

    void release()
    {
        if (!m_released)
            m_gate->release();
        m_released = true;
    }

private:
    std::shared_ptr<QSemaphore> m_gate;
    bool m_released = false;
    StartedTask m_job;
};
