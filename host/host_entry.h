#pragma once

#include "engine/engine_project.h"

// Runs the program on the current QApplication: the main window at (10, 10), 1280 x 720, titled
// "corvanedesk", the application module started in it. Gives the process exit code: 0 after
// the window was closed, 1 when the window or the engine could not start.
int runHost(const EngineProject &project);
