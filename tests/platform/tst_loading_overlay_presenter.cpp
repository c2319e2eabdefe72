// The overlay the longer writes run behind: shown for exactly the write, and never skipped
// silently because the caller gave no widget to cover.
#include "platform/loading_overlay_presenter.h"

#include "support/fake_presenters.h"
#include "support/run_task.h"

#include <QtTest>

#include <stdexcept>

namespace {
QCoro::Task<bool> succeed(int *runs)
{
    ++*runs;
    co_return true;
}
QCoro::Task<bool> fail(int *runs)
{
    ++*runs;
    throw std::runtime_error("disk full");
    co_return false;
}
} // namespace

class TestLoadingOverlayPresenter : public QObject {
    Q_OBJECT
    std::shared_ptr<RecordingOverlay> m_overlay;

private Q_SLOTS:
    void init()
    {
        m_overlay = std::make_shared<RecordingOverlay>();
        LoadingOverlayPresenter::setCurrent(m_overlay);
    }
    void cleanup() { LoadingOverlayPresenter::setCurrent(nullptr); }

    void writeRunsBetweenShowAndHide()
    {
        QObject form;
        int runs = 0;
        QVERIFY(runTask(runBehindOverlay(&form, [&] { return succeed(&runs); })));
        QCOMPARE(runs, 1);
        QCOMPARE(m_overlay->contexts, QList<QObject *>({&form}));
        QCOMPARE(m_overlay->hidden, 1);
    }

    void failedWriteHidesTheOverlayAndReachesTheCaller()
    {
        QObject form;
        int runs = 0;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runTask(runBehindOverlay(&form, [&] { return fail(&runs); })));
        QCOMPARE(runs, 1);
        QVERIFY(!m_overlay->isShown());
    }

    // A write without its widget would run with no overlay at all: refused before it starts.
    void writeWithoutAContextIsAProgrammingError()
    {
        int runs = 0;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, runTask(runBehindOverlay(nullptr, [&] { return succeed(&runs); })));
        QCOMPARE(runs, 0);
        QCOMPARE(m_overlay->shown, 0);
    }
};

QTEST_GUILESS_MAIN(TestLoadingOverlayPresenter)
#include "tst_loading_overlay_presenter.moc"
