/*
 * Stands in for the window in tests. Each override appends one text to calls through record().
 * Where a call changes the window, it also updates the matching field, so later queries such as
 * isMaximized() or size() answer from what earlier calls did. Tests set the fields beforehand to
 * choose what queries return. Tests read calls to check the order of steps. report() emits
 * lifecycleChanged as the window system would.
 */
#pragma once

#include "platform/window_control.h"

#include <QStringList>

// Records every call as one text ("setSize 1150x750", "show", ...) in call order, and keeps the
// window state the calls produce so the module's queries see it.
class FakeWindowControl : public WindowControl {
    Q_OBJECT
public:
    // Queries are recorded as well, so a test can see how often the module asked.
    QStringList calls;
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    bool visible = false;
    bool focused = false;
    bool closed = false;
    // These are what size() returns and where the window sits before any setSize or setPosition.
    QSizeF currentSize{1280, 720};
    QPointF position{10, 10};

    QCoro::Task<> waitUntilReadyToShow() override { record(QStringLiteral("waitUntilReadyToShow")); co_return; }
    QCoro::Task<> setTitleBarStyle(TitleBarStyle style, bool buttons) override
    {
        // Records, for example, setTitleBarStyle hidden nobuttons.
        record(QStringLiteral("setTitleBarStyle %1 %2")
                   .arg(style == TitleBarStyle::Normal ? "normal" : "hidden", buttons ? "buttons" : "nobuttons"));
        co_return;
    }
    QCoro::Task<bool> isFullScreen() override { record(QStringLiteral("isFullScreen")); co_return fullScreen; }
    QCoro::Task<> setFullScreen(bool on) override { record(QStringLiteral("setFullScreen %1").arg(on)); fullScreen = on; co_return; }
    QCoro::Task<bool> isMaximized() override { record(QStringLiteral("isMaximized")); co_return maximized; }
    // unmaximize and restore each clear the flag that their query reads back.
    QCoro::Task<> unmaximize() override { record(QStringLiteral("unmaximize")); maximized = false; co_return; }
    QCoro::Task<bool> isMinimized() override { record(QStringLiteral("isMinimized")); co_return minimized; }
    QCoro::Task<> restore() override { record(QStringLiteral("restore")); minimized = false; co_return; }
    QCoro::Task<QSizeF> size() override { record(QStringLiteral("size")); co_return currentSize; }
    // QString::arg of a double drops trailing zeros, so a size of 1150.0 by 750.0 records setSize
    // 1150x750.
    QCoro::Task<> setSize(QSizeF s) override { record(QStringLiteral("setSize %1x%2").arg(s.width()).arg(s.height())); currentSize = s; co_return; }
    QCoro::Task<> setPosition(QPointF p) override { record(QStringLiteral("setPosition %1,%2").arg(p.x()).arg(p.y())); position = p; co_return; }
    QCoro::Task<> setMinimumSize(QSizeF s) override { record(QStringLiteral("setMinimumSize %1x%2").arg(s.width()).arg(s.height())); co_return; }
    QCoro::Task<> setMaximumSize(QSizeF s) override { record(QStringLiteral("setMaximumSize %1x%2").arg(s.width()).arg(s.height())); co_return; }
    QCoro::Task<> setBackgroundColor(quint32 argb) override
    {
        // Printed as eight lowercase hex digits padded with zeros, so 0xFF000000 records
        // setBackgroundColor #ff000000.
        record(QStringLiteral("setBackgroundColor #%1").arg(argb, 8, 16, QLatin1Char('0')));
        co_return;
    }
    QCoro::Task<> setSkipTaskbar(bool skip) override { record(QStringLiteral("setSkipTaskbar %1").arg(skip)); co_return; }
    QCoro::Task<> setTitle(QString title) override { record(QStringLiteral("setTitle ") + title); co_return; }
    // Sixteen significant digits keep nearby ratios apart in the text, as 16/9 records
    // 1.777777777777778.
    QCoro::Task<> setAspectRatio(double ratio) override { record(QStringLiteral("setAspectRatio ") + QString::number(ratio, 'g', 16)); co_return; }
    QCoro::Task<> show() override { record(QStringLiteral("show")); visible = true; co_return; }
    QCoro::Task<> focus() override { record(QStringLiteral("focus")); focused = true; co_return; }
    // Unlike the other calls, close() is synchronous; it sets only closed and leaves visible as it
    // was.
    void close() override { record(QStringLiteral("close")); closed = true; }

    // Reports a lifecycle change as the window system would.
    void report(Lifecycle state) { Q_EMIT lifecycleChanged(state); }

private:
    void record(const QString &call) { calls << call; }
};
