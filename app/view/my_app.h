#pragma once

#include "platform/window_control.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class Navigator;

// The root of the user interface: the navigation stack with the 20 named routes and the splash
// as its first screen, the active locale (fallback en_US), the layout breakpoint, and the
// reactions to the application lifecycle.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget *parent = nullptr);
    ~MyApp() override;

    Navigator *navigator() const { return m_navigator; }
    QString breakpoint() const { return m_breakpoint; }

    // The lifecycle reaction: paused or hidden closes the call-server link; resumed after that
    // reopens it, so a minimised desk does not stay silent towards the call server.
    QCoro::Task<> didChangeAppLifecycleState(WindowControl::Lifecycle state);

    // How the root reaches the link (the one SocketManager); tests put their own.
    struct Link {
        std::function<QCoro::Task<>()> close;
        std::function<QCoro::Task<>()> start;
        // Whether the link is up now (the watcher's link flag) or still trying to come up.
        std::function<bool()> isUp;
        // Lets the records already queued go out, then closes (hidden); close() when unset.
        std::function<QCoro::Task<>()> closeAfterDelivery;
    };
    void setLink(Link link) { m_link = std::move(link); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLocale();

    Navigator *m_navigator;
    QString m_breakpoint;
    QPointer<WindowControl> m_window;
    QMetaObject::Connection m_lifecycle;
    Link m_link;
    bool m_reopenOnResume = false;
};
