// Stand-in plug-in libraries: each registers a handler on a channel named after its plug-in.
// The file-selection plug-in is the desk's own (host/win32/file_selector_plugin.cpp).
#include "engine_api.h"

#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

namespace {
void Ignore(const uint8_t *, size_t, CorvaneReplyRef reply, void *)
{
    CorvaneSendReply(reply, nullptr, 0);
}
} // namespace

#define STANDIN_PLUGIN(function, channel)                                              \
    PLUGIN_EXPORT void function(CorvanePluginRegistrarRef registrar)                 \
    {                                                                                  \
        CorvaneRegistrarSetMessageHandler(registrar, channel, Ignore, nullptr);        \
    }

STANDIN_PLUGIN(ConnectivityPluginRegisterWithRegistrar, "corvane/connectivity")
STANDIN_PLUGIN(LocalisationPluginRegisterWithRegistrar, "corvane/localisation")
STANDIN_PLUGIN(DisplayInfoPluginRegisterWithRegistrar, "corvane/display_info")
STANDIN_PLUGIN(SharingPluginRegisterWithRegistrar, "corvane/sharing")
STANDIN_PLUGIN(UrlOpenerPluginRegisterWithRegistrar, "corvane/url_opener")
STANDIN_PLUGIN(WindowControlPluginRegisterWithRegistrar, "corvane/window_control")
