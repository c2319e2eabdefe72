/*
 * Brings the main window into the desk's fixed shape, one awaited step after another. It also
 * works out where to put the window so that it sits centred on the display the cursor is on.
 */
#include "view/startup/window_preparation.h"

QPointF centredPosition(const DisplayInfo &displays, QSizeF windowSize)
{
    const QPointF cursor = displays.cursorScreenPoint();
    DisplayInfo::Display chosen = displays.primaryDisplay();
    // The first display whose geometry contains the cursor wins; if none does, the primary display
    // is used.
    for (const auto &display : displays.allDisplays()) {
        if (display.geometry.contains(cursor)) {
            chosen = display;
            break;
        }
    }
    // Without a visible area the display's size is taken from the origin. If the visible area has
    // no size, the full geometry size is used with the visible area's origin. For example, a 1920
    // by 1080 area and a 1150 by 750 window give the point (385, 165).
    const QRectF visible = chosen.visibleArea.value_or(QRectF(QPointF(0, 0), chosen.geometry.size()));
    const QSizeF area = visible.size().isEmpty() ? chosen.geometry.size() : visible.size();
    return {visible.x() + (area.width() - windowSize.width()) / 2.0, visible.y() + (area.height() - windowSize.height()) / 2.0};
}

QCoro::Task<> prepareWindow(WindowControl &window, const DisplayInfo *displays)
{
    co_await window.waitUntilReadyToShow();
    co_await window.setTitleBarStyle(WindowControl::TitleBarStyle::Normal, true);
    // Full screen, maximised and minimised states are each left first, so the fixed size set next
    // takes effect.
    if (co_await window.isFullScreen())
        co_await window.setFullScreen(false);
    if (co_await window.isMaximized())
        co_await window.unmaximize();
    if (co_await window.isMinimized())
        co_await window.restore();
    co_await window.setSize(WindowOptions::size);
    if (displays) {
        // The window is centred by the size it reports after setSize, not by the size that was
        // asked for.
        const QSizeF current = co_await window.size();
        co_await window.setPosition(centredPosition(*displays, current));
    }
    co_await window.setMinimumSize(WindowOptions::minimumSize);
    co_await window.setMaximumSize(WindowOptions::maximumSize);
    co_await window.setBackgroundColor(WindowOptions::backgroundColor);
    co_await window.setSkipTaskbar(false);
    co_await window.setTitle(WindowOptions::title);
    co_await window.show();
    co_await window.focus();
    // The aspect ratio is applied only after the window is shown and focused.
    co_await window.setAspectRatio(WindowOptions::aspectRatio);
}
