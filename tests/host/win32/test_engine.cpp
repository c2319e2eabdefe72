// A stand-in UI engine: records what the host asks of it in the test log, gives the host a
// plain child window as its view and "draws" its first frame on a timer. Environment:
//   CORVANE_TEST_ENGINE_LOG    the log file
//   CORVANE_TEST_ENGINE_FAIL   controller | engine | view: that part cannot be created;
//                              throw: the redraw the host forces throws a C++ exception
//   CORVANE_TEST_ENGINE_FRAME  never: no frame is ever drawn
//   CORVANE_TEST_ENGINE_AFTER_FRAME  close: close the main window after the first frame;
//                              theme0 / theme1: set AppsUseLightTheme, announce the colour change, close;
//                              save: ask the file-selection plug-in for a path, close on its answer
#include "engine_api.h"
#include "test_log.h"

#include <shellscalingapi.h>
#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

// One plug-in's registration: the name comes from CorvaneEngineGetPluginRegistrar, and the
// channel, handler and its data come from CorvaneRegistrarSetMessageHandler.
struct CorvanePluginRegistrar_ {
    std::string name;
    std::string channel;
    CorvaneMessageHandler handler = nullptr;
    void *handlerData = nullptr;
};

// Handed to a plug-in handler with one message; CorvaneSendReply logs the first answer and closes
// root, and ignores any later answer.
struct CorvaneReply_ {
    std::string plugin;
    HWND root = nullptr;
    bool answered = false;
};

// nextFrame is consumed by DrawFrame; registrars hold one slot per CorvaneEngineGetPluginRegistrar
// call.
struct CorvaneEngine_ {
    CorvaneCallback nextFrame = nullptr;
    void *nextFrameData = nullptr;
    // Slots are taken in turn by registrarCount modulo 32, so a 33rd request reuses slot 0.
    CorvanePluginRegistrar_ registrars[32];
    int registrarCount = 0;
};

struct CorvaneView_ {
    HWND window = nullptr;
};

// The controller owns its engine and view. hasEngine and hasView only decide whether the getters
// hand them out, which is how CORVANE_TEST_ENGINE_FAIL simulates a missing engine or view.
struct CorvaneViewController_ {
    CorvaneEngine_ engine;
    CorvaneView_ view;
    bool hasEngine = true;
    bool hasView = true;
};

