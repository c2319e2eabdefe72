#include "repositories/wakeup_methods_repo.h"

#include "logger.h"
#include "platform/loading_overlay_presenter.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/spawn.h"
#include "utils/utils.h"

#include <QHash>
#include <QSet>

using namespace CloudSync;

namespace {
QString wakeUpPath(const QString &id)
{
    return QStringLiteral("wakeup/") + id;
}

bool sameCall(const WakeUpModel &a, const WakeUpModel &b)
{
    return a.time == b.time && a.date == b.date && a.destination == b.destination && a.ipAddress == b.ipAddress;
}
} // namespace

WakeUpRepo::WakeUpRepo(std::shared_ptr<CloudStore> store) : firestore(std::move(store)) {}

QCoro::Task<bool> WakeUpRepo::addWakeUpCall(WakeUpModel call, QObject *context)
{
    std::function<QCoro::Task<bool>()> write = [this, call] { return addWrite(call); };
    const bool stored = co_await runBehindOverlay(context, std::move(write));
    co_return stored;
}

QCoro::Task<bool> WakeUpRepo::addWrite(WakeUpModel call)
{
    bool stored = false;
    try {
        if (CloudSync::isOnline()) {
            auto guard = co_await deskLock().lock();
            // Stored waiting (sync 0) under the cloud id before the cloud sees it: a call the
            // local store refuses never reaches the cloud, and one the cloud does not take
            // waits for the push under the same id.
            WakeUpModel waiting = call;
            waiting.id = firestore->newId();
            waiting.sync = 0;
            co_await dbHelper.insertWakeUp(waiting);
            stored = true;
            WakeUpModel online = waiting;
            online.sync = 1;
            QString cloudError;
            try {
                co_await firestore->set(wakeUpPath(online.id), wakeUpFields(online));
            } catch (const std::exception &e) {
                cloudError = QString::fromUtf8(e.what());
            }
            if (cloudError.isEmpty()) {
                co_await dbHelper.markWakeUpsSynced(QList<WakeUpModel>() << waiting);
                if (hooks().clearWakeUpForm)
                    hooks().clearWakeUpForm();
            } else {
                Logger::error(cloudError);
                retryPushLater();
            }
        } else {
            call.sync = 0;
            co_await dbHelper.insertWakeUp(call);
            stored = true;
        }
        co_await reloadWakeUpList();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    co_return stored;
}

QCoro::Task<bool> WakeUpRepo::deleteWakeUpCall(QString id)
{
    try {
        bool deleted = false;
        // Held until the local row is gone too, so a push cannot write the call back meanwhile.
        AsyncMutex::Guard guard;
        if (CloudSync::isOnline()) {
            guard = co_await deskLock().lock();
            try {
                co_await firestore->remove(wakeUpPath(id));
                deleted = true;
            } catch (const std::exception &e) {
                Logger::debug(QStringLiteral("Error removing wake-up call: ") + QString::fromUtf8(e.what()));
            }
        }
        // Offline, or the cloud did not take it: the next push deletes it there.
        if (!deleted) {
            co_await dbHelper.insertPendingDeletion(id);
            retryPushLater();
        }
        co_await dbHelper.deleteWakeUp(id);
        guard.unlock();
        co_await reloadWakeUpList();
        co_return true;
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error removing wake-up call: ") + QString::fromUtf8(e.what()));
    }
    co_return false;
}

QCoro::Task<> WakeUpRepo::mergeCloudCalls(QString address, QList<CloudDocument> documents)
{
    QHash<QString, WakeUpModel> inCloud;
    for (const CloudDocument &doc : documents) {
        try {
            const WakeUpModel call = WakeUpModel::fromMap(doc.fields);
            if (call.ipAddress == address)
                inCloud.insert(call.id, call);
        } catch (const std::exception &e) {
            Logger::warn(QStringLiteral("Skipped wake-up call %1: %2").arg(doc.id(), QString::fromUtf8(e.what())));
        }
    }
    const QStringList pendingList = co_await dbHelper.getPendingDeletions();
    const QSet<QString> pending(pendingList.begin(), pendingList.end());
    QHash<QString, WakeUpModel> local;
    for (const WakeUpModel &call : co_await dbHelper.getWakeUpCalls(address))
        local.insert(call.id, call);

    QList<WakeUpModel> added;
    for (const WakeUpModel &call : std::as_const(inCloud)) {
        const auto here = local.constFind(call.id);
        if (pending.contains(call.id) || (here != local.cend() && (here->sync == 0 || sameCall(*here, call))))
            continue;
        WakeUpModel stored = call;
        stored.sync = 1;
        added << stored;
    }
    QStringList gone;
    for (const WakeUpModel &call : std::as_const(local))
        if (call.sync != 0 && !inCloud.contains(call.id))
            gone << call.id;
    // The result may predate a call this desk has just written: only a call the cloud does not
    // hold now was cancelled elsewhere.
    for (const QString &id : std::as_const(gone)) {
        if (co_await firestore->getDocument(wakeUpPath(id)))
            continue;
        co_await dbHelper.deleteWakeUp(id);
    }
    if (!added.isEmpty())
        co_await dbHelper.insertWakeUpsBatch(added);
    if (!added.isEmpty() || !gone.isEmpty())
        co_await reloadWakeUpList();
}

QCoro::Task<> WakeUpRepo::commitCalls(QList<WakeUpModel> calls)
{
    QList<CloudWrite> writes;
    for (WakeUpModel call : calls) {
        call.sync = 1;
        writes.append({CloudWrite::Kind::Set, wakeUpPath(call.id), wakeUpFields(call)});
    }
    co_await commitInChunks(*firestore, writes);
}

QCoro::Task<> WakeUpRepo::syncWakeUpCalls()
{
    try {
        const bool online = CloudSync::isOnline();
        const QStringList pending = co_await dbHelper.getPendingDeletions();
        if (!online)
            co_return;
        if ((co_await AppUtils::getIpAddress()).isEmpty())
            co_return;
        // A call keeps its id in the cloud, so a retried push sets the same document again and
        // a deletion made here meanwhile finds it. The calls are read under the desk lock, so
        // one the clerk cancelled or changed since is never written from an older copy.
        {
            auto guard = co_await deskLock().lock();
            QList<QList<WakeUpModel>> chunks;
            for (const WakeUpModel &call : co_await dbHelper.getUnsyncWakeUpCalls()) {
                if (setAsideIfInvalid(QStringLiteral("wake-up call"), call.id))
                    continue;
                if (chunks.isEmpty() || chunks.last().size() >= pushWritesPerCommit)
                    chunks.append(QList<WakeUpModel>());
                chunks.last() << call;
            }
            const auto failures = co_await runBounded(int(chunks.size()), [this, &chunks](int i) { return commitCalls(chunks.at(i)); });
            // What reached the cloud is marked even when another commit failed; the rest waits.
            QList<WakeUpModel> reached;
            for (qsizetype i = 0; i < chunks.size(); ++i)
                if (!failures.at(i))
                    reached << chunks.at(i);
            co_await dbHelper.markWakeUpsSynced(reached);
            for (const std::exception_ptr &failure : failures)
                if (failure)
                    std::rethrow_exception(failure);
        }
        for (const QString &id : pending) {
            if (!setAsideIfInvalid(QStringLiteral("wake-up deletion"), id)) {
                auto guard = co_await deskLock().lock();
                co_await firestore->remove(wakeUpPath(id));
            }
            co_await dbHelper.deletePendingDeletion(id);
        }
        co_await reloadWakeUpList();
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing wake-up calls: ") + QString::fromUtf8(e.what()));
        retryPushLater();
    }
}
