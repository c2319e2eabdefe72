/*
 * Runs every event through QApplication::notify inside a try block, so an escaping exception goes
 * to reportUncaught and the event counts as unhandled.
 */
#include "desk_application.h"

#include "runtime/spawn.h"

#include <exception>

DeskApplication::DeskApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool DeskApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}
