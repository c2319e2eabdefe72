#pragma once

// The registration functions of the platform plug-ins. Seven live in plug-in libraries the host
// imports; the four cloud plug-ins are linked into the host and exported by it (ordinals 1-4).

#include "engine_api.h"

#define CORVANE_PLUGIN_IMPORT __declspec(dllimport)

extern "C" {
CORVANE_PLUGIN_IMPORT void ConnectivityPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void FileSelectorPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void LocalisationPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void DisplayInfoPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void SharingPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void UrlOpenerPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
CORVANE_PLUGIN_IMPORT void WindowControlPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);

// Exported through corvanedesk.def, which fixes their ordinals.
void CloudAppPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudStorePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudAuthPluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
void CloudStoragePluginRegisterWithRegistrar(CorvanePluginRegistrarRef registrar);
}
