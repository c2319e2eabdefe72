#pragma once

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

class MyApp;

// The module's start-up. main() prepares SQLite, then runs the body inside the guarded zone and
// returns at once; the body registers the log sink and the controllers, applies the stored
// language, opens the local database, prepares the main window and builds the root in `view`.
namespace AppMain {

int main(QWidget *view);
QCoro::Task<> body(QPointer<QWidget> view);
// Runs the body; when it fails, the zone's handler logs the error and the host learns that the
// module did not start.
QCoro::Task<> guardedBody(QPointer<QWidget> view);
QCoro::Task<> _initializeApp();

// The root once the body has built it (nullptr before, or when start-up failed).
MyApp *root();

} // namespace AppMain
