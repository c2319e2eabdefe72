/*
 * Keeps controllers in a hash keyed by demangled type name, plus a list that records registration
 * order. putEntry adds only new types and then goes through findEntry, which starts an unstarted
 * entry: onInit runs at once and onReady is scheduled for later. Each entry records the screen
 * that was current when it started; screenRemoved uses this to drop non-permanent entries together
 * with their screen. removeEntry erases the entry before it calls onClose.
 */
#include "runtime/controller_registry.h"

#include <QPointer>
#include <QTimer>

#include <cxxabi.h>
#include <cstdlib>

ControllerRegistry &ControllerRegistry::instance()
{
    static ControllerRegistry registry;
    return registry;
}

Controller *ControllerRegistry::putEntry(const QString &type, std::unique_ptr<Controller> controller, bool permanent)
{
    if (!m_entries.contains(type)) {
        Entry entry;
        entry.instance = std::shared_ptr<Controller>(std::move(controller));
        entry.permanent = permanent;
        m_entries.insert(type, std::move(entry));
        m_order << type;
    }
    // The dropped instance (if any) dies here without any of its hooks having run.
    return findEntry(type);
}

Controller *ControllerRegistry::findEntry(const QString &type)
{
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        throw AppError(QStringLiteral("Controller \"%1\" not found. You need to register it first.").arg(type));
    // Read the instance before starting it: an onInit that registers other controllers can
    // grow the table and invalidate `it`.
    Controller *controller = it->instance.get();
    // Both put and every find come through here, but start runs once per entry because it sets
    // `started` first.
    if (!it->started)
        start(*it);
    return controller;
}

void ControllerRegistry::start(Entry &entry)
{
    // Setting these before onInit means a find of this same type from inside onInit returns the
    // instance without starting it a second time.
    entry.started = true;
    entry.startedUnder = m_currentScreen;
    // Keep the instance alive through onInit even if the hook deletes its own entry.
    const std::shared_ptr<Controller> keepAlive = entry.instance;
    // The QPointer becomes null if the controller is deleted before the next frame, so the queued
    // onReady is skipped.
    QPointer<Controller> controller = keepAlive.get();
    controller->onInit();
    auto ready = [controller] {
        if (controller)
            controller->onReady();
    };
    if (m_nextFrame)
        m_nextFrame(ready);
    else
        QTimer::singleShot(0, controller.data(), ready);
}

bool ControllerRegistry::removeEntry(const QString &type, bool force)
{
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        return false;
    if (it->permanent && !force)
        return false;
    // The instance is moved out and the entry erased before onClose. The hook therefore sees the
    // type as already unregistered, and the controller stays alive until this function returns.
    std::shared_ptr<Controller> instance = std::move(it->instance);
    m_entries.erase(it);
    m_order.removeAll(type);
    instance->onClose();
    return true;
}

void ControllerRegistry::screenRemoved(const QString &name)
{
    if (name.isEmpty())
        return;
    // The loop runs over a copy because removeEntry edits m_order, and onClose may register or
    // remove other controllers.
    const QStringList types = m_order;
    for (const QString &type : types) {
        auto it = m_entries.find(type);
        // A controller started while no screen was current has an empty startedUnder; because
        // empty names return early above, it is never removed by this path.
        if (it != m_entries.end() && !it->permanent && it->started && it->startedUnder == name)
            removeEntry(type, false);
    }
}

void ControllerRegistry::setNextFrameScheduler(std::function<void(std::function<void()>)> scheduler)
{
    m_nextFrame = std::move(scheduler);
}

void ControllerRegistry::reset()
{
    // Clearing the hash releases the shared_ptrs, so the controllers are deleted without onClose
    // running. The scheduler in m_nextFrame is kept.
    m_entries.clear();
    m_order.clear();
    m_currentScreen.clear();
}

QStringList ControllerRegistry::registeredTypes() const
{
    return m_order;
}

QString ControllerRegistry::demangle(const std::type_info &type)
{
    // If demangling fails, status is nonzero and the result is null, so the mangled type_info name
    // is used instead; free on null does nothing.
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : type.name());
    std::free(name);
    return result;
}
