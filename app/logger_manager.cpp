/*
 * Registers the app's LogSink. initLogSink does so only when none exists, with a 10000-entry
 * history, and writes a verbose first entry. setupGetIt registers a default sink with a 500-entry
 * history without checking for an existing one.
 */
#include "logger_manager.h"

#include "log_sink.h"
#include "runtime/service_locator.h"

#include <memory>

void LoggerManager::initLogSink()
{
    auto &locator = ServiceLocator::instance();
    if (locator.isRegistered<LogSink>())
        return;
    auto sink = std::make_shared<LogSink>(10000);
    locator.registerSingleton<LogSink>(sink);
    sink->verbose(QStringLiteral("Log sink initialised"));
}

void setupGetIt()
{
    ServiceLocator::instance().registerSingleton<LogSink>(std::make_shared<LogSink>());
}
