/*
 * Holds the invoice form's state: text fields, phone observables and the last date-picker outcome.
 * Both date pickers go through pickInto, which opens the platform picker starting at today with
 * today as the earliest date. It records PickedDate::outcome of the result in selectedDate and
 * fills the given field from it. getAllGuestNames loads the current call server's rooms into
 * guestRooms for name suggestions.
 */
#include "controllers/pdf_controllers/pdf_controller.h"

#include "platform/pickers.h"
#include "utils/picked_date.h"
#include "runtime/timer_service.h"
#include "service/database_helper.h"

#include <QPointer>

PdfController::PdfController()
    : guestPhoneNumber(std::make_shared<Observable<PhoneNumber>>(PhoneNumber::emptyUs())),
      hotelPhoneNumber(PhoneNumber::emptyUs()), selectedDate(TimerService::instance().now())
{
}

void PdfController::onInit()
{
    ObservableController::onInit();
    // A fresh observable on each init: screens that kept the previous pointer keep the previous
    // number.
    guestPhoneNumber = std::make_shared<Observable<PhoneNumber>>(PhoneNumber::emptyUs());
}

void PdfController::clear()
{
    for (TextFieldModel *field : {&hotelNameController, &hotelLocationController, &hotelEmailController,
                                  &guestEmailController, &guestNameController, &guestPhoneNumberController,
                                  &vatController, &totalController, &checkInDateController,
                                  &checkOutDateController, &noOfRoomsController, &noOfGuestController,
                                  &noOfDinners, &noOfBreakfasts})
        field->clear();
    selectedDate.set(TimerService::instance().now());
}

QCoro::Task<> PdfController::selectDate(QObject *context)
{
    co_await pickInto(context, TimerService::instance().now().date(), checkInDateController);
}

QCoro::Task<> PdfController::selectCheckOutDate(QObject *context)
{
    co_await pickInto(context, QDate(2101, 1, 1), checkOutDateController);
}

QCoro::Task<> PdfController::pickInto(QObject *context, QDate last, TextFieldModel &field)
{
    const QDate today = TimerService::instance().now().date();
    const auto picker = Pickers::datePicker();
    const auto picked = co_await picker->pickDate(context, today, today, last);
    // Set on every return from the picker, whatever PickedDate::outcome makes of it, and the field
    // is filled from this same value.
    selectedDate.set(PickedDate::outcome(picked));
    PickedDate::fill(field, selectedDate.value());
}

QCoro::Task<> PdfController::getAllGuestNames()
{
    QPointer<PdfController> self(this);
    QList<RoomModel> rooms = co_await DatabaseHelper().getAllRoomsGuestNames();
    // Assigned only if the controller survived the read; a failed read throws before anything is
    // assigned.
    if (self)
        guestRooms.assign(std::move(rooms));
}
