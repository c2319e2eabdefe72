/*
 * Holds the stay being edited and copies it into the edit form's fields. setGuest replaces the
 * held guest and signals guestChanged. setValue fills the text fields and phone values from that
 * guest and then calls update, while clear empties the text fields. selectDate lets the user pick
 * a check-in date and writes the outcome to both the observable date and the check-in date field.
 */
#include "controllers/check_controllers/edit_check_out_controller.h"

#include "controllers/check_controllers/name_field.h"
#include "platform/pickers.h"
#include "utils/picked_date.h"
#include "runtime/timer_service.h"

namespace {
// The guest held before any stay is loaded: inactive, with country code +1, so holdsStayOf is
// false for every room.
GuestInfoModel emptyGuest()
{
    GuestInfoModel guest;
    guest.isActive = 0;
    guest.countryCode = QStringLiteral("+1");
    return guest;
}
} // namespace

// Both picked dates start at the timer service's present time.
EditCheckOutController::EditCheckOutController()
    : selectedCheckInDate(TimerService::instance().now()), selectedCheckOutDate(TimerService::instance().now()),
      m_guest(emptyGuest())
{
}

void EditCheckOutController::setGuest(const GuestInfoModel &guest)
{
    m_guest = guest;
    Q_EMIT guestChanged();
}

bool EditCheckOutController::holdsStayOf(const QString &roomNumber) const
{
    // True only for an active stay (isActive 1) in that room; an empty room number never matches.
    return !roomNumber.isEmpty() && m_guest.isActive == 1 && m_guest.roomNumber == roomNumber;
}

void EditCheckOutController::setValue()
{
    // The stored name is split so the first and last name fields can be edited separately.
    const auto words = NameField::splitStoredName(m_guest.guestName);
    firstNameController.setText(words.first);
    lastNameController.setText(words.second);
    checkInDateController.setText(m_guest.checkInDate);
    checkOutDateController.setText(m_guest.checkOutDate);
    // A missing check-in or check-out time fills its field with empty text.
    checkInTimeController.setText(m_guest.checkInTime.value_or(QString()));
    emailController.setText(m_guest.email);
    numberOfGuestsController.setText(m_guest.numberOfGuests);
    checkOutTimeController.setText(m_guest.time.value_or(QString()));
    phoneNumber = m_guest.phoneNumber;
    phoneController.setText(m_guest.phoneNumber);
    countryCode = m_guest.countryCode;
    // Called once, after every field and phone value has been set.
    update();
}

void EditCheckOutController::clear()
{
    // phoneNumber and countryCode keep their values; only the text fields listed here are emptied.
    for (TextFieldModel *field : {&firstNameController, &lastNameController, &checkInDateController,
                                  &checkOutDateController, &checkInTimeController, &phoneController,
                                  &emailController, &numberOfGuestsController})
        field->clear();
}

QCoro::Task<> EditCheckOutController::selectDate(QObject *context)
{
    const QDate today = TimerService::instance().now().date();
    const auto picker = Pickers::datePicker();
    const auto picked = co_await picker->pickDate(context, today, today, today);
    // The outcome is stored first and the field is filled from the stored value, so both show the
    // same date.
    selectedCheckInDate.set(PickedDate::outcome(picked));
    PickedDate::fill(checkInDateController, selectedCheckInDate.value());
}
