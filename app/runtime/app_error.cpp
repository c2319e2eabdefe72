/*
 * Builds AppError with the call stack captured when it is constructed, and reads that stack back
 * out of an exception_ptr for last-resort logging. On glibc the stack comes from backtrace(); on
 * other platforms it is always empty.
 */
#include "runtime/app_error.h"

#include <QStringList>

#if defined(__GLIBC__)
#include <execinfo.h>
#include <cstdlib>
#endif

// Skipping 2 frames leaves out captureStackTrace itself and this constructor, so the trace starts
// nearer to the code that raised the error.
AppError::AppError(const QString &message)
    : std::runtime_error(message.toStdString()), m_stack(captureStackTrace(2))
{
}

QString captureStackTrace(int skipFrames)
{
#if defined(__GLIBC__)
    void *frames[48];
    const int count = backtrace(frames, 48);
    char **symbols = backtrace_symbols(frames, count);
    QStringList lines;
    // The `symbols` test ends the loop at once if backtrace_symbols failed and returned null.
    for (int i = skipFrames; i < count && symbols; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - skipFrames).arg(QString::fromLocal8Bit(symbols[i]));
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    Q_UNUSED(skipFrames);
    return {};
#endif
}

QString stackTraceOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const AppError &e) {
        return e.stackTrace();
    } catch (...) {
    }
    return {};
}
