#pragma once

#include "model/room_model.h"
#include "runtime/controller.h"
#include "runtime/observable.h"

#include <qcoro/qcorotask.h>

// The room list of the current call server that the room-status grid and the search screen
// show; every write that changes rooms reloads it.
class StatusController : public Controller {
    Q_OBJECT
public:
    StatusController() = default;

    // The rooms of ipValue, ordered by the room-number text.
    ObservableList<RoomModel> statusData;
    // The address the list was last loaded for; "" tells the screens to show their no-data view.
    Observable<QString> ipValue;

    // Reloads the room list; without a current address the list keeps what it held.
    QCoro::Task<> getIpAndSetRoomData();
    QCoro::Task<QList<RoomModel>> fetchDataFromLocalDB(QString ipAddress);

    // Reloads the registered controller's list; nothing when none is registered.
    static QCoro::Task<> reloadRegistered();

Q_SIGNALS:
    void updated();
};
