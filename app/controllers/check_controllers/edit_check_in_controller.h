#pragma once

#include "controllers/observable_controller.h"

// Registered for the whole run and registered again whenever a stay is loaded for editing;
// it holds nothing.
class EditCheckInController : public ObservableController {
    Q_OBJECT
public:
    EditCheckInController() = default;
};
