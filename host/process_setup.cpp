/*
 * Sets up process-wide signal and message handling for the desk.
 */
#include "process_setup.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>

void ignoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

namespace {
QtMessageHandler g_previous = nullptr;

// Non-fatal messages go to the handler that was installed before. Fatal ones are printed and end
// the process through _Exit(1), which skips Qt's abort and the atexit handlers.
void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (g_previous)
            g_previous(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

FatalMessageExits::FatalMessageExits() : m_previous(qInstallMessageHandler(exitOnFatal))
{
    // Kept in a global because exitOnFatal is a plain function pointer and cannot capture.
    g_previous = m_previous;
}

FatalMessageExits::~FatalMessageExits()
{
    qInstallMessageHandler(m_previous);
    g_previous = nullptr;
}
