/*
 * Maps the main window's outcomes to exit codes: a failed open returns 1, closed exits 0 and
 * startFailed exits 1. Quitting on the last window closing is off, so only these signals end the
 * loop.
 */
#include "host_entry.h"

#include "engine_host_window.h"
#include "termination_signals.h"

#include <QApplication>

int runHost(const EngineProject &project)
{
    QApplication::setQuitOnLastWindowClosed(false);
    EngineHostWindow window(project);
    if (!window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)))
        return 1;
    QObject::connect(&window, &EngineHostWindow::closed, qApp, [] { QCoreApplication::exit(0); });
    QObject::connect(window.viewController()->engine(), &Engine::startFailed, qApp, [] { QCoreApplication::exit(1); });
    const CloseOnTermination termination(&window);
    return QApplication::exec();
}
