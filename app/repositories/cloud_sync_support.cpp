#include "repositories/cloud_sync_support.h"

#include "controllers/connectivity_controller.h"
#include "controllers/status_controller.h"
#include "logger.h"
#include "platform/plugin_registry.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "runtime/controller_registry.h"

namespace CloudSync {

bool isOnline()
{
    auto &registry = ControllerRegistry::instance();
    return !registry.isRegistered<ConnectivityController>() || registry.find<ConnectivityController>()->isOnline.value();
}

CloudFields roomFields(const RoomModel &room)
{
    return {{QStringLiteral("id"), room.id},
            {QStringLiteral("roomNumber"), room.roomNumber},
            {QStringLiteral("guestName"), room.guestName},
            {QStringLiteral("ipAddress"), room.ipAddress},
            {QStringLiteral("checkInDate"), room.checkInDate},
            {QStringLiteral("checkOutDate"), room.checkOutDate},
            {QStringLiteral("sync"), room.sync.value_or(0)}};
}

CloudFields guestFields(const GuestInfoModel &guest)
{
    return {{QStringLiteral("id"), guest.id},
            {QStringLiteral("isActive"), guest.isActive},
            {QStringLiteral("guestName"), guest.guestName},
            {QStringLiteral("roomNumber"), guest.roomNumber},
            {QStringLiteral("code"), guest.code},
            {QStringLiteral("phoneNumber"), guest.phoneNumber},
            {QStringLiteral("email"), guest.email},
            {QStringLiteral("checkInDate"), guest.checkInDate},
            {QStringLiteral("checkOutDate"), guest.checkOutDate},
            {QStringLiteral("time"), guest.time.value_or(QString())},
            {QStringLiteral("numberOfGuests"), guest.numberOfGuests},
            {QStringLiteral("ipAddress"), guest.ipAddress},
            {QStringLiteral("checkInTime"), guest.checkInTime.value_or(QString())},
            {QStringLiteral("sync"), guest.sync.value_or(0)},
            {QStringLiteral("countryCode"), guest.countryCode}};
}

CloudFields rangeFields(const RoomRangeModel &range)
{
    return {{QStringLiteral("id"), range.id},
            {QStringLiteral("roomRange"), range.roomRange},
            {QStringLiteral("ipAddress"), range.ipAddress},
            {QStringLiteral("sync"), range.sync}};
}

CloudFields wakeUpFields(const WakeUpModel &call)
{
    return {{QStringLiteral("id"), call.id},
            {QStringLiteral("time"), call.time},
            {QStringLiteral("date"), call.date},
            {QStringLiteral("destination"), call.destination},
            {QStringLiteral("ipAddress"), call.ipAddress},
            {QStringLiteral("sync"), call.sync}};
}

QCoro::Task<> commitInChunks(CloudStore &store, QList<CloudWrite> writes)
{
    for (qsizetype start = 0; start < writes.size(); start += CloudWriteBatch::maxWrites) {
        CloudWriteBatch batch;
        for (qsizetype i = start; i < std::min<qsizetype>(writes.size(), start + CloudWriteBatch::maxWrites); ++i) {
            const CloudWrite &w = writes.at(i);
            switch (w.kind) {
            case CloudWrite::Kind::Set: batch.set(w.path, w.fields); break;
            case CloudWrite::Kind::Merge: batch.setMerge(w.path, w.fields); break;
            case CloudWrite::Kind::Update: batch.update(w.path, w.fields); break;
            case CloudWrite::Kind::Delete: batch.remove(w.path); break;
            }
        }
        co_await store.commit(std::move(batch));
    }
}

Hooks &hooks()
{
    static Hooks h;
    return h;
}

QCoro::Task<> reloadWakeUpList()
{
    if (hooks().reloadWakeUpList)
        co_await hooks().reloadWakeUpList();
}

QCoro::Task<> reloadRoomList()
{
    co_await StatusController::reloadRegistered();
}

} // namespace CloudSync

namespace {
// When the network watcher sees the network come back it pushes what waits, in this order,
// each after the previous one ended. Nothing is pushed while no cloud store is registered.
QCoro::Task<> pushEverythingWaiting()
{
    if (!PluginRegistry::instance().contains(kCloudStorePlugin))
        co_return;
    // Writes the store queued while the network was away go first, not at its next back-off.
    defaultCloudStore()->networkReturned();
    co_await StatusRepo().syncRoomRange();
    co_await StatusRepo().syncUnsyncedRoomData();
    co_await WakeUpRepo().syncWakeUpCalls();
}

const bool pushInstalled = [] {
    ConnectivityController::setPushUnsynced(pushEverythingWaiting);
    return true;
}();
} // namespace
