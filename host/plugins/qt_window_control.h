#pragma once

#include "platform/window_control.h"

#include <QPointer>
#include <QWidget>

// Window control over the top-level window of a widget (the engine's view inside the host's
// main window). The window is looked up at each call: the view is registered before the host
// places it in its window.
class QtWindowControl final : public WindowControl {
    Q_OBJECT
public:
    explicit QtWindowControl(QWidget *view);

    QCoro::Task<> waitUntilReadyToShow() override;
    QCoro::Task<> setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible) override;
    QCoro::Task<bool> isFullScreen() override;
    QCoro::Task<> setFullScreen(bool fullScreen) override;
    QCoro::Task<bool> isMaximized() override;
    QCoro::Task<> unmaximize() override;
    QCoro::Task<bool> isMinimized() override;
    QCoro::Task<> restore() override;
    QCoro::Task<QSizeF> size() override;
    QCoro::Task<> setSize(QSizeF size) override;
    QCoro::Task<> setPosition(QPointF topLeft) override;
    QCoro::Task<> setMinimumSize(QSizeF size) override;
    QCoro::Task<> setMaximumSize(QSizeF size) override;
    QCoro::Task<> setBackgroundColor(quint32 argb) override;
    QCoro::Task<> setSkipTaskbar(bool skip) override;
    QCoro::Task<> setTitle(QString title) override;
    QCoro::Task<> setAspectRatio(double ratio) override;
    QCoro::Task<> show() override;
    QCoro::Task<> focus() override;
    void close() override;

    double aspectRatio() const { return m_aspectRatio; }
    // True when some size within the limits has the width-to-height ratio `ratio`.
    static bool ratioFits(QSize minimum, QSize maximum, double ratio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window();
    void setFlags(Qt::WindowFlags flags);
    void keepAspectRatio();
    void reportLifecycle(Lifecycle state);

    QPointer<QWidget> m_view;
    QPointer<QWidget> m_watched;
    double m_aspectRatio = 0;
    bool m_adjusting = false;
    bool m_hasLifecycle = false;
    Lifecycle m_lifecycle = Lifecycle::Resumed;
};
