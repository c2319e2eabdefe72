#pragma once

// The boundary between the host and the application module (app.so in the data folder).
//
// The host owns the QApplication, the main window and its event loop. It creates the engine's
// view (a plain widget filling the window's client area), registers the platform plug-ins in the
// PluginRegistry, loads the module from the data folder and calls this entry once. The module
// builds its user interface inside `view` and starts its work on the host's event loop.
//
// argc/argv: the command-line arguments after the program name, as UTF-8 (the module ignores them).
// Returns 0 when the module started, non-zero when it could not. A start that fails later, on
// the event loop, sets the view's property CORVANE_START_FAILED_PROPERTY to a non-zero code.
// The host counts the first frame once the module has put a widget into the view.

class QWidget;

#define CORVANE_APP_ENTRY_SYMBOL "corvane_app_main"
#define CORVANE_START_FAILED_PROPERTY "corvaneStartFailed"

extern "C" {
typedef int (*CorvaneAppEntry)(QWidget *view, int argc, const char *const *argv);
int corvane_app_main(QWidget *view, int argc, const char *const *argv);
}
