#pragma once

#include "platform/display_info.h"

// Displays and cursor position set by the test; one 1920x1080 display at the origin by default.
class FakeDisplayInfo final : public DisplayInfo {
public:
    QList<Display> displays{Display{QStringLiteral("0"), QStringLiteral("primary"), QRectF(0, 0, 1920, 1080),
                                    QRectF(0, 0, 1920, 1040), 1.0}};
    int primaryIndex = 0;
    QPointF cursor{100, 100};
    mutable int queries = 0;

    Display primaryDisplay() const override { ++queries; return displays.value(primaryIndex); }
    QList<Display> allDisplays() const override { ++queries; return displays; }
    QPointF cursorScreenPoint() const override { ++queries; return cursor; }
};
