/*
 * Drives the top-level window that holds the engine's view. window() looks that window up again on
 * every call and moves the event filter from the old window to the new one. The filter feeds two
 * paths: spontaneous resizes go to keepAspectRatio, and window-state changes go to
 * reportLifecycle. reportLifecycle also receives application-state changes and emits
 * lifecycleChanged only when the state differs. Every command does nothing while the view has no
 * window.
 */
#include "plugins/qt_window_control.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/service_locator.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

QtWindowControl::QtWindowControl(QWidget *view) : m_view(view)
{
    if (m_view)
        m_view->installEventFilter(this); // to follow the view into its window
    // Installs the filter on whatever window holds the view at construction.
    window();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // When the window is minimised, application-state changes are dropped, so the Hidden state
        // from the window-state path stands.
        if (window() && window()->isMinimized())
            return; // a minimised window reports hidden, whatever has the focus
        switch (state) {
        case Qt::ApplicationActive: reportLifecycle(Lifecycle::Resumed); break;
        case Qt::ApplicationInactive: reportLifecycle(Lifecycle::Inactive); break;
        case Qt::ApplicationHidden: reportLifecycle(Lifecycle::Hidden); break;
        case Qt::ApplicationSuspended: reportLifecycle(Lifecycle::Paused); break;
        }
    });
}

QWidget *QtWindowControl::window()
{
    QWidget *current = m_view ? m_view->window() : nullptr;
    if (current != m_watched) {
        // The view keeps its own filter even when it is its own top-level window, so ParentChange
        // keeps arriving.
        if (m_watched && m_watched != m_view)
            m_watched->removeEventFilter(this);
        m_watched = current;
        if (current && current != m_view)
            current->installEventFilter(this);
    }
    return current;
}

void QtWindowControl::reportLifecycle(Lifecycle state)
{
    // The first report is always emitted. After that, a repeat of the current state emits nothing.
    if (m_hasLifecycle && state == m_lifecycle)
        return;
    m_hasLifecycle = true;
    m_lifecycle = state;
    Q_EMIT lifecycleChanged(state);
}

QCoro::Task<> QtWindowControl::waitUntilReadyToShow()
{
    // The host creates the native window before the module starts.
    if (window())
        window()->winId();
    co_return;
}

void QtWindowControl::setFlags(Qt::WindowFlags flags)
{
    if (!window() || window()->windowFlags() == flags)
        return;
    // Visibility is read before the flags change, because setWindowFlags hides the window.
    const bool visible = window()->isVisible();
    window()->setWindowFlags(flags); // hides the window
    if (visible)
        window()->show();
}

QCoro::Task<> QtWindowControl::setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible)
{
    if (!window())
        co_return;
    // Keep the window type (Qt::Tool keeps the window off the task bar).
    Qt::WindowFlags flags = window()->windowFlags() & Qt::WindowType_Mask;
    // Hidden drops the frame entirely. Shown without buttons keeps a bare title through
    // CustomizeWindowHint, which stops Qt from adding its default buttons.
    if (style == TitleBarStyle::Hidden)
        flags |= Qt::FramelessWindowHint;
    else if (windowButtonsVisible)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setFlags(flags);
}

QCoro::Task<bool> QtWindowControl::isFullScreen() { co_return window() && window()->isFullScreen(); }

QCoro::Task<> QtWindowControl::setFullScreen(bool fullScreen)
{
    if (window())
        window()->setWindowState(fullScreen ? (window()->windowState() | Qt::WindowFullScreen)
                                            : (window()->windowState() & ~Qt::WindowFullScreen));
    co_return;
}

QCoro::Task<bool> QtWindowControl::isMaximized() { co_return window() && window()->isMaximized(); }

QCoro::Task<> QtWindowControl::unmaximize()
{
    if (window())
        window()->setWindowState(window()->windowState() & ~Qt::WindowMaximized);
    co_return;
}

QCoro::Task<bool> QtWindowControl::isMinimized() { co_return window() && window()->isMinimized(); }

QCoro::Task<> QtWindowControl::restore()
{
    if (window())
        window()->setWindowState(window()->windowState() & ~Qt::WindowMinimized);
    co_return;
}

QCoro::Task<QSizeF> QtWindowControl::size() { co_return window() ? QSizeF(window()->size()) : QSizeF(); }

