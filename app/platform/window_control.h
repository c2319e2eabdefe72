#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <qcoro/qcorotask.h>

// The main window as the module sees it: the host owns the native window, the module prepares it
// at start-up (style, size, centring, limits, colour, title, show, focus, aspect ratio) and
// follows the application's lifecycle through it. Sizes and positions are logical pixels.
class WindowControl : public QObject {
    Q_OBJECT
public:
    static constexpr const char *pluginName = "window_control";

    enum class TitleBarStyle { Normal, Hidden };
    Q_ENUM(TitleBarStyle)

    // What the application is doing, as the window system reports it.
    enum class Lifecycle { Resumed, Inactive, Hidden, Paused, Detached };
    Q_ENUM(Lifecycle)

    using QObject::QObject;
    ~WindowControl() override = default;

    // Completes once the window exists and may be shown.
    virtual QCoro::Task<> waitUntilReadyToShow() = 0;

    virtual QCoro::Task<> setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible) = 0;
    virtual QCoro::Task<bool> isFullScreen() = 0;
    virtual QCoro::Task<> setFullScreen(bool fullScreen) = 0;
    virtual QCoro::Task<bool> isMaximized() = 0;
    virtual QCoro::Task<> unmaximize() = 0;
    virtual QCoro::Task<bool> isMinimized() = 0;
    virtual QCoro::Task<> restore() = 0;

    virtual QCoro::Task<QSizeF> size() = 0;
    virtual QCoro::Task<> setSize(QSizeF size) = 0;
    // The top-left corner of the window frame in global (screen) coordinates.
    virtual QCoro::Task<> setPosition(QPointF topLeft) = 0;
    virtual QCoro::Task<> setMinimumSize(QSizeF size) = 0;
    virtual QCoro::Task<> setMaximumSize(QSizeF size) = 0;
    // 0xAARRGGBB; 0 is fully transparent.
    virtual QCoro::Task<> setBackgroundColor(quint32 argb) = 0;
    virtual QCoro::Task<> setSkipTaskbar(bool skip) = 0;
    virtual QCoro::Task<> setTitle(QString title) = 0;
    // Width divided by height; 0 lifts the constraint.
    virtual QCoro::Task<> setAspectRatio(double ratio) = 0;
    virtual QCoro::Task<> show() = 0;
    virtual QCoro::Task<> focus() = 0;

    // Closes the main window, which ends the program.
    virtual void close() = 0;

Q_SIGNALS:
    void lifecycleChanged(WindowControl::Lifecycle state);
};
