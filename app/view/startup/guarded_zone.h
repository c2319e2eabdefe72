#pragma once

#include <cstdio>
#include <exception>

// The guarded zone's error handler: every uncaught error of the module ends here. With a log
// sink registered the error and its stack trace go to the sink, followed by an error entry with
// the error's text; before that, both go to standard output.
void zoneErrorHandler(std::exception_ptr error, FILE *out = stdout);

// Makes zoneErrorHandler the last-resort handler of everything spawn() starts.
void installZoneErrorHandler();
