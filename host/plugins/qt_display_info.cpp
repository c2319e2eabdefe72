/*
 * Reports Qt's screens to the module as DisplayInfo displays, each built by describe. A display's
 * id is its position in QGuiApplication::screens(), so one screen gets the same id from
 * primaryDisplay and allDisplays.
 */
#include "plugins/qt_display_info.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
DisplayInfo::Display describe(const QScreen *screen, int index)
{
    DisplayInfo::Display display;
    // A null screen yields a default-constructed display with an empty id.
    if (!screen)
        return display;
    display.id = QString::number(index);
    display.name = screen->name();
    display.geometry = screen->geometry();
    // availableGeometry leaves out the areas the desktop reserves for panels and docks.
    display.visibleArea = QRectF(screen->availableGeometry());
    display.scaleFactor = screen->devicePixelRatio();
    return display;
}
} // namespace

DisplayInfo::Display QtDisplayInfo::primaryDisplay() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // indexOf gives -1 when the primary screen is not in the list; describe then stores "-1" as
    // the id.
    return describe(primary, int(QGuiApplication::screens().indexOf(const_cast<QScreen *>(primary))));
}

QList<DisplayInfo::Display> QtDisplayInfo::allDisplays() const
{
    QList<Display> displays;
    const auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        displays << describe(screens.at(i), i);
    return displays;
}

QPointF QtDisplayInfo::cursorScreenPoint() const
{
    return QCursor::pos();
}
