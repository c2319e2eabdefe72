/*
 * Hosts the engine's view in a layout with no margins and decides when the window appears.
 * openWindow creates the hidden native window. afterCreate then builds the view controller,
 * registers plug-ins, adds the view and requests a frame whose callback calls revealWindow.
 * Top-level events go to the engine first, and font changes reload its fonts. An accepted close
 * drops the controller before emitting closed; the destructor drops it as well.
 */
#include "engine_host_window.h"

#include "plugin_registration.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QVBoxLayout>

// Quiet unless asked for (QT_LOGGING_RULES="corvane.host.info=true").
Q_LOGGING_CATEGORY(lcHost, "corvane.host", QtWarningMsg)

EngineHostWindow::EngineHostWindow(EngineProject project) : m_project(std::move(project))
{
    setObjectName(QStringLiteral("corvanedesk"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

EngineHostWindow::~EngineHostWindow()
{
    dropViewController();
}

bool EngineHostWindow::openWindow(const QString &title, QPoint origin, QSize size)
{
    dropViewController();
    setWindowTitle(title);
    move(origin);
    resize(size);
    winId(); // the native window exists from here on, still hidden
    return afterCreate();
}

bool EngineHostWindow::afterCreate()
{
    // The old controller is released only after the new one exists. If create fails,
    // m_viewController ends up null and false is returned.
    auto controller = ViewController::create(width(), height(), m_project);
    dropViewController();
    m_viewController = std::move(controller);
    if (!m_viewController || !m_viewController->engine() || !m_viewController->view())
        return false;
    registerNativePlugins(*m_viewController->engine());
    attachContent(m_viewController->view());
    // The callback runs once, after the first drawn frame, so the window stays hidden until there
    // is content.
    m_viewController->engine()->setNextFrameCallback([this] { revealWindow(); });
    m_viewController->engine()->forceRedraw();
    return true;
}

void EngineHostWindow::attachContent(QWidget *content)
{
    layout()->addWidget(content);
    content->setFocus();
}

bool EngineHostWindow::revealWindow()
{
    const bool wasVisible = isVisible();
    // showNormal also brings a minimized or maximized window back to its normal state.
    showNormal();
    return wasVisible;
}

bool EngineHostWindow::event(QEvent *event)
{
    if (m_viewController && m_viewController->engine()->handleTopLevelEvent(event))
        return true;
    // The fonts are reloaded, and the event still goes on to QWidget::event.
    if (m_viewController && (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange))
        m_viewController->engine()->reloadSystemFonts();
    return QWidget::event(event);
}

void EngineHostWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Whoever shows it first: the first frame, or the module's own window preparation.
    if (!m_shown)
        qCInfo(lcHost, "Main window shown: \"%s\" %dx%d at %d,%d", qUtf8Printable(windowTitle()), width(), height(), x(), y());
    m_shown = true;
}

void EngineHostWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // If the base class ignored the close, the engine keeps running and closed is not emitted.
    if (!event->isAccepted())
        return;
    dropViewController();
    Q_EMIT closed();
}

void EngineHostWindow::dropViewController()
{
    // Shut the view and the module's user interface down before anything else of the window.
    auto old = std::move(m_viewController);
    // Moving into a local first means m_viewController is already null while the old controller
    // tears down, so any event arriving during teardown sees no controller.
    old.reset();
}
