#pragma once

#include "cloud/cloud_store.h"
#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "model/room_range_model.h"
#include "model/wake_up_model.h"
#include "runtime/async_mutex.h"

#include <exception>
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

// Cloud requests a push keeps under way at once: enough to hide round trips, few enough to
// stay within what one desk's connection to the store should ask.
inline constexpr int parallelRequests = 4;
// Writes per commit of a push (a commit takes at most 500): the store builds and caches each
// commit in one go on the event loop, so smaller commits keep the desk responsive while
// several under way at once keep the push as fast.
inline constexpr int pushWritesPerCommit = 125;
// Runs job(0) .. job(count - 1), at most parallelRequests at a time, each to its end even when
// another fails. Gives each job's failure (null when it succeeded), in job order.
QCoro::Task<QList<std::exception_ptr>> runBounded(int count, std::function<QCoro::Task<>(int)> job);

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

// Held by every online clerk write for its whole write, and by the push around each row's
// fresh read, cloud write and mark: so a push never writes an older copy of a row over a
// clerk's newer cloud write, and never adds a stay the clerk is adding.
AsyncMutex &deskLock();

// Counts the starts and ends of resets of the desk's data. A download that read the cloud
// before or while a reset ran stores nothing: it would bring back what the reset removed.
quint64 resets();
void noteReset();

// Pushes everything that waits (room ranges, rooms and stays, wake-up calls and pending
// deletions), one push at a time: a request while a push runs makes it run once more after.
// Nothing happens while no cloud store is registered.
QCoro::Task<> pushWaiting();
// A push step failed in a way a later try can mend (the server out of reach, a clerk's cloud
// write refused): while online, push again in 60 s.
void retryPushLater();
void cancelPushRetry();
bool isPushing();
inline constexpr std::chrono::milliseconds pushRetryDelay{60000};
// The id under which a stay is added by a push: the same stay gives the same id, so a push
// retried after its write went through cannot add the stay twice.
QString stayDocumentId(const GuestInfoModel &stay);
// One row the cloud can never take (no id, an id that is no document name): logged by name
// and left out, so it never blocks the rows after it.
bool setAsideIfInvalid(const QString &kind, const QString &id);


} // namespace CloudSync
