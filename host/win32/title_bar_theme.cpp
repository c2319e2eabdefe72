/*
 * Reads the user's app theme from the registry and sets the window attribute named by
 * kImmersiveDarkModeAttribute through DWM to match.
 */
#include "title_bar_theme.h"

#include "platform_libraries.h"

namespace {
constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kAppsUseLightTheme[] = L"AppsUseLightTheme";
constexpr DWORD kImmersiveDarkModeAttribute = 20;
} // namespace

void ApplyTitleBarTheme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightTheme, RRF_RT_REG_DWORD,
                                          nullptr, &lightTheme, &size);
    if (status != ERROR_SUCCESS)
        return;
    // AppsUseLightTheme 0 gives TRUE (dark). Any other value gives FALSE, which also turns a
    // window that was dark back to light.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    SetDwmWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof(dark));
}
