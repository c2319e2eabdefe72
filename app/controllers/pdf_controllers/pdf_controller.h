#pragma once

#include "controllers/observable_controller.h"
#include "controllers/text_field_model.h"
#include "model/phone_number.h"
#include "model/room_model.h"
#include "runtime/observable.h"

#include <QDateTime>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <memory>

// The fields of the invoice form and of the invoice settings screen, kept for the whole run.
class PdfController : public ObservableController {
    Q_OBJECT
public:
    PdfController();

    TextFieldModel hotelNameController;
    TextFieldModel hotelLocationController;
    TextFieldModel hotelEmailController;
    TextFieldModel guestEmailController;
    TextFieldModel guestNameController;
    TextFieldModel guestPhoneNumberController;
    TextFieldModel vatController;
    TextFieldModel totalController;
    // Replaced by a new observable in onInit; screens take the current one from here.
    std::shared_ptr<Observable<PhoneNumber>> guestPhoneNumber;
    Observable<PhoneNumber> hotelPhoneNumber;
    TextFieldModel checkInDateController;
    TextFieldModel checkOutDateController;
    // Last outcome of the form's two date pickers (see PickedDate::outcome).
    Observable<QDateTime> selectedDate;
    TextFieldModel noOfRoomsController;
    TextFieldModel noOfGuestController;
    TextFieldModel noOfDinners;
    TextFieldModel noOfBreakfasts;
    TextFieldModel salesTaxController;
    TextFieldModel occupancyTaxController;
    ObservableList<RoomModel> guestRooms;

    void onInit() override;

    // Empties the form's fields (the two tax fields of the settings screen stay) and sets
    // selectedDate to now.
    void clear();
    // The check-in date picker: only today can be picked. A pick fills the field.
    QCoro::Task<> selectDate(QObject *context);
    // The check-out date picker: today up to 1 January 2101.
    QCoro::Task<> selectCheckOutDate(QObject *context);
    // The rooms of the current call server, whose guest names the form suggests.
    QCoro::Task<> getAllGuestNames();

private:
    QCoro::Task<> pickInto(QObject *context, QDate last, TextFieldModel &field);
};
