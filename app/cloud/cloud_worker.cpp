/*
 * Runs jobs on one dedicated thread through a context object that lives on that thread, so queued
 * invocations on it execute in the order they were posted. post then hands the awaiting coroutine
 * back to the application thread once its job is done.
 */
#include "cloud/cloud_worker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

CloudWorker::CloudWorker(const QString &name)
{
    m_thread = new QThread;
    m_thread->setObjectName(name);
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    // The context is deleted from its own thread once the thread's loop ends.
    QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
}

CloudWorker::~CloudWorker()
{
    // Queued jobs run first: they use files the owner closes after this.
    runBlocking([] {});
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void CloudWorker::runBlocking(const std::function<void()> &job)
{
    // A blocking queued call made from the worker's own thread would wait on itself, so jobs
    // posted from there run inline.
    if (QThread::currentThread() == m_thread) {
        job();
        return;
    }
    QMetaObject::invokeMethod(m_context, job, Qt::BlockingQueuedConnection);
}

void CloudWorker::postDetached(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_context, std::move(job), Qt::QueuedConnection);
}

void CloudWorker::post(std::function<void()> work, std::coroutine_handle<> resume)
{
    QObject *loop = QCoreApplication::instance();
    if (!loop || QThread::currentThread() != loop->thread()) {
        // No event loop to come back to: run in place so the caller still finishes.
        runBlocking(work);
        resume.resume();
        return;
    }
    QMetaObject::invokeMethod(
        m_context,
        [work = std::move(work), resume, loop] {
            work();
            // Resumption is queued to the application object, so the coroutine continues on the
            // event-loop thread rather than on the worker.
            QMetaObject::invokeMethod(loop, [resume] { resume.resume(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
