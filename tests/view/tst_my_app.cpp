/*
 * Drives MyApp's reaction to each window lifecycle state through fake link callbacks. The
 * callbacks record "close" and "start" in m_calls and keep m_linkUp as the up flag, and each test
 * compares the logged Info lines and the recorded calls. init builds a fresh DeskEnvironment and
 * app before each test, and cleanup drops the app before the environment. One test reads the
 * start-up locale.
 */
#include "app_localiazation/app_translation.h"
#include "support/run_task.h"
#include "view/desk_environment.h"
#include "view/my_app.h"

#include <QtTest>

using Lifecycle = WindowControl::Lifecycle;

class TestMyApp : public QObject {
    Q_OBJECT
    std::optional<DeskEnvironment> m_desk;
    std::unique_ptr<MyApp> m_app;
    QStringList m_calls;
    // The up flag that the fake link reports; the close callback clears it and the start callback
    // sets it.
    bool m_linkUp = false;

    // Runs the lifecycle coroutine to its end, so the checks that follow see everything it did.
    void react(Lifecycle state) { runTask(m_app->didChangeAppLifecycleState(state)); }

private Q_SLOTS:
    void init()
    {
        m_desk.emplace();
        m_app = std::make_unique<MyApp>();
        m_calls.clear();
        m_linkUp = false;
        // The three callbacks are close, start and the up query, in that order.
        m_app->setLink({[this]() -> QCoro::Task<> {
                            m_calls << QStringLiteral("close");
                            m_linkUp = false;
                            co_return;
                        },
                        [this]() -> QCoro::Task<> {
                            m_calls << QStringLiteral("start");
                            m_linkUp = true;
                            co_return;
                        },
                        [this] { return m_linkUp; }});
    }
    void cleanup()
    {
        m_app.reset();
        m_desk.reset();
    }

    void eachStateLogsItsLineAndActsOnTheLink_data()
    {
        QTest::addColumn<Lifecycle>("state");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("paused") << Lifecycle::Paused << QStringList{"closed....."} << QStringList{"close"};
        QTest::newRow("hidden") << Lifecycle::Hidden << QStringList{"closed. hidden...."} << QStringList{"close"};
        // Inactive logs a line but leaves the link alone. Resumed with the link already up logs
        // without starting. Detached logs nothing.
        QTest::newRow("inactive") << Lifecycle::Inactive << QStringList{"closed inactive...."} << QStringList{};
        QTest::newRow("resumed") << Lifecycle::Resumed << QStringList{"resumed...."} << QStringList{};
        QTest::newRow("detached") << Lifecycle::Detached << QStringList{} << QStringList{};
    }
    void eachStateLogsItsLineAndActsOnTheLink()
    {
        QFETCH(Lifecycle, state);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, calls);
        m_linkUp = true;
        // Each row starts with the link up and an empty log, so only this reaction's lines count.
        m_desk->log.clear();
        react(state);
        QCOMPARE(m_desk->log.texts(LogLevel::Info), logged);
        QCOMPARE(m_calls, calls);
    }

    void pausedTwiceClosesTwice()
    {
        m_linkUp = true;
        react(Lifecycle::Paused);
        // The first close clears m_linkUp, yet the second pause closes again even though the fake
        // now reports the link down.
        react(Lifecycle::Paused);
        QCOMPARE(m_calls, (QStringList{"close", "close"}));
    }

    void resumingReopensALinkThatPausingOrHidingClosed_data()
    {
        QTest::addColumn<Lifecycle>("leaving");
        QTest::newRow("paused") << Lifecycle::Paused;
        QTest::newRow("hidden") << Lifecycle::Hidden;
    }
    void resumingReopensALinkThatPausingOrHidingClosed()
    {
        QFETCH(Lifecycle, leaving);
        m_linkUp = true;
        // Going through Inactive first adds no call, as the table above also shows.
        react(Lifecycle::Inactive);
        react(leaving);
        react(Lifecycle::Resumed);
        // The close from pausing or hiding is followed by exactly one start on resume, which sets
        // the link back up.
        QCOMPARE(m_calls, (QStringList{"close", "start"}));
        QVERIFY(m_linkUp);
        // Resumed once more without a pause in between: nothing to reopen.
        react(Lifecycle::Resumed);
        QCOMPARE(m_calls, (QStringList{"close", "start"}));
    }

    void hidingLetsQueuedRecordsOutBeforeClosing()
    {
        m_app->setLink({[this]() -> QCoro::Task<> {
                            m_calls << QStringLiteral("close");
                            co_return;
                        },
                        [this]() -> QCoro::Task<> {
                            m_calls << QStringLiteral("start");
                            co_return;
                        },
                        [] { return true; },
                        [this]() -> QCoro::Task<> {
                            m_calls << QStringLiteral("deliver, then close");
                            co_return;
                        }});
        react(Lifecycle::Hidden);
        QCOMPARE(m_calls, QStringList{"deliver, then close"});
        // Pausing still closes at once.
        react(Lifecycle::Paused);
        QCOMPARE(m_calls, (QStringList{"deliver, then close", "close"}));
    }

    void startLocaleSplitsTheStoredLanguageCode()
    {
        // The start-up language is index 0 unless a language was stored: en_US.
        const auto locale = Translations::instance().locale();
        QVERIFY(locale.has_value());
        QCOMPARE(locale->language, QStringLiteral("en"));
        QCOMPARE(locale->country, QStringLiteral("US"));
    }
};

QTEST_MAIN(TestMyApp)
#include "tst_my_app.moc"
