#pragma once

#include "runtime/controller.h"
#include "runtime/observable.h"

#include <qcoro/qcorotask.h>

// Runs the full download of the current call server's data from the cloud store and holds
// the loading flag the room-status, wake-up and mandatory-fields screens show as a spinner.
class DataHandlerController : public Controller {
    Q_OBJECT
public:
    DataHandlerController() = default;

    Observable<bool> isLoading{false};
    // Nothing changes it; the room-status screen logs it.
    bool messageQueue = false;

    bool getLoading() const { return isLoading.value(); }
    void setLoading(bool value) { isLoading = value; }

    // Downloads when a call-server address is set, then reloads the room and wake-up lists.
    // The loading flag is cleared however the download ends; errors reach the caller.
    QCoro::Task<> fetchData();
};
