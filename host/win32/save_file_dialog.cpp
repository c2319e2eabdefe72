#include "save_file_dialog.h"

#include <objbase.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <thread>

static_assert(sizeof(OPENFILENAMEW) == 152, "the 64-bit OPENFILENAMEW");
static_assert(SaveFileDialogSettings::kFlags == 0x8100E);

namespace {

constexpr UINT kResultMessage = WM_APP + 1;
constexpr wchar_t kResultWindowClass[] = L"CorvaneSaveDialogResult";
// "All Files (*.*)" with the pattern "*.*", each ended by a zero, the list by a second zero.
constexpr wchar_t kFilter[] = L"All Files (*.*)\0*.*\0";

struct Request {
    SaveFileDialogDone done;
    HWND resultWindow = nullptr;
};

struct Result {
    std::optional<std::wstring> path;
};

LRESULT CALLBACK ResultWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != kResultMessage)
        return ::DefWindowProcW(window, message, wparam, lparam);
    std::unique_ptr<Request> request(reinterpret_cast<Request *>(wparam));
    std::unique_ptr<Result> result(reinterpret_cast<Result *>(lparam));
    ::DestroyWindow(window);
    request->done(std::move(result->path));
    return 0;
}

// A message-only window on the asking thread: unlike a thread message, its message still
// arrives while a modal loop (a message box, a menu) runs on that thread.
HWND CreateResultWindow()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ResultWindowProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kResultWindowClass;
        return ::RegisterClassW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    if (!registered)
        return nullptr;
    return ::CreateWindowExW(0, kResultWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

void RunDialog(Request *request)
{
    // The explorer-style dialog uses the shell, which wants an apartment on this thread.
    const HRESULT apartment = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    auto result = std::make_unique<Result>();
    {
        SaveFileDialogSettings settings;
        if (::GetSaveFileNameW(&settings.dialog))
            result->path = std::wstring(settings.fileName.data());
    }
    if (SUCCEEDED(apartment))
        ::CoUninitialize();
    HWND window = request->resultWindow;
    if (::PostMessageW(window, kResultMessage, reinterpret_cast<WPARAM>(request), reinterpret_cast<LPARAM>(result.get()))) {
        result.release();
        return;
    }
    // The asking thread has gone (the desk is closing): nobody is left to answer.
    delete request;
}

} // namespace

SaveFileDialogSettings::SaveFileDialogSettings() : fileName(kBufferCharacters, L'\0')
{
    // The proposed name, cut to what a file name can hold (259 characters and the zero).
    const size_t length = std::min<size_t>(std::wcslen(kInitialName), MAX_PATH - 1);
    std::copy_n(kInitialName, length, fileName.begin());

    dialog.lStructSize = sizeof(OPENFILENAMEW);
    dialog.hwndOwner = nullptr;
    dialog.lpstrTitle = kTitle;
    dialog.lpstrFilter = kFilter;
    dialog.lpstrInitialDir = L"";
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = kBufferCharacters;
    dialog.Flags = kFlags;
}

bool ShowSaveFileDialog(SaveFileDialogDone done)
{
    HWND resultWindow = CreateResultWindow();
    if (!resultWindow)
        return false;
    auto *request = new Request{std::move(done), resultWindow};
    try {
        std::thread(RunDialog, request).detach();
    } catch (const std::system_error &) {
        ::DestroyWindow(resultWindow);
        delete request;
        return false;
    }
    return true;
}
