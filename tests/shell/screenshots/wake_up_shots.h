#pragma once

#include "front_desk_shots.h"

// The wake-up part of the screenshot tour: the booking form filled in, then the list with
// three calls still to come.
void shootWakeUp(Navigator *navigator, const ShotSink &sink);
