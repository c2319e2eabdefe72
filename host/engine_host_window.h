#pragma once

#include "engine/engine_project.h"
#include "engine/view_controller.h"

#include <QWidget>

#include <memory>

// The main window: hosts the engine's view in its client area, stays hidden until the engine
// has drawn its first frame, and ends the program when it is closed.
class EngineHostWindow : public QWidget {
    Q_OBJECT
public:
    explicit EngineHostWindow(EngineProject project);
    ~EngineHostWindow() override;

    // Creates the (hidden) native window, starts the engine in it and registers the plug-ins.
    // False when the engine or its view cannot be created.
    bool openWindow(const QString &title, QPoint origin, QSize size);
    // Shows the window; gives whether it was visible before.
    bool revealWindow();

    ViewController *viewController() const { return m_viewController.get(); }

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool afterCreate();
    void attachContent(QWidget *content);
    void dropViewController();

    EngineProject m_project;
    std::unique_ptr<ViewController> m_viewController;
    bool m_shown = false;
};
