/*
 * Registers the desk's platform plug-ins with the engine from one fixed table. Each entry either
 * carries a registration function linked into the host or names a symbol that
 * PluginRegistrationFunction looks up in the plug-in library. RegisterNativePlugins resolves every
 * entry first and only then calls them, each with the registrar the engine hands out for the
 * entry's name.
 */
#include "native_plugins.h"

#include "platform_libraries.h"

#include <cstdio>
#include <iterator>

namespace {
struct NativePlugin {
    const char *name;
    CorvanePluginRegistration linkedIn; // the cloud plug-ins, part of the host
    const char *librarySymbol;          // the others, from the plug-in library
};

// Eleven entries: four with linked-in functions, seven resolved by symbol; the table order is the
// registration order.
constexpr NativePlugin kPlugins[] = {
    {"cloud_store", CloudStorePluginRegisterWithRegistrar, nullptr},
    {"network_connectivity", nullptr, "ConnectivityPluginRegisterWithRegistrar"},
    {"file_selector", nullptr, "FileSelectorPluginRegisterWithRegistrar"},
    {"cloud_auth", CloudAuthPluginRegisterWithRegistrar, nullptr},
    {"cloud_app", CloudAppPluginRegisterWithRegistrar, nullptr},
    {"cloud_storage", CloudStoragePluginRegisterWithRegistrar, nullptr},
    {"localisation", nullptr, "LocalisationPluginRegisterWithRegistrar"},
    {"display_info", nullptr, "DisplayInfoPluginRegisterWithRegistrar"},
    {"sharing", nullptr, "SharingPluginRegisterWithRegistrar"},
    {"url_opener", nullptr, "UrlOpenerPluginRegisterWithRegistrar"},
    {"window_control", nullptr, "WindowControlPluginRegisterWithRegistrar"},
};
} // namespace

bool RegisterNativePlugins(CorvaneEngineRef engine)
{
    // All or nothing: a desk without one of its plug-ins does not start.
    CorvanePluginRegistration registrations[std::size(kPlugins)];
    for (size_t i = 0; i < std::size(kPlugins); ++i) {
        const NativePlugin &plugin = kPlugins[i];
        // A linked-in pointer wins, so "cloud_store" never touches the plug-in library, while
        // "file_selector" resolves FileSelectorPluginRegisterWithRegistrar there, loading the
        // library on the first such lookup.
        registrations[i] = plugin.linkedIn ? plugin.linkedIn : PluginRegistrationFunction(plugin.librarySymbol);
        if (!registrations[i]) {
            std::fprintf(stderr, "The platform plug-in %s is not available\n", plugin.name);
            return false;
        }
    }
    // This pass runs only once the first has found every function, so a missing one stops the
    // start before any plug-in has registered.
    for (size_t i = 0; i < std::size(kPlugins); ++i)
        registrations[i](CorvaneEngineGetPluginRegistrar(engine, kPlugins[i].name));
    return true;
}
