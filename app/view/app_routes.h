#pragma once

#include "view/navigation/navigator.h"

// The named routes of the program, in their fixed order.
class AppRoutes {
public:
    // A new list of the 20 pages each time it is called.
    static QList<AppRoute> appRoutes();
};

// The builders of the screens the routes and the home screen show.
namespace ScreenBuilders {
Screen *checkInVacant();
Screen *checkInOccupied();
Screen *checkOutOccupied();
Screen *roomStatus();
Screen *wakeUp();
Screen *settings();
Screen *language();
Screen *editCheckOutOccupied();
Screen *checkIn();
Screen *checkOut();
Screen *roomRange();
Screen *addProfile();
Screen *search();
Screen *namePattern();
Screen *mandatoryFields();
Screen *pdfForm();
Screen *aboutUs();
Screen *invoiceInformation();
} // namespace ScreenBuilders
