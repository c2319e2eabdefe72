#pragma once

#include "engine_api.h"

// Registers every platform plug-in with the engine, each under its own name, in fixed order.
void RegisterNativePlugins(CorvaneEngineRef engine);
