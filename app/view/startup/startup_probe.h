#pragma once

class Navigator;

// With CORVANE_STARTUP_PROBE set, the desk reports on standard output when the splash drew its
// first frame and its resident memory once the home screen shows, then quits (the start-up
// benchmark reads both).
namespace StartupProbe {
bool enabled();
void arm(Navigator *root);
} // namespace StartupProbe
