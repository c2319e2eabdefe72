/*
 * Helpers for pushing local rows to the cloud store: field maps per model, batched commits, a
 * bounded parallel job runner, and a push of waiting rows that runs once at a time with a delayed
 * retry. A push requested while one runs only sets a flag that makes the running push do another
 * pass. At start-up the file hands the connectivity controller a hook that pushes when the network
 * returns.
 */
#include "repositories/cloud_sync_support.h"

#include "controllers/connectivity_controller.h"
#include "controllers/status_controller.h"
#include "logger.h"
#include "platform/plugin_registry.h"
#include "repositories/status_methods_repo.h"
#include "repositories/wakeup_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"

#include <QCryptographicHash>
#include <qcoro/qcorotimer.h>

#include <vector>

namespace CloudSync {

bool isOnline()
{
    auto &registry = ControllerRegistry::instance();
    // With no connectivity controller registered the app counts as online, so pushes are
    // attempted.
    return !registry.isRegistered<ConnectivityController>() || registry.find<ConnectivityController>()->isOnline.value();
}

CloudFields roomFields(const RoomModel &room)
{
    // Absent optional values are written as 0 or an empty string, so the map always carries every
    // key.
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
    // Writes go in batches of at most CloudWriteBatch::maxWrites, committed one after another; if
    // the limit were 500, 1200 writes would go as 500, 500 and 200. An empty list commits nothing,
    // and a failing commit ends the loop before later batches.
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

namespace {
struct BoundedRun {
    // Shared by all takers: next is the next job index to claim; failures has one slot per job,
    // left null when that job succeeds.
    int next = 0;
    int count = 0;
    std::function<QCoro::Task<>(int)> job;
    QList<std::exception_ptr> failures;
};

QCoro::Task<> takeJobs(std::shared_ptr<BoundedRun> run)
{
    while (run->next < run->count) {
        // Takers only interleave at co_await, so claiming by increment never gives two takers the
        // same index.
        const int index = run->next++;
        try {
            co_await run->job(index);
        } catch (...) {
            run->failures[index] = std::current_exception();
        }
    }
}
} // namespace

// Runs at most parallelRequests jobs at once and returns one failure slot per index. E.g. count 5
// with a limit of 2: two takers claim 0 and 1, and whichever finishes first takes 2.
QCoro::Task<QList<std::exception_ptr>> runBounded(int count, std::function<QCoro::Task<>(int)> job)
{
    auto run = std::make_shared<BoundedRun>();
    run->count = count;
    run->job = std::move(job);
    run->failures.resize(count);
    // Each taker runs until its first wait; the loop turns before the next one starts, so the
    // requests are not all built in one turn.
    std::vector<QCoro::Task<>> takers;
    for (int i = 0; i < std::min(count, parallelRequests); ++i) {
        if (i > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        takers.push_back(takeJobs(run));
    }
    // The list is returned only after every taker, and so every job, has ended.
    for (QCoro::Task<> &taker : takers)
        co_await std::move(taker);
    co_return run->failures;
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

AsyncMutex &deskLock()
{
    static AsyncMutex lock;
    return lock;
}

namespace {
quint64 resetCount = 0;
}

quint64 resets()
{
    return resetCount;
}

void noteReset()
{
    ++resetCount;
}

namespace {
struct PushState {
    bool running = false;
    bool again = false;
    TimerHandle retry;
};
PushState &pushState()
{
    static PushState state;
    return state;
}
} // namespace

QCoro::Task<> pushWaiting()
{
    PushState &state = pushState();
    // Another push is running: mark it to do one more pass instead of starting a second push.
    if (state.running) {
        state.again = true;
        co_return;
    }
    // Without a cloud store plug-in nothing is pushed and running stays false.
    if (!PluginRegistry::instance().contains(kCloudStorePlugin))
        co_return;
    state.running = true;
    state.retry.cancel();
    do {
        state.again = false;
        try {
            // Room ranges, then room rows, then wake-up calls; an error skips the rest of that
            // pass.
            co_await StatusRepo().syncRoomRange();
            co_await StatusRepo().syncUnsyncedRoomData();
            co_await WakeUpRepo().syncWakeUpCalls();
        } catch (const std::exception &e) {
            Logger::debug(QStringLiteral("Error pushing waiting rows: ") + QString::fromUtf8(e.what()));
            retryPushLater();
        }
    } while (state.again);
    state.running = false;
}

void retryPushLater()
{
    PushState &state = pushState();
    // Only one retry waits at a time, and none is scheduled while offline.
    if (state.retry.isActive() || !isOnline())
        return;
    state.retry = TimerService::instance().singleShot(pushRetryDelay, [] {
        // Checked again on firing, as the network may have gone in the meantime.
        if (isOnline())
            spawn(pushWaiting());
    });
}

void cancelPushRetry()
{
    pushState().retry.cancel();
}

bool isPushing()
{
    return pushState().running;
}

QString stayDocumentId(const GuestInfoModel &stay)
{
    // Sync and isActive are neutralised so syncing or deactivating a stay keeps its id; the id is
    // the first 20 hex digits of the SHA-1.
    GuestInfoModel identity = stay;
    identity.sync.reset();
    identity.isActive = 0;
    QByteArray text;
    const QVariantMap fields = identity.toJson();
    // QVariantMap iterates in key order, so the same fields always give the same text.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toString().toUtf8() + '\n';
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(20));
}

bool setAsideIfInvalid(const QString &kind, const QString &id)
{
    // Blank ids, ids with a slash, and "." or ".." are set aside with a warning; e.g. "12/3"
    // returns true.
    if (!id.trimmed().isEmpty() && !id.contains(QLatin1Char('/')) && id != QStringLiteral(".") && id != QStringLiteral(".."))
        return false;
    Logger::warn(QStringLiteral("Set aside %1 \"%2\": the cloud cannot store it under that id").arg(kind, id));
    return true;
}

} // namespace CloudSync

namespace {
// When the network watcher sees the network come back it pushes what waits. Writes the store
// queued while the network was away go first, not at its next back-off.
QCoro::Task<> pushAfterTheNetworkReturned()
{
    if (PluginRegistry::instance().contains(kCloudStorePlugin))
        defaultCloudStore()->networkReturned();
    co_await CloudSync::pushWaiting();
}

// Installs the hook as a side effect of initialising this variable when the program starts.
const bool pushInstalled = [] {
    ConnectivityController::setPushUnsynced(pushAfterTheNetworkReturned);
    return true;
}();
} // namespace
