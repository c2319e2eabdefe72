#pragma once

#include <QPixmap>

// The profile screen's picture: a telephone handset under Wi-Fi waves, drawn in code.
namespace ProfileIcon {
QPixmap draw(int size, qreal devicePixelRatio = 1.0);
}
