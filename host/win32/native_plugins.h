#pragma once

#include "engine_api.h"

// Registers every platform plug-in with the engine, each under its own name, in fixed order.
// False, registering none, when a plug-in's library or function is missing.
bool RegisterNativePlugins(CorvaneEngineRef engine);
