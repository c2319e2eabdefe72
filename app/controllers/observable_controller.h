#pragma once

#include "runtime/controller.h"

// A controller whose screens rebuild when it says so: update() is the "notify the listeners"
// step that the controllers run after changing several fields at once.
class ObservableController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    void update() { Q_EMIT updated(); }

Q_SIGNALS:
    void updated();
};
