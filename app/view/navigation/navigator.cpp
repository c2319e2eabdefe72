/*
 * Keeps the back stack as weak screen pointers inside a QStackedWidget. pushNamed looks a name up
 * in the route table, tells the controller registry that name, builds the screen and pushes it.
 * Pushing, popping and replacing all go through activate, which sets the registry's current
 * screen, shows the screen and builds it on first use. removeScreen then reports the leaving route
 * to the registry and deletes the screen later. A process-wide pointer holds the root navigator,
 * and every stack change emits stackChanged.
 */
#include "view/navigation/navigator.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/controller_registry.h"
#include "runtime/service_locator.h"
#include "view/navigation/screen.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace {
QPointer<Navigator> &rootNavigator()
{
    // QPointer, so root() yields nullptr once the navigator is destroyed.
    static QPointer<Navigator> nav;
    return nav;
}
} // namespace

Navigator::Navigator(QWidget *parent) : QStackedWidget(parent) {}

Navigator::~Navigator()
{
    // Only the root clears the pointer; destroying any other navigator leaves the root in place.
    if (rootNavigator() == this)
        rootNavigator() = nullptr;
}

Navigator *Navigator::root()
{
    return rootNavigator();
}

void Navigator::setRoot(Navigator *navigator)
{
    rootNavigator() = navigator;
}

void Navigator::setRoutes(QList<AppRoute> routes)
{
    m_routes = std::move(routes);
}

QStringList Navigator::routeNames() const
{
    QStringList names;
    for (const auto &route : m_routes)
        names << route.name;
    return names;
}

Screen *Navigator::pushNamed(const QString &name, const QVariantMap &arguments)
{
    for (const auto &route : m_routes) {
        // The first route with a matching name wins; later duplicates are never reached.
        if (route.name != name)
            continue;
        // The registry must know the new screen before it builds, so that controllers the
        // screen registers are tied to it.
        ControllerRegistry::instance().setCurrentScreen(name);
        Screen *screen = route.builder();
        screen->setRoute(name, arguments);
        push(screen);
        return screen;
    }
    const QString warning = QStringLiteral("Unknown route: %1").arg(name);
    // With no LogSink registered, an unknown name fails silently with nullptr.
    if (ServiceLocator::instance().isRegistered<LogSink>())
        Logger::warn(warning);
    return nullptr;
}

void Navigator::push(Screen *screen)
{
    screen->m_navigator = this;
    m_stack.append(screen);
    addWidget(screen);
    activate(screen);
    Q_EMIT stackChanged();
}

void Navigator::activate(Screen *screen)
{
    // Set before ensureBuilt, so controllers registered while building attach to this route; a
    // screen pushed without a route sets "".
    ControllerRegistry::instance().setCurrentScreen(screen->routeName());
    setCurrentWidget(screen);
    screen->ensureBuilt();
}

void Navigator::pushReplacement(Screen *screen, int fadeMs)
{
    // Captured before the stack changes; with an empty stack there is nothing to remove and this
    // acts as a push.
    QPointer<Screen> old = top();
    if (!m_stack.isEmpty())
        m_stack.removeLast();
    screen->m_navigator = this;
    m_stack.append(screen);
    addWidget(screen);
    // The new screen becomes current before the old one's screenRemoved reaches the registry.
    activate(screen);
    if (old)
        removeScreen(old);
    if (fadeMs > 0) {
        // Effect and animation belong to the screen; when the fade ends the effect is dropped, and
        // the animation deletes itself. A fadeMs of 0 or less shows the screen at once.
        auto *effect = new QGraphicsOpacityEffect(screen);
        effect->setOpacity(0.0);
        screen->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", screen);
        fade->setDuration(fadeMs);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setEasingCurve(QEasingCurve::Linear);
        connect(fade, &QPropertyAnimation::finished, screen, [screen] { screen->setGraphicsEffect(nullptr); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    Q_EMIT stackChanged();
}

bool Navigator::maybePop()
{
    if (m_stack.size() <= 1)
        return false;
    // Taken off first, so top() returns the screen beneath.
    QPointer<Screen> leaving = m_stack.takeLast();
    if (Screen *next = top())
        activate(next);
    if (leaving)
        removeScreen(leaving);
    Q_EMIT stackChanged();
    return true;
}

void Navigator::popUntil(const QString &name)
{
    // If the name is never found, this pops down to a single screen.
    while (m_stack.size() > 1 && top() && top()->routeName() != name)
        maybePop();
}

void Navigator::removeScreen(Screen *screen)
{
    removeWidget(screen);
    screen->hide();
    // Read before removedFromStack and deletion; screens with no route name are not reported to
    // the registry.
    const QString name = screen->routeName();
    screen->removedFromStack();
    screen->deleteLater();
    if (!name.isEmpty())
        ControllerRegistry::instance().screenRemoved(name);
}

Screen *Navigator::top() const
{
    // Skips entries whose screen was already deleted; nullptr when none are live.
    for (int i = int(m_stack.size()) - 1; i >= 0; --i)
        if (m_stack.at(i))
            return m_stack.at(i);
    return nullptr;
}

QStringList Navigator::stackNames() const
{
    QStringList names;
    for (const auto &screen : m_stack)
        names << (screen ? screen->routeName() : QString());
    return names;
}
