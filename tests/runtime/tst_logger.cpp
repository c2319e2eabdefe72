/*
 * Checks that Logger's static calls reach the LogSink through ServiceLocator. Each level lands in
 * the sink's history in the order it was logged. A missing sink throws an AppError naming LogSink,
 * and startup registration keeps whichever sink was registered first. The locator is shared across
 * slots, so each slot unregisters the sink at its start or end.
 */
#include "initialization_helper.h"
#include "log_sink.h"
#include "logger.h"
#include "logger_manager.h"
#include "runtime/service_locator.h"

#include <QtTest>

class TestLogger : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void levelsReachTheRegisteredSink()
    {
        auto sink = std::make_shared<LogSink>(100, nullptr);
        ServiceLocator::instance().registerSingleton<LogSink>(sink);
        Logger::debug(QStringLiteral("d"));
        // An empty message is still recorded, and its text stays empty.
        Logger::info(QString());
        Logger::warn(QStringLiteral("w"));
        Logger::error(QStringLiteral("e"));
        QCOMPARE(sink->history().size(), 4);
        QCOMPARE(sink->history().at(0).level, LogLevel::Debug);
        QCOMPARE(sink->history().at(1).level, LogLevel::Info);
        QCOMPARE(sink->history().at(1).text, QString());
        QCOMPARE(sink->history().at(2).level, LogLevel::Warning);
        QCOMPARE(sink->history().at(3).level, LogLevel::Error);
        ServiceLocator::instance().unregister<LogSink>();
    }

    void unregisteredSinkFailsNamingTheType()
    {
        ServiceLocator::instance().unregister<LogSink>();
        try {
            Logger::info(QStringLiteral("x"));
            QFAIL("expected an error");
        } catch (const AppError &e) {
            QVERIFY(e.message().contains(QStringLiteral("LogSink")));
        }
    }

    void startupKeepsTheFirstSink()
    {
        ServiceLocator::instance().unregister<LogSink>();
        setupGetIt();
        auto first = ServiceLocator::instance().get<LogSink>();
        // Called twice after setupGetIt has already registered a sink; neither call replaces that
        // sink or writes to it.
        InitializationHelper::initializeLogger();
        InitializationHelper::initializeLogger();
        QCOMPARE(ServiceLocator::instance().get<LogSink>(), first);
        QVERIFY(first->history().isEmpty()); // no verbose "initialised" entry
        ServiceLocator::instance().unregister<LogSink>();

        // LoggerManager registers a new sink here, with room for 10000 history entries and one
        // Verbose entry written during setup.
        LoggerManager().initLogSink();
        auto managed = ServiceLocator::instance().get<LogSink>();
        QCOMPARE(managed->historyCapacity(), 10000);
        QCOMPARE(managed->history().size(), 1);
        QCOMPARE(managed->history().first().level, LogLevel::Verbose);
        ServiceLocator::instance().unregister<LogSink>();
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
