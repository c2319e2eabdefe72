/*
 * Loads the engine and plug-in libraries at run time and forwards calls to them. Each library is
 * loaded once, on first need, through a function-local static, and a failed load is reported on
 * stderr and kept as nullptr. The extern "C" functions carry the engine's own names, so host code
 * links against them. Each one resolves the same-named export of the engine library on its first
 * call and returns a fixed fallback value when that library or export is missing.
 */
#include "platform_libraries.h"

#include <cwchar>

#ifndef CORVANE_ENGINE_DLL
#define CORVANE_ENGINE_DLL L"corvane_engine.dll"
#endif
#ifndef CORVANE_PLUGINS_DLL
#define CORVANE_PLUGINS_DLL L"corvane_plugins.dll"
#endif

namespace {
// The library itself and the libraries it imports: the application folder, then System32.
constexpr DWORD kApplicationFolderAndSystem = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

// Reports a failed load with the system error code; the caller still receives nullptr and has to
// handle it.
HMODULE Load(const wchar_t *name, DWORD search)
{
    HMODULE library = ::LoadLibraryExW(name, nullptr, search);
    if (!library)
        std::fwprintf(stderr, L"Cannot load %ls (error %lu)\n", name, ::GetLastError());
    return library;
}

HMODULE EngineLibrary()
{
    // Initialised once by the first call; a failed load is not retried, because the static keeps
    // the nullptr.
    static const HMODULE library = Load(CORVANE_ENGINE_DLL, kApplicationFolderAndSystem);
    return library;
}

HMODULE PluginLibrary()
{
    static const HMODULE library = Load(CORVANE_PLUGINS_DLL, kApplicationFolderAndSystem);
    return library;
}

// Gives nullptr both when the library did not load and when GetProcAddress finds no such export,
// so callers test a single pointer. The cast goes through void * instead of turning FARPROC
// straight into another function-pointer type.
template<typename Function>
Function Resolve(HMODULE library, const char *symbol)
{
    if (!library)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void *>(::GetProcAddress(library, symbol)));
}
} // namespace

// Only loads that come after this call are shaped by SetDefaultDllDirectories, so it must come
// before any library is loaded by name; kApplicationFolderAndSystem leaves the working directory
// and PATH out of the search.
void RestrictLibrarySearch()
{
    ::SetDefaultDllDirectories(kApplicationFolderAndSystem);
}

CorvanePluginRegistration PluginRegistrationFunction(const char *symbol)
{
    return Resolve<CorvanePluginRegistration>(PluginLibrary(), symbol);
}

HRESULT SetDwmWindowAttribute(HWND window, DWORD attribute, const void *value, DWORD size)
{
    using Function = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);
    // dwmapi.dll is searched for only in System32, and the load and the lookup each happen once;
    // where the export is missing, every call answers E_NOTIMPL.
    static const Function function = Resolve<Function>(Load(L"dwmapi.dll", LOAD_LIBRARY_SEARCH_SYSTEM32), "DwmSetWindowAttribute");
    return function ? function(window, attribute, value, size) : E_NOTIMPL;
}

// Without the engine library the host gets no view controller and ends with exit code 1; the
// other calls only follow a view controller, or fall back to what a missing engine implies.
#define CORVANE_ENGINE_CALL(name, fallback, ...)                                                    \
    static const auto function = Resolve<decltype(&::name)>(EngineLibrary(), #name);              \
    return function ? function(__VA_ARGS__) : fallback

extern "C" {

UINT CorvaneGetDpiForMonitor(HMONITOR monitor)
{
    // Each use of the macro declares its own static pointer, resolved by name on the first call.
    // Without the engine, 96 DPI is assumed, the value at which OpenWindow's scale factor is 96 /
    // 96.0 = 1.0.
    CORVANE_ENGINE_CALL(CorvaneGetDpiForMonitor, 96u, monitor);
}

void CorvaneResyncOutputStreams(void)
{
    CORVANE_ENGINE_CALL(CorvaneResyncOutputStreams, void());
}

CorvaneViewControllerRef CorvaneViewControllerCreate(int width, int height, const CorvaneEngineProjectDesc *project)
{
    // A nullptr here is how a missing engine shows up as no view controller.
    CORVANE_ENGINE_CALL(CorvaneViewControllerCreate, nullptr, width, height, project);
}

void CorvaneViewControllerDestroy(CorvaneViewControllerRef controller)
{
    CORVANE_ENGINE_CALL(CorvaneViewControllerDestroy, void(), controller);
}

CorvaneEngineRef CorvaneViewControllerGetEngine(CorvaneViewControllerRef controller)
{
    CORVANE_ENGINE_CALL(CorvaneViewControllerGetEngine, nullptr, controller);
}

CorvaneViewRef CorvaneViewControllerGetView(CorvaneViewControllerRef controller)
{
    CORVANE_ENGINE_CALL(CorvaneViewControllerGetView, nullptr, controller);
}

void CorvaneViewControllerForceRedraw(CorvaneViewControllerRef controller)
{
    CORVANE_ENGINE_CALL(CorvaneViewControllerForceRedraw, void(), controller);
}

bool CorvaneViewControllerHandleTopLevelWindowProc(CorvaneViewControllerRef controller, HWND window, UINT message,
                                                   WPARAM wparam, LPARAM lparam, LRESULT *result)
{
    // false reports the message as not handled by the engine.
    CORVANE_ENGINE_CALL(CorvaneViewControllerHandleTopLevelWindowProc, false, controller, window, message, wparam,
                        lparam, result);
}

HWND CorvaneViewGetHWND(CorvaneViewRef view)
{
    CORVANE_ENGINE_CALL(CorvaneViewGetHWND, nullptr, view);
}

void CorvaneEngineReloadSystemFonts(CorvaneEngineRef engine)
{
    CORVANE_ENGINE_CALL(CorvaneEngineReloadSystemFonts, void(), engine);
}

void CorvaneEngineSetNextFrameCallback(CorvaneEngineRef engine, CorvaneCallback callback, void *userData)
{
    CORVANE_ENGINE_CALL(CorvaneEngineSetNextFrameCallback, void(), engine, callback, userData);
}

CorvanePluginRegistrarRef CorvaneEngineGetPluginRegistrar(CorvaneEngineRef engine, const char *pluginName)
{
    CORVANE_ENGINE_CALL(CorvaneEngineGetPluginRegistrar, nullptr, engine, pluginName);
}

void CorvaneRegistrarSetMessageHandler(CorvanePluginRegistrarRef registrar, const char *channel,
                                       CorvaneMessageHandler handler, void *userData)
{
    CORVANE_ENGINE_CALL(CorvaneRegistrarSetMessageHandler, void(), registrar, channel, handler, userData);
}

void CorvaneSendReply(CorvaneReplyRef reply, const uint8_t *data, size_t size)
{
    CORVANE_ENGINE_CALL(CorvaneSendReply, void(), reply, data, size);
}

} // extern "C"