QCoro::Task<> QtWindowControl::setSize(QSizeF size)
{
    if (window())
        window()->resize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setPosition(QPointF topLeft)
{
    if (window())
        window()->move(topLeft.toPoint());
    co_return;
}

QCoro::Task<> QtWindowControl::setMinimumSize(QSizeF size)
{
    if (window())
        window()->setMinimumSize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setMaximumSize(QSizeF size)
{
    if (window())
        window()->setMaximumSize(size.toSize());
    co_return;
}

QCoro::Task<> QtWindowControl::setBackgroundColor(quint32 argb)
{
    if (!window())
        co_return;
    QPalette palette = window()->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(argb));
    window()->setPalette(palette);
    // A fully transparent colour turns background filling off, so the window is not painted with
    // it.
    window()->setAutoFillBackground(qAlpha(argb) != 0);
    co_return;
}

QCoro::Task<> QtWindowControl::setSkipTaskbar(bool skip)
{
    // Only the window type changes, to Tool or Window. The hint flags are kept.
    if (window())
        setFlags((window()->windowFlags() & ~Qt::WindowType_Mask) | (skip ? Qt::Tool : Qt::Window));
    co_return;
}

QCoro::Task<> QtWindowControl::setTitle(QString title)
{
    if (window())
        window()->setWindowTitle(title);
    co_return;
}

// Like the desktop window managers the module was written for, the ratio binds when the user
// resizes the window; sizes set by the program stay as they are.
QCoro::Task<> QtWindowControl::setAspectRatio(double ratio)
{
    // Zero or a negative ratio turns the constraint off.
    m_aspectRatio = ratio > 0 ? ratio : 0;
    if (m_aspectRatio > 0 && window() && !ratioFits(window()->minimumSize(), window()->maximumSize(), m_aspectRatio)) {
        const QString warning = QStringLiteral("The aspect ratio %1 fits no window size between %2 x %3 and %4 x %5; "
                                               "the window keeps the sizes the user gives it")
                                    .arg(m_aspectRatio)
                                    .arg(window()->minimumWidth())
                                    .arg(window()->minimumHeight())
                                    .arg(window()->maximumWidth())
                                    .arg(window()->maximumHeight());
        // The warning goes to the program's logger once a LogSink is registered and to Qt's own
        // log before that.
        if (ServiceLocator::instance().isRegistered<LogSink>())
            Logger::warn(warning);
        else
            qWarning("%s", qPrintable(warning));
    }
    co_return;
}

// Example: limits 400x300 to 800x600 with ratio 2 give lowest max(400,600)=600 and highest
// min(800,1200)=800, so the ratio fits. Ratio 4 gives lowest 1200 and highest 800, so it does not
// fit. The 0.5 allows for rounding to whole pixels.
bool QtWindowControl::ratioFits(QSize minimum, QSize maximum, double ratio)
{
    // Some height within the limits must give a width within the limits (to the pixel).
    const double lowest = std::max<double>(minimum.width(), ratio * minimum.height());
    const double highest = std::min<double>(maximum.width(), ratio * maximum.height());
    return lowest <= highest + 0.5;
}

void QtWindowControl::keepAspectRatio()
{
    if (!window() || m_aspectRatio <= 0 || m_adjusting)
        return;
    const QSize min = window()->minimumSize();
    const QSize max = window()->maximumSize();
    // A ratio the limits cannot meet would squeeze every resize into one corner of the limits.
    if (!ratioFits(min, max, m_aspectRatio))
        return;
    const int width = window()->width();
    // The width the user chose leads and the height follows it. Example: width 1000 at ratio 1.6
    // gives height 625 and fitted width 1000. The width is recomputed only when clamping the
    // height moved it.
    const int height = std::clamp(int(std::lround(width / m_aspectRatio)), min.height(), max.height());
    const int fittedWidth = std::clamp(int(std::lround(height * m_aspectRatio)), min.width(), max.width());
    if (QSize(fittedWidth, height) == window()->size())
        return;
    // The flag stops the resize made here from starting another adjustment.
    m_adjusting = true;
    window()->resize(fittedWidth, height);
    m_adjusting = false;
}

QCoro::Task<> QtWindowControl::show()
{
    if (window())
        window()->show();
    co_return;
}

QCoro::Task<> QtWindowControl::focus()
{
    if (window()) {
        window()->raise();
        window()->activateWindow();
    }
    co_return;
}

void QtWindowControl::close()
{
    if (window())
        window()->close();
}

// A ParentChange on the view means it may have moved to another window, so window() moves the
// filter. Only events of the window being watched go on to the resize and state handling.
bool QtWindowControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ParentChange)
        window();
    if (watched == m_watched) {
        // Only spontaneous resizes, those made by the user or the window manager, get the ratio.
        // Resizes made by the program arrive non-spontaneous and keep their size.
        if (event->type() == QEvent::Resize && event->spontaneous())
            keepAspectRatio();
        else if (event->type() == QEvent::WindowStateChange)
            reportLifecycle(window()->isMinimized() ? Lifecycle::Hidden
                            : window()->isActiveWindow() ? Lifecycle::Resumed : Lifecycle::Inactive);
    }
    return WindowControl::eventFilter(watched, event);
}
