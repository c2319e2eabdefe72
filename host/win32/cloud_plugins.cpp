// The native sides of the four cloud plug-ins, linked into the host. The application module
// reaches the cloud project over its own REST client, so these channels only answer that the
// call is not served here (an empty reply), which the module treats as "use the built-in client".
#include "plugin_api.h"

namespace {
void NotServedHere(const uint8_t *, size_t, CorvaneReplyRef reply, void *)
{
    CorvaneSendReply(reply, nullptr, 0);
}

void RegisterChannel(CorvanePluginRegistrarRef registrar, const char *channel)
{
    CorvaneRegistrarSetMessageHandler(registrar, channel, NotServedHere, nullptr);
}
} // namespace

void CloudAppPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar)
{
    RegisterChannel(registrar, "corvane/cloud_app");
}

void CloudStorePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar)
{
    RegisterChannel(registrar, "corvane/cloud_store");
}

void CloudAuthPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar)
{
    RegisterChannel(registrar, "corvane/cloud_auth");
}

void CloudStoragePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar)
{
    RegisterChannel(registrar, "corvane/cloud_storage");
}
