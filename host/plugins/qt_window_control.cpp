#include "plugins/qt_window_control.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

#include <cmath>

QtWindowControl::QtWindowControl(QWidget *window) : m_window(window)
{
    if (m_window)
        m_window->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (m_window && m_window->isMinimized())
            return; // a minimised window reports hidden, whatever has the focus
        switch (state) {
        case Qt::ApplicationActive: reportLifecycle(Lifecycle::Resumed); break;
        case Qt::ApplicationInactive: reportLifecycle(Lifecycle::Inactive); break;
        case Qt::ApplicationHidden: reportLifecycle(Lifecycle::Hidden); break;
        case Qt::ApplicationSuspended: reportLifecycle(Lifecycle::Paused); break;
        }
    });
}

void QtWindowControl::reportLifecycle(Lifecycle state)
{
    if (m_hasLifecycle && state == m_lifecycle)
        return;
    m_hasLifecycle = true;
    m_lifecycle = state;
    Q_EMIT lifecycleChanged(state);
}

QCoro::Task<> QtWindowControl::waitUntilReadyToShow()
{
    // The host creates the native window before the module starts.
    if (m_window)
        m_window->winId();
    co_return;
}

void QtWindowControl::setFlags(Qt::WindowFlags flags)
{
    if (!m_window || m_window->windowFlags() == flags)
        return;
    const bool visible = m_window->isVisible();
    m_window->setWindowFlags(flags); // hides the window
    if (visible)
        m_window->show();
}

QCoro::Task<> QtWindowControl::setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible)
{
    if (!m_window)
        co_return;
    // Keep the window type (Qt::Tool keeps the window off the task bar).
    Qt::WindowFlags flags = m_window->windowFlags() & Qt::WindowType_Mask;
    if (style == TitleBarStyle::Hidden)
        flags |= Qt::FramelessWindowHint;
    else if (windowButtonsVisible)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setFlags(flags);
}

QCoro::Task<bool> QtWindowControl::isFullScreen() { co_return m_window && m_window->isFullScreen(); }

QCoro::Task<> QtWindowControl::setFullScreen(bool fullScreen)
{
    if (m_window)
        m_window->setWindowState(fullScreen ? (m_window->windowState() | Qt::WindowFullScreen)
                                            : (m_window->windowState() & ~Qt::WindowFullScreen));
    co_return;
}

QCoro::Task<bool> QtWindowControl::isMaximized() { co_return m_window && m_window->isMaximized(); }

QCoro::Task<> QtWindowControl::unmaximize()
{
    if (m_window)
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMaximized);
    co_return;
}

QCoro::Task<bool> QtWindowControl::isMinimized() { co_return m_window && m_window->isMinimized(); }

QCoro::Task<> QtWindowControl::restore()
{
    if (m_window)
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    co_return;
}

QCoro::Task<QSizeF> QtWindowControl::size() { co_return m_window ? QSizeF(m_window->size()) : QSizeF(); }

QCoro::Task<> QtWindowControl::setSize(QSizeF size)
{
    if (m_window)
        m_window->resize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setPosition(QPointF topLeft)
{
    if (m_window)
        m_window->move(topLeft.toPoint());
    co_return;
}

QCoro::Task<> QtWindowControl::setMinimumSize(QSizeF size)
{
    if (m_window)
        m_window->setMinimumSize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setMaximumSize(QSizeF size)
{
    if (m_window)
        m_window->setMaximumSize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setBackgroundColor(quint32 argb)
{
    if (!m_window)
        co_return;
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(argb));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(qAlpha(argb) != 0);
    co_return;
}

QCoro::Task<> QtWindowControl::setSkipTaskbar(bool skip)
{
    if (m_window)
        setFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | (skip ? Qt::Tool : Qt::Window));
    co_return;
}

QCoro::Task<> QtWindowControl::setTitle(QString title)
{
    if (m_window)
        m_window->setWindowTitle(title);
    co_return;
}

// Like the desktop window managers the module was written for, the ratio binds when the user
// resizes the window; sizes set by the program stay as they are.
QCoro::Task<> QtWindowControl::setAspectRatio(double ratio)
{
    m_aspectRatio = ratio > 0 ? ratio : 0;
    co_return;
}

void QtWindowControl::keepAspectRatio()
{
    if (!m_window || m_aspectRatio <= 0 || m_adjusting)
        return;
    const QSize min = m_window->minimumSize();
    const QSize max = m_window->maximumSize();
    const int width = m_window->width();
    const int height = std::clamp(int(std::lround(width / m_aspectRatio)), min.height(), max.height());
    const int fittedWidth = std::clamp(int(std::lround(height * m_aspectRatio)), min.width(), max.width());
    if (QSize(fittedWidth, height) == m_window->size())
        return;
    m_adjusting = true;
    m_window->resize(fittedWidth, height);
    m_adjusting = false;
}

QCoro::Task<> QtWindowControl::show()
{
    if (m_window)
        m_window->show();
    co_return;
}

QCoro::Task<> QtWindowControl::focus()
{
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
    co_return;
}

void QtWindowControl::close()
{
    if (m_window)
        m_window->close();
}

bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize && event->spontaneous())
            keepAspectRatio();
        else if (event->type() == QEvent::WindowStateChange)
            reportLifecycle(m_window->isMinimized() ? Lifecycle::Hidden
                            : m_window->isActiveWindow() ? Lifecycle::Resumed : Lifecycle::Inactive);
    }
    return WindowControl::eventFilter(watched, event);
}
