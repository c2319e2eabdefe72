/*
 * Checks that an exception thrown on the DeskApplication event loop reaches the last-resort
 * handler as an exception_ptr, and that the loop goes on afterwards. The cases cover throws from
 * queued slots, timers, posted and sent events, and direct slots. Each case installs a handler
 * that collects errorText for each error, and removes it after the case.
 */
#include "desk_application.h"
#include "runtime/app_error.h"
#include "runtime/spawn.h"

#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {
// Throws AppError with text from its slot, and a std::runtime_error from event() for QEvent::User.
// Every other event goes to QObject::event.
class Thrower : public QObject {
    Q_OBJECT
public:
    QString text = QStringLiteral("slot failed");
Q_SIGNALS:
    void fired();
public Q_SLOTS:
    void throwNow() { throw AppError(text); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("event handler failed");
        return QObject::event(event);
    }
};
} // namespace

// Exceptions thrown synchronously on the event loop (slots, timers, event handlers) reach the
// last-resort handler instead of ending the desk.
class TestDeskApplication : public QObject {
    Q_OBJECT
    QStringList m_reported;

private Q_SLOTS:
    void init()
    {
        m_reported.clear();
        // Cleared and installed per case, so reports from one case never appear in the next.
        setLastResortHandler([this](std::exception_ptr error) { m_reported << errorText(error); });
    }
    // An empty function removes the handler between cases.
    void cleanup() { setLastResortHandler({}); }

    void aSlotThatThrowsReachesTheLastResortHandler()
    {
        Thrower thrower;
        connect(&thrower, &Thrower::fired, &thrower, &Thrower::throwNow, Qt::QueuedConnection);
        Q_EMIT thrower.fired();
        QTRY_COMPARE(m_reported, QStringList{QStringLiteral("slot failed")});
        // The loop goes on: the next event is delivered as usual.
        bool delivered = false;
        QTimer::singleShot(0, this, [&] { delivered = true; });
        QTRY_VERIFY(delivered);
    }

    void aTimerThatThrowsReachesTheLastResortHandler()
    {
        QTimer::singleShot(0, this, [] { throw std::runtime_error("timer failed"); });
        QTRY_COMPARE(m_reported, QStringList{QStringLiteral("timer failed")});
    }

    void anEventHandlerThatThrowsReachesTheLastResortHandler()
    {
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(m_reported, QStringList{QStringLiteral("event handler failed")});
        QEvent again(QEvent::User);
        // sendEvent runs the handler synchronously. It returns false and adds a second report,
        // proving the first throw left the object usable.
        QCOMPARE(QCoreApplication::sendEvent(&thrower, &again), false);
        QCOMPARE(m_reported.size(), 2);
    }

    void aDirectSlotThrowsThroughItsSenderToTheHandler()
    {
        // A direct connection runs inside whoever emitted: the event being handled then.
        Thrower thrower;
        thrower.text = QStringLiteral("direct slot failed");
        connect(&thrower, &Thrower::fired, &thrower, &Thrower::throwNow);
        // The timer emits fired, so the direct slot throws inside the timer's event.
        QTimer::singleShot(0, &thrower, &Thrower::fired);
        QTRY_COMPARE(m_reported, QStringList{QStringLiteral("direct slot failed")});
    }
};

int main(int argc, char *argv[])
{
    // Must exist before qExec so every case runs on its event loop.
    DeskApplication app(argc, argv);
    TestDeskApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desk_application.moc"
