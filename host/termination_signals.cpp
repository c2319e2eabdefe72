/*
 * Turns SIGTERM and SIGINT into a window close on the Qt event loop. The handler only writes one
 * byte into a socket pair; a QSocketNotifier on the other end wakes the loop, reads the byte and
 * closes the window there.
 */
#include "termination_signals.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_wakeFds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // write is one of the few calls a signal handler may make; the closing itself waits for the
    // notifier.
    [[maybe_unused]] auto written = ::write(g_wakeFds[0], &byte, 1);
}
} // namespace

CloseOnTermination::CloseOnTermination(QWidget *window) : m_window(window)
{
    // If the pair cannot be created, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_wakeFds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_wakeFds[1], QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] {
        char byte;
        // Reading the byte drains the socket so the notifier does not fire again for the same
        // signal.
        [[maybe_unused]] auto got = ::read(g_wakeFds[1], &byte, 1);
        if (m_window)
            m_window->close();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

CloseOnTermination::~CloseOnTermination()
{
    if (!m_notifier)
        return;
    // The default actions are restored before the sockets close, so a late signal does not write
    // to a closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(g_wakeFds[0]);
    ::close(g_wakeFds[1]);
    g_wakeFds[0] = g_wakeFds[1] = -1;
}
