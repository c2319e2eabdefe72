/*
 * Times the current slice and resumes a waiting coroutine through a queued call on the application
 * object.
 */
#include "runtime/loop_slice.h"

#include <QCoreApplication>
#include <QMetaObject>

bool LoopSlice::due()
{
    // The first call only starts the clock, so a fresh or restarted slice is never due at once.
    if (!m_clock.isValid()) {
        m_clock.start();
        return false;
    }
    return m_clock.nsecsElapsed() > kLongestNs;
}

void LoopSlice::NextTurn::await_suspend(std::coroutine_handle<> handle)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}
