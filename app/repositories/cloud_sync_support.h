#pragma once

#include "cloud/cloud_store.h"
#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "model/room_range_model.h"
#include "model/wake_up_model.h"

#include <functional>

// What the three repositories share: the online flag, the cloud field sets of the records,
// chunked batch commits, and the reloads of the lists the writes change.
namespace CloudSync {

// ConnectivityController::isOnline; true (its initial value) while no watcher is registered.
bool isOnline();

// The seven fields of a room document, `sync` as given.
CloudFields roomFields(const RoomModel &room);
// The fifteen fields of a stay document.
CloudFields guestFields(const GuestInfoModel &guest);
CloudFields rangeFields(const RoomRangeModel &range);
CloudFields wakeUpFields(const WakeUpModel &call);

inline QString roomPath(const QString &roomId) { return QStringLiteral("rooms/") + roomId; }
inline QString guestCollection(const QString &roomId) { return roomPath(roomId) + QStringLiteral("/guestData"); }

// Commits the writes in batches of at most 500, in order.
QCoro::Task<> commitInChunks(CloudStore &store, QList<CloudWrite> writes);

// The controllers outside the cloud layer that the writes reload or fill. The controllers
// register these when they start; an unset one does nothing.
struct Hooks {
    std::function<QCoro::Task<>()> reloadWakeUpList;
    std::function<void()> clearWakeUpForm;
    std::function<QCoro::Task<>()> applyStoredLanguage;
    // Registers the edit controllers, sets the stay and fills the edit form.
    std::function<QCoro::Task<>(GuestInfoModel)> loadStayIntoEditForm;
};
Hooks &hooks();

QCoro::Task<> reloadWakeUpList();
QCoro::Task<> reloadRoomList();


} // namespace CloudSync
