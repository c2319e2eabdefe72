#pragma once

#include "runtime/app_error.h"

#include <QHash>
#include <QString>
#include <QStringList>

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
        m_plugins.insert(name, std::static_pointer_cast<void>(plugin));
        m_order.removeAll(name);
        m_order << name;
    }

    // The plug-in registered under `name`, or nullptr.
    template<typename Interface>
    std::shared_ptr<Interface> get(const QString &name) const
    {
        return std::static_pointer_cast<Interface>(m_plugins.value(name));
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

    bool contains(const QString &name) const { return m_plugins.contains(name); }
    // Names in the order they were registered.
    QStringList names() const { return m_order; }
    void remove(const QString &name)
    {
        m_plugins.remove(name);
        m_order.removeAll(name);
    }
    void clear()
    {
        m_plugins.clear();
        m_order.clear();
    }

private:
    QHash<QString, std::shared_ptr<void>> m_plugins;
    QStringList m_order;
};
