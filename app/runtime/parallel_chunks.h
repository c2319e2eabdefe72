#pragma once

#include <QtGlobal>

#include <functional>

// Runs `body` over [0, count) in chunks of at least `grain` items, on the calling thread and on
// pool threads at once, and returns when every chunk is done. The calling thread takes chunks
// too, so the work finishes even when every pool thread is busy. The first exception a chunk
// throws is rethrown here, after the other chunks ended.
//
// For CPU-bound work on values the chunks do not share (say decoding thousands of stored
// documents); `body(begin, end)` must touch only items begin..end-1.
void runInParallelChunks(qsizetype count, qsizetype grain, const std::function<void(qsizetype begin, qsizetype end)> &body);
