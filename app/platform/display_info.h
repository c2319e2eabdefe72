#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// The displays attached to the machine and the mouse cursor, in logical pixels (global
// coordinates). Used to centre the main window on the display the clerk is working on.
class DisplayInfo {
public:
    static constexpr const char *pluginName = "display_info";

    struct Display {
        QString id;
        QString name;
        QRectF geometry;                    // full position and size
        std::optional<QRectF> visibleArea;  // without task bars and docks, when known
        double scaleFactor = 1.0;           // device pixels per logical pixel

        bool operator==(const Display &) const = default;
    };

    virtual ~DisplayInfo() = default;

    virtual Display primaryDisplay() const = 0;
    virtual QList<Display> allDisplays() const = 0;
    virtual QPointF cursorScreenPoint() const = 0;
};