namespace {
// Frame timer ids belong to the view window; the tick timer is a thread timer (null window), so
// the two never clash.
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT_PTR kTickTimer = 2;
// Counted while the save request waits; the reply logs loop-ran=1 when the message loop has
// dispatched at least one tick.
int g_ticks = 0;

std::wstring Env(const wchar_t *name)
{
    wchar_t value[512];
    // GetEnvironmentVariableW returns 0 when the variable is unset, or the needed size when 512 is
    // too small; both cases give an empty text.
    const DWORD length = ::GetEnvironmentVariableW(name, value, 512);
    return length && length < 512 ? std::wstring(value, length) : std::wstring();
}

// Points at the most recently created controller, so the timer callbacks can reach the engine;
// cleared only when that same controller is destroyed.
CorvaneViewController_ *g_controller = nullptr;

std::string Rect(const RECT &r)
{
    // For left 10, top 20, right 110, bottom 70 this gives "10,20 100x50".
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

void DescribeMainWindow(HWND root, HWND view)
{
    wchar_t className[256] = {};
    wchar_t title[256] = {};
    ::GetClassNameW(root, className, 256);
    ::GetWindowTextW(root, title, 256);
    RECT frame{}, client{}, content{};
    ::GetWindowRect(root, &frame);
    ::GetClientRect(root, &client);
    ::GetWindowRect(view, &content);
    ::MapWindowPoints(HWND_DESKTOP, root, reinterpret_cast<POINT *>(&content), 2);
    TestLog("window class=" + Utf8(className) + " title=" + Utf8(title));
    TestLog("window rect=" + Rect(frame));
    // Logs only those bits of WS_OVERLAPPEDWINDOW that the window has, beside the full mask, so
    // equal numbers mean a complete overlapped frame.
    TestLog("window style=" + std::to_string(::GetWindowLongW(root, GWL_STYLE) & WS_OVERLAPPEDWINDOW) +
            " overlapped=" + std::to_string(WS_OVERLAPPEDWINDOW));
    TestLog("view parent-is-window=" + std::to_string(::GetParent(view) == root) +
            " fills-client=" + std::to_string(Rect(content) == Rect(client)));
    HICON icon = reinterpret_cast<HICON>(::GetClassLongPtrW(root, GCLP_HICON));
    TestLog("class icon=" + std::to_string(icon != nullptr));
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_ticks;
}

// Sends the file-selection plug-in one message, as the module does when a document is saved,
// and counts the loop's timer ticks until the answer comes.
void AskForSavePath(HWND root)
{
    for (CorvanePluginRegistrar_ &registrar : g_controller->engine.registrars) {
        if (registrar.name != "file_selector" || !registrar.handler)
            continue;
        TestLog("save dialog asked");
        ::SetTimer(nullptr, kTickTimer, 20, Tick);
        static const uint8_t message[] = "saveFile";
        // The reply's answered flag starts false; the length leaves out the literal's terminating
        // null.
        registrar.handler(message, sizeof message - 1, new CorvaneReply_{registrar.name, root}, registrar.handlerData);
        return;
    }
    TestLog("no file_selector handler");
    ::PostMessageW(root, WM_CLOSE, 0, 0);
}

void CALLBACK DrawFrame(HWND view, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(view, timer);
    if (!g_controller || !g_controller->engine.nextFrame)
        return;
    HWND root = ::GetAncestor(view, GA_ROOT);
    // Visibility is logged before and after the callback to show whether the host shows its window
    // only once the first frame is drawn.
    TestLog("frame drawn visible-before=" + std::to_string(::IsWindowVisible(root) != 0));
    CorvaneCallback callback = g_controller->engine.nextFrame;
    // Cleared before the call, so the callback runs once and a new callback it sets is not wiped
    // out afterwards.
    g_controller->engine.nextFrame = nullptr;
    callback(g_controller->engine.nextFrameData);
    TestLog("frame shown visible-after=" + std::to_string(::IsWindowVisible(root) != 0));
    DescribeMainWindow(root, view);

    const std::wstring after = Env(L"CORVANE_TEST_ENGINE_AFTER_FRAME");
    if (after == L"theme0" || after == L"theme1") {
        const DWORD light = after == L"theme1" ? 1 : 0;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                          L"AppsUseLightTheme", REG_DWORD, &light, sizeof(light));
        TestLog("colour change");
        ::SendMessageW(root, 0x0320 /* WM_DWMCOLORIZATIONCOLORCHANGED */, 0, 0);
    }
    if (after == L"save") {
        AskForSavePath(root);
        return; // closed when the answer comes
    }
    // Any other non-empty setting, including theme0 and theme1, closes the window; an empty one
    // leaves it open.
    if (!after.empty())
        ::PostMessageW(root, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return ::DefWindowProcW(window, message, wparam, lparam);
}

HWND CreateView(int width, int height)
{
    // The window class is registered once per process; later views reuse it.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = ViewProcedure;
        viewClass.hInstance = ::GetModuleHandleW(nullptr);
        viewClass.lpszClassName = L"CorvaneTestView";
        ::RegisterClassW(&viewClass);
        registered = true;
    }
    // Created under HWND_MESSAGE, the view has no place on screen until it gets another parent;
    // DescribeMainWindow later logs whether its parent is the root window.
    return ::CreateWindowExW(0, L"CorvaneTestView", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, HWND_MESSAGE,
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
}
} // namespace

extern "C" {

UINT CorvaneGetDpiForMonitor(HMONITOR monitor)
{
    UINT x = 96, y = 96;
    // When the per-monitor query fails, the screen's horizontal DPI is used; the vertical value is
    // never read.
    if (FAILED(::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y))) {
        HDC screen = ::GetDC(nullptr);
        x = ::GetDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
    }
    TestLog("dpi " + std::to_string(x));
    return x;
}

void CorvaneResyncOutputStreams(void)
{
    TestLog("resync output streams");
}

CorvaneViewControllerRef CorvaneViewControllerCreate(int width, int height, const CorvaneEngineProjectDesc *project)
{
    TestLog("create " + std::to_string(width) + "x" + std::to_string(height));
    TestLog("project assets=" + Utf8(project->assetsPath) + " icu=" + Utf8(project->icuDataPath) +
            " module=" + Utf8(project->modulePath) +
            " entry=" + (project->entryPoint ? std::string(project->entryPoint) : std::string("(default)")));
    TestLog("arguments " + std::to_string(project->entryArgumentCount));
    for (int i = 0; i < project->entryArgumentCount; ++i)
        TestLog("argument " + std::to_string(i) + " hex=" + Hex(project->entryArguments[i]));

    const std::wstring fail = Env(L"CORVANE_TEST_ENGINE_FAIL");
    // This failure is decided before the module path is checked, so it returns null even when the
    // module exists.
    if (fail == L"controller")
        return nullptr;
    // The module path must name an existing file; otherwise creation fails with a logged reason.
    if (::GetFileAttributesW(project->modulePath) == INVALID_FILE_ATTRIBUTES) {
        TestLog("module missing");
        return nullptr;
    }
    auto *controller = new CorvaneViewController_;
    // Only the getters look at these flags; the view window is created either way.
    controller->hasEngine = fail != L"engine";
    controller->hasView = fail != L"view";
    controller->view.window = CreateView(width, height);
    g_controller = controller;
    return controller;
}

void CorvaneViewControllerDestroy(CorvaneViewControllerRef controller)
{
    TestLog("destroy view controller");
    // The host may already have destroyed the view window, so it is destroyed here only while it
    // still exists.
    if (controller->view.window && ::IsWindow(controller->view.window))
        ::DestroyWindow(controller->view.window);
    if (g_controller == controller)
        g_controller = nullptr;
    delete controller;
}

CorvaneEngineRef CorvaneViewControllerGetEngine(CorvaneViewControllerRef controller)
{
    return controller->hasEngine ? &controller->engine : nullptr;
}

CorvaneViewRef CorvaneViewControllerGetView(CorvaneViewControllerRef controller)
{
    return controller->hasView ? &controller->view : nullptr;
}

void CorvaneViewControllerForceRedraw(CorvaneViewControllerRef controller)
{
    TestLog("force redraw");
    // Throwing here propagates out of the host's call to CorvaneViewControllerForceRedraw.
    if (Env(L"CORVANE_TEST_ENGINE_FAIL") == L"throw") {
        // The abort that ends an uncaught exception writes to stderr, not a message box that
        // nobody would close.
        _set_error_mode(_OUT_TO_STDERR);
        throw std::runtime_error("the engine failed to draw");
    }
    // The frame comes 50 ms later on the message loop; a second call with the same timer id
    // restarts the wait.
    if (Env(L"CORVANE_TEST_ENGINE_FRAME") != L"never")
        ::SetTimer(controller->view.window, kFrameTimer, 50, DrawFrame);
}

bool CorvaneViewControllerHandleTopLevelWindowProc(CorvaneViewControllerRef, HWND, UINT, WPARAM, LPARAM, LRESULT *)
{
    // Never consumes a message, so the host's own handling always applies.
    return false;
}

HWND CorvaneViewGetHWND(CorvaneViewRef view)
{
    return view->window;
}

void CorvaneEngineReloadSystemFonts(CorvaneEngineRef)
{
    TestLog("reload system fonts");
}

void CorvaneEngineSetNextFrameCallback(CorvaneEngineRef engine, CorvaneCallback callback, void *userData)
{
    TestLog("next frame callback set");
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

CorvanePluginRegistrarRef CorvaneEngineGetPluginRegistrar(CorvaneEngineRef engine, const char *pluginName)
{
    TestLog(std::string("registrar ") + pluginName);
    // The pointer stays valid for the engine's lifetime because the slots live inside it.
    CorvanePluginRegistrar_ &registrar = engine->registrars[engine->registrarCount++ % 32];
    registrar.name = pluginName;
    return &registrar;
}

void CorvaneRegistrarSetMessageHandler(CorvanePluginRegistrarRef registrar, const char *channel,
                                       CorvaneMessageHandler handler, void *userData)
{
    // A null handler is logged as "(none)", and AskForSavePath skips such registrars.
    TestLog("handler " + registrar->name + " " + channel + (handler ? "" : " (none)"));
    registrar->channel = channel;
    registrar->handler = handler;
    registrar->handlerData = userData;
}

void CorvaneSendReply(CorvaneReplyRef reply, const uint8_t *data, size_t size)
{
    if (reply->answered) {
        TestLog("reply " + reply->plugin + " answered twice");
        return;
    }
    reply->answered = true;
    // An empty answer (size 0) logs "none"; a non-empty one logs the bytes as the chosen path.
    TestLog("reply " + reply->plugin + (size ? " path=" + std::string(reinterpret_cast<const char *>(data), size) : " none") +
            " loop-ran=" + std::to_string(g_ticks > 0 ? 1 : 0));
    ::KillTimer(nullptr, kTickTimer);
    ::PostMessageW(reply->root, WM_CLOSE, 0, 0);
}

} // extern "C"
