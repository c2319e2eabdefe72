#pragma once

#include <QApplication>

// The desk's QApplication. An exception that leaves a slot, timer or event handler goes to the
// last-resort handler (the module's guarded zone once it runs) instead of ending the process:
// the desk logs it and carries on, as it does for failed asynchronous work.
class DeskApplication : public QApplication {
    Q_OBJECT
public:
    DeskApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
