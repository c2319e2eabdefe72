/*
 * Splits [0, count) into at most four chunks per ideal thread. The caller and the pool tasks pull
 * chunk indices from a shared atomic counter, and the caller then blocks on a condition variable
 * until every chunk has reported done. The state is held in a shared_ptr so that pool tasks
 * starting late still find it alive.
 */
#include "runtime/parallel_chunks.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {
// Shared with the pool tasks, which may start only after the caller has returned: by then
// every chunk is taken, so a late task touches nothing but this.
struct Chunks {
    std::function<void(qsizetype, qsizetype)> body;
    qsizetype count = 0;
    qsizetype size = 0;
    qsizetype total = 0;
    std::atomic<qsizetype> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    qsizetype done = 0;
    std::exception_ptr error;

    // Takes and runs chunks until none is left.
    void work()
    {
        // Each index comes from exactly one increment, so no chunk runs twice; a worker that draws
        // an index at or past total stops.
        for (qsizetype chunk = next++; chunk < total; chunk = next++) {
            std::exception_ptr failed;
            try {
                const qsizetype begin = chunk * size;
                body(begin, std::min(count, begin + size));
            } catch (...) {
                failed = std::current_exception();
            }
            // done and error change under the same mutex the caller waits with, so a notification
            // cannot slip in between the caller's check and its wait.
            std::lock_guard lock(mutex);
            // Only the first failure is kept; chunks that fail later still count toward done.
            if (failed && !error)
                error = failed;
            if (++done == total)
                allDone.notify_all();
        }
    }
};
} // namespace

void runInParallelChunks(qsizetype count, qsizetype grain, const std::function<void(qsizetype begin, qsizetype end)> &body)
{
    if (count <= 0)
        return;
    const qsizetype threads = std::max(1, QThread::idealThreadCount());
    // Example: count 10000, grain 100 and 8 threads ask for 100 chunks, which the clamp cuts to
    // 32.
    const qsizetype chunks = std::clamp<qsizetype>(count / std::max<qsizetype>(grain, 1), 1, threads * 4);
    if (chunks == 1) {
        body(0, count);
        return;
    }
    auto state = std::make_shared<Chunks>();
    state->body = body;
    state->count = count;
    // Rounding the size up can leave fewer chunks than asked for: count 10 with 6 chunks gives
    // size 2 and total 5.
    state->size = (count + chunks - 1) / chunks;
    state->total = (count + state->size - 1) / state->size;
    // One task fewer than threads, because the caller works too, and never more tasks than there
    // are chunks.
    const qsizetype helpers = std::min(threads, state->total) - 1;
    for (qsizetype i = 0; i < helpers; ++i)
        QThreadPool::globalInstance()->start([state] { state->work(); });
    state->work();
    std::unique_lock lock(state->mutex);
    state->allDone.wait(lock, [&] { return state->done == state->total; });
    if (state->error)
        std::rethrow_exception(state->error);
}
