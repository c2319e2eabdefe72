#pragma once

#include "engine_api.h"
#include "engine_project.h"
#include "win32_window.h"

#include <memory>

// The main window: starts the engine on the project inside its client area, registers the
// plug-ins and becomes visible when the engine has drawn its first frame.
class EngineHostWindow : public Win32Window {
public:
    explicit EngineHostWindow(const EngineProject &project);
    ~EngineHostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    struct ViewControllerDeleter {
        void operator()(CorvaneViewController_ *controller) const { CorvaneViewControllerDestroy(controller); }
    };
    using ViewController = std::unique_ptr<CorvaneViewController_, ViewControllerDeleter>;

    EngineProject project;
    ViewController viewController;
};
