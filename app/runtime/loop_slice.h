#pragma once

#include <QElapsedTimer>

#include <coroutine>

// Long work on the event loop, done in slices: once a slice has run for a few milliseconds the
// loop gets a turn (a frame, input, timers) before the work goes on. The work keeps its order.
//
//     LoopSlice slice;
//     for (...) {
//         if (slice.due())
//             co_await slice.nextTurn();
//         ...
//     }
class LoopSlice {
public:
    static constexpr qint64 kLongestNs = 4'000'000;

    // True when this slice has run long enough.
    bool due();

    struct NextTurn {
        LoopSlice *slice;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept { slice->m_clock.restart(); }
    };
    // Goes on at a later turn of the event loop, with a fresh slice.
    NextTurn nextTurn() { return NextTurn{this}; }
    // Forgets the slice: the work waited meanwhile (say for a database or network answer).
    void restart() { m_clock.invalidate(); }

private:
    QElapsedTimer m_clock;
};
