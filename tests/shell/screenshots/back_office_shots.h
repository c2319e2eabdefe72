#pragma once

#include "front_desk_shots.h"

// The back-office part of the screenshot tour: the settings page with the reset question and
// both re-send questions, the room-range field offering the stored ranges, and the guest search
// with its suggestions and results. Runs after shootFrontDesk (its rooms and stays).
void shootBackOffice(Navigator *navigator, QWidget *view, const ShotSink &sink);
