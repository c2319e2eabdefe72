#pragma once

#include <windows.h>

// Dark title bar when the user's app theme is dark (AppsUseLightTheme 0); light otherwise. A
// missing or unreadable setting leaves the title bar as the system draws it.
void ApplyTitleBarTheme(HWND window);
