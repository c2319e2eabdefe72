#pragma once

#include "platform/display_info.h"

// Displays as Qt's screens report them; the cursor from QCursor.
class QtDisplayInfo final : public DisplayInfo {
public:
    Display primaryDisplay() const override;
    QList<Display> allDisplays() const override;
    QPointF cursorScreenPoint() const override;
};
