#pragma once

#include "cloud/cloud_worker.h"

#include <QSemaphore>

#include <atomic>
#include <memory>

// Holds a store's worker thread from the moment the jobs already posted are done until
// release(), so the jobs posted meanwhile stay queued, in order, behind it.
class HeldWorker {
public:
    explicit HeldWorker(CloudWorker &worker) : m_gate(std::make_shared<QSemaphore>())
    {
        worker.postDetached([gate = m_gate] { gate->acquire(); });
    }
    ~HeldWorker() { release(); }
    HeldWorker(const HeldWorker &) = delete;
    HeldWorker &operator=(const HeldWorker &) = delete;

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

// Set by the worker once every job posted before it has run.
inline std::shared_ptr<std::atomic_bool> markerAfterQueuedJobs(CloudWorker &worker)
{
    auto reached = std::make_shared<std::atomic_bool>(false);
    worker.postDetached([reached] { reached->store(true); });
    return reached;
}
