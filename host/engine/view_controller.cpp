#include "engine/view_controller.h"

#include "app_entry.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cstdio>

Engine::Engine(EngineProject project) : m_project(std::move(project)) {}

Engine::~Engine()
{
    // The module's objects live in the view, which the view controller deletes first; the
    // library stays mapped until the process ends so no code of it is left dangling.
}

bool Engine::load()
{
    m_module.setFileName(m_project.modulePath);
    m_module.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    if (!m_module.load()) {
        m_error = m_module.errorString();
        return false;
    }
    m_entry = reinterpret_cast<void *>(m_module.resolve(CORVANE_APP_ENTRY_SYMBOL));
    if (!m_entry) {
        m_error = QStringLiteral("no entry \"%1\"").arg(QLatin1String(CORVANE_APP_ENTRY_SYMBOL));
        return false;
    }
    return true;
}

void Engine::run(QWidget *view)
{
    m_view = view;
    view->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        if (!m_view)
            return;
        std::vector<const char *> argv;
        for (const QByteArray &argument : m_project.entryArguments)
            argv.push_back(argument.constData());
        const auto entry = reinterpret_cast<CorvaneAppEntry>(m_entry);
        const int code = entry(m_view, int(argv.size()), argv.data());
        m_started = true;
        if (code != 0) {
            Q_EMIT startFailed(code);
            return;
        }
        if (m_nextFrame)
            forceRedraw();
    });
}

bool Engine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return false;
    if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType() && m_nextFrame)
        forceRedraw();
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == CORVANE_START_FAILED_PROPERTY) {
        const int code = m_view->property(CORVANE_START_FAILED_PROPERTY).toInt();
        if (code != 0)
            Q_EMIT startFailed(code);
    }
    return false;
}

bool Engine::handleTopLevelEvent(QEvent *event)
{
    // The module reacts to the window through the window-control plug-in; nothing is taken here.
    return false;
}

void Engine::reloadSystemFonts()
{
    if (m_view)
        m_view->setFont(QApplication::font());
}

void Engine::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
}

void Engine::forceRedraw()
{
    if (!m_view)
        return;
    m_view->update();
    if (m_framePending)
        return;
    m_framePending = true;
    QTimer::singleShot(0, this, [this] { drawFrame(); });
}

// The module has drawn something once it has put a widget of its own into the view; until then
// the view is an empty area, and a module whose start fails before its root never gets there.
bool Engine::hasContent() const
{
    const auto children = m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.cbegin(), children.cend(), [this](QWidget *child) { return child->isVisibleTo(m_view); });
}

// A frame is the view rendered once the module has started and put its content in; it is drawn
// off-screen so the window can stay hidden until there is something to show.
void Engine::drawFrame()
{
    m_framePending = false;
    if (!m_view || !m_started || !hasContent())
        return;
    QImage frame(m_view->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_view->render(&frame);
    if (auto callback = std::exchange(m_nextFrame, nullptr))
        callback();
}

PluginRegistrar Engine::registrar(const QString &pluginName) const
{
    return PluginRegistrar(pluginName, m_view);
}

std::unique_ptr<ViewController> ViewController::create(int width, int height, const EngineProject &project)
{
    auto engine = std::make_unique<Engine>(project);
    if (!engine->load()) {
        std::fprintf(stderr, "Failed to start the application module %s: %s\n",
                     qUtf8Printable(project.modulePath), qUtf8Printable(engine->errorString()));
        return nullptr;
    }
    std::unique_ptr<ViewController> controller(new ViewController);
    controller->m_view = new QWidget;
    controller->m_view->setObjectName(QStringLiteral("engineView"));
    controller->m_view->resize(width, height);
    controller->m_engine = std::move(engine);
    controller->m_engine->run(controller->m_view);
    return controller;
}

ViewController::~ViewController()
{
    delete m_view.data();
}
