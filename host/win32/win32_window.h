#pragma once

#include <windows.h>

#include <string>

// A top-level window of the host's own window class, sized for the monitor's DPI, that places
// one content window over its whole client area.
class Win32Window {
public:
    struct Point {
        unsigned int x, y;
    };
    struct Size {
        unsigned int width, height;
    };

    Win32Window();
    virtual ~Win32Window();

    // Creates the window hidden, at `origin` with `size` in logical pixels scaled by the DPI of
    // the monitor nearest to the origin. False when the window cannot be created.
    bool OpenWindow(const std::wstring &title, const Point &origin, const Size &size);
    // Shows the window; gives whether it was visible before.
    bool RevealWindow();
    void CloseWindow();
    void AttachContent(HWND content);
    RECT ClientArea();
    HWND GetHandle() const { return windowHandle; }
    void SetQuitWhenClosed(bool quitWhenClosed);

    static int liveWindowCount;
    static const wchar_t kWindowClassName[];

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool AfterCreate();
    virtual void BeforeDestroy();

private:
    friend class WindowClassRegistration;
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static Win32Window *FromHandle(HWND window) noexcept;

    bool quitWhenClosed = false;
    HWND windowHandle = nullptr;
    HWND contentHandle = nullptr;
};
