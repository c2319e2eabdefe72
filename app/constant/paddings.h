#pragma once

#include <QMargins>

// The margin of grids and forms: 30 left and right, 10 top and bottom.
inline constexpr QMargins symmetricPadding{30, 10, 30, 10};
