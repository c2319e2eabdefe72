#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>

// A task started without waiting for it, so a test can act while it runs and then let it end.
class StartedTask {
public:
    template<typename T>
    explicit StartedTask(QCoro::Task<T> task) : m_state(std::make_shared<State>())
    {
        drive(std::move(task), m_state);
    }
    bool done() const { return m_state->done; }
    // Runs the event loop until the task ended (false after `timeoutMs`); rethrows its error.
    bool finish(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_state->done && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (m_state->error)
            std::rethrow_exception(std::exchange(m_state->error, nullptr));
        return m_state->done;
    }

private:
    struct State {
        bool done = false;
        std::exception_ptr error;
    };
    template<typename T>
    static QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<State> state)
    {
        try {
            co_await std::move(task);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
    }
    std::shared_ptr<State> m_state;
};
