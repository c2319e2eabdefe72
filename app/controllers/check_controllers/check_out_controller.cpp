/*
 * Builds the check-out page's name field from its own first and last name fields and the given
 * room, and keeps the joined name in fullName.
 */
#include "controllers/check_controllers/check_out_controller.h"

#include "controllers/check_controllers/name_field.h"

QString CheckOutController::getFullName(const QString &roomNumber)
{
    const QString first = firstNameController.text();
    const QString last = lastNameController.text();
    fullName = NameField::joinName(first, last);
    nameField = NameField::format(first, last, roomNumber);
    return nameField;
}
