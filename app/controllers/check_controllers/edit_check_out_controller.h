#pragma once

#include "controllers/observable_controller.h"
#include "controllers/text_field_model.h"
#include "model/guest_info_model.h"
#include "runtime/observable.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// The stay being edited on the check-out page and the edit form's fields.
class EditCheckOutController : public ObservableController {
    Q_OBJECT
public:
    EditCheckOutController();

    TextFieldModel firstNameController;
    TextFieldModel lastNameController;
    TextFieldModel checkInDateController;
    TextFieldModel checkOutDateController;
    TextFieldModel checkInTimeController;
    TextFieldModel phoneController;
    TextFieldModel emailController;
    TextFieldModel numberOfGuestsController;
    TextFieldModel checkOutTimeController;
    QString countryCode;
    std::optional<QString> phoneNumber;
    Observable<QDateTime> selectedCheckInDate;
    Observable<QDateTime> selectedCheckOutDate;

    // The stay to edit; the status repository sets it before setValue.
    const GuestInfoModel &guest() const { return m_guest; }
    void setGuest(const GuestInfoModel &guest);
    // Whether the controller holds the current stay of that room (it is shared by every stay
    // page, so a page checks before it shows or saves the fields).
    bool holdsStayOf(const QString &roomNumber) const;

    // Copies the stay into the fields, then notifies.
    void setValue();
    // Empties the fields except the check-out time.
    void clear();
    // The edit form's check-in date picker: only today can be picked. A pick fills the field.
    QCoro::Task<> selectDate(QObject *context);

Q_SIGNALS:
    void guestChanged();

private:
    GuestInfoModel m_guest;
};
