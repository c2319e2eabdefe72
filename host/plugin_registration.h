#pragma once

#include <QStringList>

class Engine;

// Registers the platform plug-ins, each under its own name through the engine's registrar, in
// the host's fixed order.
void registerNativePlugins(Engine &engine);

// The plug-in names in registration order.
QStringList nativePluginOrder();
