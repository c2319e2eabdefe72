#include "plugin_registration.h"

#include "engine/view_controller.h"
#include "platform/display_info.h"
#include "platform/file_selector.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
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

QWidget *mainWindow(const PluginRegistrar &registrar)
{
    return registrar.view() ? registrar.view()->window() : nullptr;
}

const std::vector<std::pair<QString, Registration>> &plugins()
{
    static const std::vector<std::pair<QString, Registration>> list = {
        {FileSelector::pluginName,
         [](PluginRegistrar &r) { r.add<FileSelector>(std::make_shared<QtFileSelector>(mainWindow(r))); }},
        {SystemLocalisation::pluginName,
         [](PluginRegistrar &r) { r.add(std::make_shared<SystemLocalisation>()); }},
        {DisplayInfo::pluginName,
         [](PluginRegistrar &r) { r.add<DisplayInfo>(std::make_shared<QtDisplayInfo>()); }},
        {MailSharing::pluginName,
         [](PluginRegistrar &r) { r.add(std::make_shared<MailSharing>()); }},
        {UrlOpener::pluginName,
         [](PluginRegistrar &r) { r.add<UrlOpener>(std::make_shared<DesktopUrlOpener>()); }},
        {WindowControl::pluginName,
         [](PluginRegistrar &r) { r.add<WindowControl>(std::make_shared<QtWindowControl>(mainWindow(r))); }},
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
