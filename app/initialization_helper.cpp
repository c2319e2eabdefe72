/*
 * Makes sure a LogSink is in the ServiceLocator, registering a default one only when none is
 * there. Because a sink is in place before initLogSink runs, that call finds it and adds none of
 * its own.
 */
#include "initialization_helper.h"

#include "log_sink.h"
#include "logger_manager.h"
#include "runtime/service_locator.h"

#include <memory>

void InitializationHelper::initializeLogger()
{
    auto &locator = ServiceLocator::instance();
    if (!locator.isRegistered<LogSink>())
        locator.registerSingleton<LogSink>(std::make_shared<LogSink>());
    LoggerManager().initLogSink();
}
