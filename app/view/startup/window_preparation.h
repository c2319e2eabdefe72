#pragma once

#include "platform/display_info.h"
#include "platform/window_control.h"

#include <QPointF>
#include <QSizeF>

// The main window as the desk wants it.
namespace WindowOptions {
inline constexpr QSizeF size{1150, 750};
inline constexpr QSizeF minimumSize{400, 600};
inline constexpr QSizeF maximumSize{1080, 800};
inline constexpr quint32 backgroundColor = 0x00000000;
inline const QString title = QStringLiteral("Tessavane");
inline constexpr double aspectRatio = 7.0 / 15.0;
} // namespace WindowOptions

// The top-left corner that centres a window of `windowSize` on the display under the cursor
// (else the primary one), within that display's visible area.
QPointF centredPosition(const DisplayInfo &displays, QSizeF windowSize);

// Applies the options in their order: wait until the window may be shown, title-bar style,
// leave full screen / maximised / minimised, size, centre, limits, background, task-bar entry,
// title; then show and focus; then the aspect ratio.
QCoro::Task<> prepareWindow(WindowControl &window, const DisplayInfo *displays);
