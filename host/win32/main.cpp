#include "engine_host_window.h"
#include "engine_project.h"
#include "platform_libraries.h"
#include "utils.h"

#include <objbase.h>
#include <windows.h>

int APIENTRY wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t *commandLine, int showCommand)
{
    // Libraries by name come from this folder or System32, never from the working directory.
    RestrictLibrarySearch();

    // Console output when started from a console, or under a debugger.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent())
        AttachDebugConsole();

    // For the plug-ins that use COM.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    // The data folder lies beside the executable, whatever the working directory.
    EngineProject project = EngineProject::ForDataFolder(ExecutableFolder() + L"\\data");
    project.entryArguments = GatherArguments();

    // The window is destroyed also when an exception passes: GCC does not unwind at all when
    // nothing catches, so this catch is what runs the window's destructor before the rethrow.
    try {
        EngineHostWindow window(project);
        if (!window.OpenWindow(L"corvanedesk", Win32Window::Point{10, 10}, Win32Window::Size{1280, 720}))
            return EXIT_FAILURE;
        window.SetQuitWhenClosed(true);

        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }

        ::CoUninitialize();
        return EXIT_SUCCESS;
    } catch (...) {
        throw;
    }
}
