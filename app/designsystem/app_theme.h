#pragma once

#include <QString>

class QApplication;

// The one theme of the desk, for light and dark alike: blue primary swatch, the classic control
// style, menu buttons on red, Roboto as the font when it is packaged.
void applyAppTheme(QApplication &app);

// The layout breakpoints the root wraps every screen in ("MOBILE" up to 450, "TABLET" up to
// 800, "DESKTOP" up to 1000, "4K" up to 2460); "" above the last.
QString breakpointFor(int width);
