#pragma once

#include "controllers/observable_controller.h"
#include "controllers/text_field_model.h"

#include <QString>

// The check-out page's fields and the same name-field formatter over its own name fields.
class CheckOutController : public ObservableController {
    Q_OBJECT
public:
    CheckOutController() = default;

    QString fullName;
    QString nameField;
    TextFieldModel firstNameController;
    TextFieldModel lastNameController;
    // The room of the open check-out page.
    TextFieldModel roomNumberController;

    QString getFullName(const QString &roomNumber);
};
