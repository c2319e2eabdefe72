/*
 * Keeps a host-owned top-level window that holds one content window over its client area.
 * OpenWindow registers the window class on first use, scales the requested position and size by
 * the DPI of the nearest monitor, and passes `this` through creation. WindowProcedure stores that
 * pointer in GWLP_USERDATA at WM_NCCREATE and then routes every later message to the virtual
 * HandleMessage. liveWindowCount, raised and lowered by constructor and destructor, decides in
 * CloseWindow when the class is unregistered. Subclasses hook in through AfterCreate,
 * BeforeDestroy and HandleMessage.
 */
#include "win32_window.h"

#include "engine_api.h"
#include "resources/resource.h"
#include "title_bar_theme.h"

namespace {
// Not declared by every SDK; the message the desktop window manager sends on a colour change.
constexpr UINT kDwmColorizationColorChanged = 0x0320;

// Scaling of the title bar and borders for per-monitor DPI, where the system offers it.
void EnableFullDpiSupportIfAvailable(HWND window)
{
    // Looked up at run time, so the host still runs where User32 has no EnableNonClientDpiScaling.
    HMODULE user32 = ::LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScaling = BOOL(WINAPI *)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
        reinterpret_cast<void *>(::GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    ::FreeLibrary(user32);
}

// Truncates toward zero: 1280 at 144 DPI (factor 1.5) gives 1920, and 10 at 120 DPI (1.25) gives
// 12.
int Scale(unsigned int source, double factor)
{
    return static_cast<int>(source * factor);
}
} // namespace

// The window class, registered at first use and unregistered when the last window is gone.
class WindowClassRegistration {
public:
    static const wchar_t *Get()
    {
        // Registration happens once until Unregister clears the flag. The flag is set even when
        // RegisterClassW fails, so a failure is not retried here.
        if (!registered) {
            WNDCLASSW windowClass{};
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = Win32Window::WindowProcedure;
            windowClass.cbClsExtra = 0;
            windowClass.cbWndExtra = 0;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
            windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
            windowClass.hbrBackground = nullptr;
            windowClass.lpszMenuName = nullptr;
            windowClass.lpszClassName = Win32Window::kWindowClassName;
            ::RegisterClassW(&windowClass); // a failure shows up as a failed window creation
            registered = true;
        }
        return Win32Window::kWindowClassName;
    }
    static void Unregister()
    {
        ::UnregisterClassW(Win32Window::kWindowClassName, nullptr);
        registered = false;
    }

private:
    static bool registered;
};

bool WindowClassRegistration::registered = false;

// Counts constructed, not yet destroyed Win32Window objects, whether or not their windows are
// open.
int Win32Window::liveWindowCount = 0;
const wchar_t Win32Window::kWindowClassName[] = L"CORVANEDESK_MAIN_WINDOW";

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    // Lowered before CloseWindow, so destroying the last object unregisters the class in that same
    // call.
    --liveWindowCount;
    CloseWindow();
}

bool Win32Window::OpenWindow(const std::wstring &title, const Point &origin, const Size &size)
{
    // Opening again first closes any window this object already holds.
    CloseWindow();
    const wchar_t *windowClass = WindowClassRegistration::Get();

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = ::MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // The DPI comes from the monitor nearest the unscaled origin, so a window started on a 144 DPI
    // monitor is sized by 1.5.
    const UINT dpi = CorvaneGetDpiForMonitor(monitor);
    const double scale = dpi / 96.0;

    // Passing `this` as the creation parameter is what lets WindowProcedure find the object at
    // WM_NCCREATE.
    HWND window = ::CreateWindowExW(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW, Scale(origin.x, scale),
                                    Scale(origin.y, scale), Scale(size.width, scale), Scale(size.height, scale),
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    return AfterCreate();
}

bool Win32Window::RevealWindow()
{
    return ::ShowWindow(windowHandle, SW_SHOWNORMAL);
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // Messages that arrive before WM_NCCREATE find no pointer in GWLP_USERDATA and go to
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lparam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // Called while handling WM_NCCREATE, the point at which non-client DPI scaling can be
        // turned on.
        EnableFullDpiSupportIfAvailable(window);
        // Sets windowHandle before CreateWindowExW returns, so handlers running during creation
        // already see it.
        static_cast<Win32Window *>(create->lpCreateParams)->windowHandle = window;
    } else if (Win32Window *that = FromHandle(window)) {
        return that->HandleMessage(window, message, wparam, lparam);
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Cleared first, so the CloseWindow below runs BeforeDestroy without calling DestroyWindow
        // on a window that is already being destroyed.
        windowHandle = nullptr;
        CloseWindow();
        if (quitWhenClosed)
            ::PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // For WM_DPICHANGED, lparam holds the rectangle the system suggests for the new DPI;
        // applying it keeps the window's size in step with the scale.
        auto *suggested = reinterpret_cast<RECT *>(lparam);
        ::SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE: {
        // Keeps the content window covering the whole client area on every resize.
        if (contentHandle) {
            const RECT area = ClientArea();
            ::MoveWindow(contentHandle, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        }
        return 0;
    }
    case WM_ACTIVATE:
        // Returns focus to the content window on activation, so keyboard input goes to it and not
        // to the frame.
        if (contentHandle)
            ::SetFocus(contentHandle);
        return 0;
    case kDwmColorizationColorChanged:
        // Re-reads the theme setting whenever DWM reports a colour change.
        ApplyTitleBarTheme(windowHandle);
        return 0;
    }
    return ::DefWindowProcW(windowHandle, message, wparam, lparam);
}

void Win32Window::CloseWindow()
{
    BeforeDestroy();
    if (windowHandle) {
        ::DestroyWindow(windowHandle);
        windowHandle = nullptr;
    }
    // Unregisters only when no Win32Window object remains. Closing one of several windows, or
    // reopening one, leaves the class registered.
    if (liveWindowCount == 0)
        WindowClassRegistration::Unregister();
}

Win32Window *Win32Window::FromHandle(HWND window) noexcept
{
    // Gives nullptr for a window whose pointer has not been stored yet.
    return reinterpret_cast<Win32Window *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::AttachContent(HWND content)
{
    // Reparents the content window, sizes it to the client area and focuses it. The window must
    // already be open for the parenting to take effect.
    contentHandle = content;
    ::SetParent(content, windowHandle);
    const RECT area = ClientArea();
    ::MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    ::SetFocus(contentHandle);
}

RECT Win32Window::ClientArea()
{
    RECT area{};
    ::GetClientRect(windowHandle, &area);
    return area;
}

void Win32Window::SetQuitWhenClosed(bool quit)
{
    quitWhenClosed = quit;
}

// Default hooks: creation succeeds, and nothing extra is done before destruction.
bool Win32Window::AfterCreate()
{
    return true;
}

void Win32Window::BeforeDestroy() {}
