#pragma once

#include "runtime/app_error.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The seam between the module and the host's platform services (cloud store, connectivity,
// window control, display information, URL opening, file selection, ...). The host registers
// each implementation by name in its fixed order; the module finds them by name. Tests
// register fakes the same way.
class PluginRegistry {
public:
    static PluginRegistry &instance();

    template<typename Interface>
    void add(const QString &name, std::shared_ptr<Interface> plugin)
    {
        m_factories.remove(name);
        m_plugins.insert(name, std::static_pointer_cast<void>(plugin));
        m_order.removeAll(name);
        m_order << name;
    }

    // Registers a plug-in that is created at its first look-up. What its creation throws reaches
    // the one who asked (the module, inside its guarded zone), not the host's registration; a
    // creation that failed is tried again at the next look-up.
    template<typename Interface>
    void addLazy(const QString &name, std::function<std::shared_ptr<Interface>()> create)
    {
        m_plugins.remove(name);
        m_factories.insert(name, [create = std::move(create)] { return std::static_pointer_cast<void>(create()); });
        m_order.removeAll(name);
        m_order << name;
    }

    // The plug-in registered under `name`, or nullptr.
    template<typename Interface>
    std::shared_ptr<Interface> get(const QString &name) const
    {
        return std::static_pointer_cast<Interface>(lookUp(name));
    }

    // Like get(), but a missing plug-in is an error naming it.
    template<typename Interface>
    std::shared_ptr<Interface> require(const QString &name) const
    {
        auto plugin = get<Interface>(name);
        if (!plugin)
            throw AppError(QStringLiteral("No platform plug-in registered under \"%1\"").arg(name));
        return plugin;
    }

    bool contains(const QString &name) const { return m_plugins.contains(name) || m_factories.contains(name); }
    // Names in the order they were registered.
    QStringList names() const { return m_order; }
    void remove(const QString &name)
    {
        m_plugins.remove(name);
        m_factories.remove(name);
        m_order.removeAll(name);
    }
    void clear()
    {
        m_plugins.clear();
        m_factories.clear();
        m_order.clear();
    }

private:
    std::shared_ptr<void> lookUp(const QString &name) const;

    // Created plug-ins, and those still waiting for their first look-up.
    mutable QHash<QString, std::shared_ptr<void>> m_plugins;
    mutable QHash<QString, std::function<std::shared_ptr<void>()>> m_factories;
    QStringList m_order;
};
