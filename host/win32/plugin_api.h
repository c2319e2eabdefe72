#pragma once

// The registration functions of the platform plug-ins. Seven live in the plug-in library, which
// the host loads from its own folder (platform_libraries.h); the four cloud plug-ins are linked
// into the host and exported by it (ordinals 1-4).

#include "engine_api.h"

extern "C" {
typedef void (*CorvanePluginRegistration)(CorvanePluginRegistrarRef registrar);

// Exported through corvanedesk.def, which fixes their ordinals.
void CloudAppPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudStorePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudAuthPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudStoragePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
}
