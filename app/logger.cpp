/*
 * Each static call looks up the LogSink in the ServiceLocator when it logs and passes the text to
 * the matching level, so it always uses the sink registered at that moment.
 */
#include "logger.h"

#include "log_sink.h"
#include "runtime/service_locator.h"

template<typename Action>
void Logger::_log(Action action)
{
    // The sink is used without a check, so one must be registered before any log call.
    action(*ServiceLocator::instance().get<LogSink>());
}

void Logger::debug(const QString &text)
{
    _log([&](LogSink &sink) { sink.debug(text); });
}

void Logger::info(const QString &text)
{
    _log([&](LogSink &sink) { sink.info(text); });
}

void Logger::warn(const QString &text)
{
    _log([&](LogSink &sink) { sink.warning(text); });
}

void Logger::error(const QString &text)
{
    _log([&](LogSink &sink) { sink.error(text); });
}
