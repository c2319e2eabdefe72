/*
 * Reports errors that nothing else caught, with the error's text and a stack trace. When a log
 * sink is registered they go there and to the logger. Otherwise two lines are written straight to
 * the given stream.
 */
#include "view/startup/guarded_zone.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/app_error.h"
#include "runtime/service_locator.h"
#include "runtime/spawn.h"

void zoneErrorHandler(std::exception_ptr error, FILE *out)
{
    const QString text = errorText(error);
    // A trace carried by the error itself is preferred; only when it is empty is one captured
    // here.
    QString trace = stackTraceOf(error);
    if (trace.isEmpty())
        trace = captureStackTrace(2);
    auto &locator = ServiceLocator::instance();
    if (locator.isRegistered<LogSink>()) {
        locator.get<LogSink>()->uncaught(text, trace);
        Logger::error(text);
        return;
    }
    const QByteArray first = (QStringLiteral("Unhandled exception: ") + text + QStringLiteral("\nStack trace: ") + trace + QLatin1Char('\n')).toUtf8();
    const QByteArray second = (text + QLatin1Char('\n')).toUtf8();
    // The stream is flushed because the process may end right after this handler returns.
    std::fwrite(first.constData(), 1, size_t(first.size()), out);
    std::fwrite(second.constData(), 1, size_t(second.size()), out);
    std::fflush(out);
}

void installZoneErrorHandler()
{
    // The lambda leaves out the stream, so standard output is used.
    setLastResortHandler([](std::exception_ptr error) { zoneErrorHandler(error); });
}
