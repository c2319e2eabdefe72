#pragma once

#include "cloud/cloud_worker.h"

#include <QSemaphore>

#include <atomic>
#include <functional>
#include <memory>

// A gate that a job on a worker thread waits at until release() (at the latest on destruction).
class WorkerGate {
public:
    WorkerGate() : m_gate(std::make_shared<QSemaphore>()) {}
    ~WorkerGate() { release(); }
    WorkerGate(const WorkerGate &) = delete;
    WorkerGate &operator=(const WorkerGate &) = delete;

    // The job that waits at the gate.
    std::function<void()> waiter() const
    {
        return [gate = m_gate] { gate->acquire(); };
    }
    void release()
    {
        if (!m_released)
            m_gate->release();
        m_released = true;
    }

private:
    std::shared_ptr<QSemaphore> m_gate;
    bool m_released = false;
};

// Holds a store's worker thread from the moment the jobs already posted are done until
// release(), so the jobs posted meanwhile stay queued, in order, behind it.
class HeldWorker : public WorkerGate {
public:
    explicit HeldWorker(CloudWorker &worker) { worker.postDetached(waiter()); }
};

// Set by the worker once every job posted before it has run.
inline std::shared_ptr<std::atomic_bool> markerAfterQueuedJobs(CloudWorker &worker)
{
    auto reached = std::make_shared<std::atomic_bool>(false);
    worker.postDetached([reached] { reached->store(true); });
    return reached;
}
