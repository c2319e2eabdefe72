/*
 * Loads the saved field selection when the controller starts and empties the text fields when a
 * different room's form opens. It builds the name record's name field through NameField, from
 * either the typed names or a stored guest name. The name methods also leave their results in the
 * public fullName and nameField members.
 */
#include "controllers/check_controllers/check_in_controller.h"

#include "controllers/check_controllers/name_field.h"
#include "runtime/app_error.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

// The picked date starts at the timer service's present time.
CheckInController::CheckInController() : selectedDate(TimerService::instance().now()) {}

void CheckInController::onInit()
{
    // A preference of the wrong type is reported and the selection is left unassigned instead of
    // stopping start-up; the base onInit still runs afterwards.
    try {
        selectedFields.assign(_loadSelectedFields());
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    ObservableController::onInit();
}

QStringList CheckInController::_loadSelectedFields()
{
    auto &store = PreferenceStore::instance();
    // A missing key is not an error: it gives an empty selection.
    if (!store.contains(PreferenceKeys::selectedFields))
        return {};
    const auto list = store.getStringList(PreferenceKeys::selectedFields);
    // getStringList gives no value when the stored preference is not a list of texts.
    if (!list)
        throw TypeError(QStringLiteral("The preference \"selectedFields\" is not a list of texts"));
    return *list;
}

void CheckInController::clear()
{
    for (TextFieldModel *field : {&firstNameController, &lastNameController, &checkInDateController,
                                  &checkOutDateController, &emailController, &numberOfGuestsController,
                                  &checkInTimeController, &checkOutTimeController})
        field->clear();
}

void CheckInController::openFor(const QString &roomNumber)
{
    // Compared before the room is stored, so the first opening, against "", clears the fields for
    // any room number that is not empty.
    if (roomNumber != m_formRoomNumber)
        clear();
    m_formRoomNumber = roomNumber;
}

QString CheckInController::getFullName(const QString &roomNumber)
{
    const QString first = firstNameController.text();
    const QString last = lastNameController.text();
    // fullName gets the plain joined name and nameField the one formatted for the room.
    fullName = NameField::joinName(first, last);
    nameField = NameField::format(first, last, roomNumber);
    return nameField;
}

QString CheckInController::getFullNameBYName(const QString &guestName, const QString &roomNumber)
{
    // The stored name is split into first and last words, so this path formats the same way as
    // getFullName.
    const auto words = NameField::splitStoredName(guestName);
    nameField = NameField::format(words.first, words.second, roomNumber);
    return nameField;
}
