// Work split over the calling thread and pool threads: every item once, done even with the pool
// busy, and a failing chunk reported only after the others ended.
#include "runtime/parallel_chunks.h"

#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <vector>

class TestParallelChunks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows cover an empty input and counts just under and just over one grain. 10007 leaves a
    // short last chunk: 39 full chunks of 256 plus 23 items. The last rows use a grain of one and
    // a grain of zero.
    void everyItemRunsOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("grain");
        QTest::newRow("none") << 0 << 256;
        QTest::newRow("one") << 1 << 256;
        QTest::newRow("below one chunk") << 255 << 256;
        QTest::newRow("just over one chunk") << 257 << 256;
        QTest::newRow("uneven last chunk") << 10007 << 256;
        QTest::newRow("grain of one") << 100 << 1;
        QTest::newRow("grain of zero") << 50 << 0;
    }
    void everyItemRunsOnce()
    {
        QFETCH(int, count);
        QFETCH(int, grain);
        const auto items = std::size_t(count);
        std::vector<std::atomic<int>> runs(items);
        std::atomic<bool> emptyChunk = false;
        // Chunks can run on several threads, so each index is counted atomically. A chunk with
        // begin at or past end would set emptyChunk.
        runInParallelChunks(count, grain, [&runs, &emptyChunk](qsizetype begin, qsizetype end) {
            if (begin >= end)
                emptyChunk = true;
            for (qsizetype i = begin; i < end; ++i)
                ++runs[std::size_t(i)];
        });
        QVERIFY(!emptyChunk);
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[std::size_t(i)].load(), 1);
    }

    // Fills the global pool with tasks blocked on a latch, then runs the chunks. The call must
    // still return with all 4000 items done, so the calling thread has to take the chunks that no
    // pool thread can start.
    void theCallerFinishesTheWorkWhileEveryPoolThreadIsBusy()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        std::latch release(1);
        std::atomic<int> blocked = 0;
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([&] {
                ++blocked;
                release.wait();
            });
        QTRY_COMPARE(blocked.load(), pool->maxThreadCount());
        std::atomic<qsizetype> done = 0;
        runInParallelChunks(4000, 100, [&done](qsizetype begin, qsizetype end) { done += end - begin; });
        QCOMPARE(done.load(), qsizetype(4000));
        // Releases the blocked tasks and waits for them, so the pool is idle for later slots.
        release.count_down();
        pool->waitForDone();
    }

    void aFailingChunkIsRethrownAfterTheOthersEnded()
    {
        std::atomic<qsizetype> done = 0, failedEnd = 0;
        bool thrown = false;
        try {
            // Only the chunk starting at 0 throws. Every other chunk sleeps before counting, so
            // they are still running when it fails. The check below needs all of them to have
            // counted before the error reaches the caller.
            runInParallelChunks(5000, 100, [&done, &failedEnd](qsizetype begin, qsizetype end) {
                if (begin == 0) {
                    failedEnd = end;
                    throw std::runtime_error("bad row");
                }
                QThread::usleep(200); // the failure comes first; the others are still at work
                done += end - begin;
            });
        } catch (const std::runtime_error &e) {
            thrown = QByteArray(e.what()) == "bad row";
        }
        QVERIFY(thrown);
        QCOMPARE(done.load(), 5000 - failedEnd.load());
    }
};

QTEST_GUILESS_MAIN(TestParallelChunks)
#include "tst_parallel_chunks.moc"
