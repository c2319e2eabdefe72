/*
 * Keeps the last-resort handler in a function-local static and routes escaped errors to it.
 * Without a handler, the error text and any AppError stack are printed to stdout. guarded awaits a
 * task and reports anything it throws.
 */
#include "runtime/spawn.h"

#include "runtime/app_error.h"

#include <cstdio>

namespace {
LastResortHandler &handler()
{
    static LastResortHandler h;
    return h;
}
} // namespace

void setLastResortHandler(LastResortHandler h)
{
    handler() = std::move(h);
}

QString errorText(std::exception_ptr error)
{
    try {
        // A null exception_ptr skips the rethrow and yields "unknown error", as does any exception
        // not derived from std::exception.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

void reportUncaught(std::exception_ptr error)
{
    // An empty std::function counts as no handler, so installing a default-constructed one brings
    // back the printing.
    if (handler()) {
        handler()(error);
        return;
    }
    std::fprintf(stdout, "Unhandled exception: %s\nStack trace: %s\n", qPrintable(errorText(error)),
                 qPrintable(stackTraceOf(error)));
    std::fflush(stdout);
}

namespace detail {
QCoro::Task<> guarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}
} // namespace detail
