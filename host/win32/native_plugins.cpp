#include "native_plugins.h"

#include "plugin_api.h"

namespace {
struct NativePlugin {
    const char *name;
    void (*registerWith)(CorvanePluginRegistrarRef registrar);
};

constexpr NativePlugin kPlugins[] = {
    {"cloud_store", CloudStorePluginRegisterWithRegistrar},
    {"network_connectivity", ConnectivityPluginRegisterWithRegistrar},
    {"file_selector", FileSelectorPluginRegisterWithRegistrar},
    {"cloud_auth", CloudAuthPluginRegisterWithRegistrar},
    {"cloud_app", CloudAppPluginRegisterWithRegistrar},
    {"cloud_storage", CloudStoragePluginRegisterWithRegistrar},
    {"localisation", LocalisationPluginRegisterWithRegistrar},
    {"display_info", DisplayInfoPluginRegisterWithRegistrar},
    {"sharing", SharingPluginRegisterWithRegistrar},
    {"url_opener", UrlOpenerPluginRegisterWithRegistrar},
    {"window_control", WindowControlPluginRegisterWithRegistrar},
};
} // namespace

void RegisterNativePlugins(CorvaneEngineRef engine)
{
    for (const NativePlugin &plugin : kPlugins)
        plugin.registerWith(CorvaneEngineGetPluginRegistrar(engine, plugin.name));
}
