#pragma once

#include <QColor>
#include <QPixmap>

// The rail's icons, drawn in code: a laboratory flask, an alarm clock and a gear.
namespace RailIcons {
enum class Kind { Flask, AlarmClock, Gear };
QPixmap draw(Kind kind, int size, const QColor &color, qreal devicePixelRatio = 1.0);
} // namespace RailIcons
