#pragma once

#include "controllers/text_field_model.h"
#include "runtime/controller.h"

// The three text fields of the call-server profile form, empty until the clerk types.
class AddProfileController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextFieldModel nameController;
    TextFieldModel s1IpController;
    TextFieldModel s1PortController;
};
