#pragma once

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

// While alive, SIGTERM and SIGINT close `window` the way its close button does, so the program
// shuts down in order (and exits 0) when the session ends or a supervisor stops it.
class CloseOnTermination {
public:
    explicit CloseOnTermination(QWidget *window);
    ~CloseOnTermination();

private:
    QPointer<QWidget> m_window;
    QSocketNotifier *m_notifier = nullptr;
};
