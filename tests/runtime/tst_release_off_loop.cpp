// Large values are freed on a pool thread, not on the event loop.
#include "runtime/release_off_loop.h"

#include <QThread>
#include <QtTest>

#include <atomic>

namespace {
// Records the thread its last copy dies on.
struct Witness {
    explicit Witness(std::shared_ptr<std::atomic<QThread *>> diedOn) : m_diedOn(std::move(diedOn)) {}
    Witness(Witness &&other) noexcept = default;
    // Only a Witness that still owns the pointer records a thread. A moved-from one holds a null
    // m_diedOn, so moves made while handing it over record nothing.
    ~Witness()
    {
        if (m_diedOn)
            m_diedOn->store(QThread::currentThread());
    }
    std::shared_ptr<std::atomic<QThread *>> m_diedOn;
};
} // namespace

class TestReleaseOffLoop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesMovedInDieOnAnotherThread()
    {
        auto listDiedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        auto witnessDiedOn = std::make_shared<std::atomic<QThread *>>(nullptr);
        QList<std::shared_ptr<Witness>> list{std::make_shared<Witness>(listDiedOn)};
        Witness witness(witnessDiedOn);
        // Moves in both the list, whose element holds a Witness, and a bare Witness. Each must be
        // destroyed on a thread other than this one, and the moved-from list must be left empty.
        releaseOffLoop(std::move(list), std::move(witness));
        QTRY_VERIFY(listDiedOn->load() != nullptr);
        QTRY_VERIFY(witnessDiedOn->load() != nullptr);
        QVERIFY(listDiedOn->load() != QThread::currentThread());
        QVERIFY(witnessDiedOn->load() != QThread::currentThread());
        QVERIFY(list.isEmpty());
    }

    // The handed-over copy shares its data with shared, and releasing it must not change the
    // values still reachable here.
    void aValueStillSharedHereIsNotTakenAway()
    {
        QList<int> shared{1, 2, 3};
        QList<int> handedOver = shared;
        releaseOffLoop(std::move(handedOver));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(shared, (QList<int>{1, 2, 3}));
    }
};

QTEST_GUILESS_MAIN(TestReleaseOffLoop)
#include "tst_release_off_loop.moc"
