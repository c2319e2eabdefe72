/*
 * Runs the engine inside the Win32 main window. AfterCreate builds the project description,
 * creates the view controller at the client-area size, registers the plug-ins and attaches the
 * engine's view. It then asks for one redraw, so the window is revealed from the first-frame
 * callback. Top-level messages go to the engine first. The controller is released in
 * BeforeDestroy, or in the destructor if it is still held there.
 */
#include "engine_host_window.h"

#include "native_plugins.h"

#include <vector>

EngineHostWindow::EngineHostWindow(const EngineProject &project) : project(project) {}

EngineHostWindow::~EngineHostWindow()
{
    // The engine and its view go before the window's own fields.
    viewController.reset();
}

bool EngineHostWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate())
        return false;

    const RECT frame = ClientArea();
    std::vector<const char *> arguments;
    // The pointers refer to strings in project, which the window owns, so they outlive the create
    // call.
    for (const std::string &argument : project.entryArguments)
        arguments.push_back(argument.c_str());
    CorvaneEngineProjectDesc desc{};
    desc.structSize = sizeof(desc);
    desc.assetsPath = project.assetsPath.c_str();
    desc.icuDataPath = project.icuDataPath.c_str();
    desc.modulePath = project.modulePath.c_str();
    desc.entryPoint = nullptr;
    desc.entryArgumentCount = static_cast<int>(arguments.size());
    desc.entryArguments = arguments.data();
    // The width and height are in physical pixels, as the engine expects.
    viewController.reset(CorvaneViewControllerCreate(frame.right - frame.left, frame.bottom - frame.top, &desc));

    // Returning false here leaves the window without content, and Win32Window decides how creation
    // fails.
    if (!viewController)
        return false;
    CorvaneEngineRef engine = CorvaneViewControllerGetEngine(viewController.get());
    CorvaneViewRef view = CorvaneViewControllerGetView(viewController.get());
    if (!engine || !view)
        return false;

    if (!RegisterNativePlugins(engine))
        return false;
    AttachContent(CorvaneViewGetHWND(view));
    CorvaneEngineSetNextFrameCallback(
        engine, [](void *window) { static_cast<EngineHostWindow *>(window)->RevealWindow(); }, this);
    CorvaneViewControllerForceRedraw(viewController.get());
    return true;
}

void EngineHostWindow::BeforeDestroy()
{
    if (viewController) {
        // Moving the controller out first leaves the member null while the engine shuts down, so
        // HandleMessage stops passing messages to it.
        ViewController old = std::move(viewController);
        old.reset();
    }
}

LRESULT EngineHostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (viewController) {
        LRESULT result = 0;
        // A message the engine takes, with its result, goes no further.
        if (CorvaneViewControllerHandleTopLevelWindowProc(viewController.get(), window, message, wparam, lparam,
                                                          &result))
            return result;
    }
    // When the system font set changes, the engine reloads its fonts unless it has already taken
    // the message.
    if (message == WM_FONTCHANGE && viewController)
        CorvaneEngineReloadSystemFonts(CorvaneViewControllerGetEngine(viewController.get()));
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
