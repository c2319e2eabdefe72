#pragma once

#include "controllers/observable_controller.h"
#include "controllers/text_field_model.h"
#include "runtime/observable.h"

#include <QDateTime>
#include <QString>

// The check-in form's fields, kept for the whole run, and the formatter of the name record's
// name field.
class CheckInController : public ObservableController {
    Q_OBJECT
public:
    CheckInController();

    // Last outcome of the form's check-out date picker (see PickedDate::outcome).
    Observable<QDateTime> selectedDate;
    QString fullName;
    QString nameField;
    TextFieldModel firstNameController;
    TextFieldModel lastNameController;
    TextFieldModel checkInDateController;
    TextFieldModel checkOutDateController;
    TextFieldModel emailController;
    TextFieldModel numberOfGuestsController;
    TextFieldModel checkInTimeController;
    TextFieldModel checkOutTimeController;
    ObservableList<QString> selectedFields;

    void onInit() override;

    // Empties every text field; the date, names and selected fields stay.
    void clear();
    // A form opens for `roomNumber`: what was typed for another room and left by the back arrow
    // is emptied, so it cannot be checked in to this room; the same room keeps it.
    void openFor(const QString &roomNumber);
    // The room the text fields were last opened for ("" before the first opening).
    QString formRoomNumber() const { return m_formRoomNumber; }
    // The name field for the form's first and last name and `roomNumber`; keeps the joined name
    // in fullName and the result in nameField.
    QString getFullName(const QString &roomNumber);
    // The same rule on a stored guest name ("first last", every word kept, as check-in sent it);
    // keeps the result in nameField.
    QString getFullNameBYName(const QString &guestName, const QString &roomNumber);

private:
    QStringList _loadSelectedFields();

    QString m_formRoomNumber;
};
