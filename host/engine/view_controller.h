#pragma once

#include "engine/engine_project.h"
#include "platform/plugin_registry.h"

#include <QLibrary>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QEvent;

// Hands platform plug-ins to the module under one plug-in's name.
class PluginRegistrar {
public:
    PluginRegistrar(QString name, QWidget *view) : m_name(std::move(name)), m_view(view) {}
    const QString &name() const { return m_name; }
    // The engine's view; its window() is the main window.
    QWidget *view() const { return m_view; }

    template<typename Interface>
    void add(std::shared_ptr<Interface> plugin) { PluginRegistry::instance().add<Interface>(m_name, std::move(plugin)); }
    // Created when the module first asks for it.
    template<typename Interface>
    void addLazy(std::function<std::shared_ptr<Interface>()> create)
    {
        PluginRegistry::instance().addLazy<Interface>(m_name, std::move(create));
    }

private:
    QString m_name;
    QWidget *m_view;
};

// The running application module: loaded from the project's data folder, started on the event
// loop once the host has registered its plug-ins, and drawn into the view.
class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(EngineProject project);
    ~Engine() override;

    // Loads the module and finds its entry; false (with errorString()) when it cannot.
    bool load();
    QString errorString() const { return m_error; }

    // Runs the module's entry on the next turn of the event loop, building into `view`.
    void run(QWidget *view);

    // Offers a message of the main window to the engine first; true when the engine took it.
    bool handleTopLevelEvent(QEvent *event);
    void reloadSystemFonts();
    // Called once, after the next frame has been drawn.
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    PluginRegistrar registrar(const QString &pluginName) const;

Q_SIGNALS:
    // The module reported that it could not start: from its entry, or later from its start-up.
    void startFailed(int code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawFrame();
    bool hasContent() const;

    EngineProject m_project;
    QLibrary m_module;
    void *m_entry = nullptr;
    QPointer<QWidget> m_view;
    std::function<void()> m_nextFrame;
    bool m_started = false;
    bool m_framePending = false;
    QString m_error;
};

// Owns the engine and its view, created together for a size. Dropping it shuts both down.
class ViewController {
public:
    // Nothing when the module cannot be loaded.
    static std::unique_ptr<ViewController> create(int width, int height, const EngineProject &project);
    ~ViewController();

    Engine *engine() const { return m_engine.get(); }
    QWidget *view() const { return m_view; }

private:
    ViewController() = default;
    std::unique_ptr<Engine> m_engine;
    QPointer<QWidget> m_view;
};
