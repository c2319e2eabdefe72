#include "plugin_registration.h"

#include "cloud/cloud_store_factory.h"
#include "engine/view_controller.h"
#include "platform/connectivity.h"
#include "platform/display_info.h"
#include "platform/linux_connectivity.h"
#include "platform/file_selector.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "plugins/cloud_service_slot.h"
#include "plugins/desktop_url_opener.h"
#include "plugins/mail_sharing.h"
#include "plugins/qt_display_info.h"
#include "plugins/qt_file_selector.h"
#include "plugins/qt_window_control.h"
#include "plugins/system_localisation.h"

#include <functional>
#include <utility>
#include <vector>

namespace {
using Registration = std::function<void(PluginRegistrar &)>;

Registration registerSlot(const char *service)
{
    return [service](PluginRegistrar &r) { r.add(std::make_shared<CloudServiceSlot>(CloudServiceSlot{service})); };
}

// The order the module's start-up expects: cloud store, connectivity, file selection, cloud
// authentication, cloud app registry, cloud storage, localisation, display information,
// sharing, URL opening, window control.
const std::vector<std::pair<QString, Registration>> &plugins()
{
    static const std::vector<std::pair<QString, Registration>> list = {
        // Opened when the module connects its cloud client, inside its guarded zone: a bad
        // settings file or data folder is a failed start there, not an abort of the host.
        {kCloudStorePlugin, [](PluginRegistrar &r) { r.addLazy<CloudStore>(createCloudStore); }},
        {kNetworkConnectivityPlugin,
         [](PluginRegistrar &r) { r.add<NetworkConnectivity>(std::make_shared<LinuxConnectivity>()); }},
        {FileSelector::pluginName,
         [](PluginRegistrar &r) { r.add<FileSelector>(std::make_shared<QtFileSelector>(r.view())); }},
        {CloudServiceSlot::authenticationName, registerSlot(CloudServiceSlot::authenticationName)},
        {CloudServiceSlot::appRegistryName, registerSlot(CloudServiceSlot::appRegistryName)},
        {CloudServiceSlot::storageName, registerSlot(CloudServiceSlot::storageName)},
        {SystemLocalisation::pluginName,
         [](PluginRegistrar &r) { r.add(std::make_shared<SystemLocalisation>()); }},
        {DisplayInfo::pluginName,
         [](PluginRegistrar &r) { r.add<DisplayInfo>(std::make_shared<QtDisplayInfo>()); }},
        {MailSharing::pluginName,
         [](PluginRegistrar &r) { r.add(std::make_shared<MailSharing>()); }},
        {UrlOpener::pluginName,
         [](PluginRegistrar &r) { r.add<UrlOpener>(std::make_shared<DesktopUrlOpener>()); }},
        {WindowControl::pluginName,
         [](PluginRegistrar &r) { r.add<WindowControl>(std::make_shared<QtWindowControl>(r.view())); }},
    };
    return list;
}
} // namespace

void registerNativePlugins(Engine &engine)
{
    for (const auto &[name, registration] : plugins()) {
        PluginRegistrar registrar = engine.registrar(name);
        registration(registrar);
    }
}

QStringList nativePluginOrder()
{
    QStringList names;
    for (const auto &plugin : plugins())
        names << plugin.first;
    return names;
}
