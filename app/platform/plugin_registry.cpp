/*
 * Holds the one registry and resolves names, creating a lazily registered plug-in at its first
 * look-up.
 */
#include "platform/plugin_registry.h"

PluginRegistry &PluginRegistry::instance()
{
    static PluginRegistry registry;
    return registry;
}

std::shared_ptr<void> PluginRegistry::lookUp(const QString &name) const
{
    if (auto plugin = m_plugins.value(name))
        return plugin;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;
    auto plugin = (*factory)(); // a throw leaves the factory in place
    // Stored only once creation succeeded; later look-ups then reuse this instance.
    m_plugins.insert(name, plugin);
    m_factories.remove(name);
    return plugin;
}
