#include "repositories/wakeup_methods_repo.h"

#include "logger.h"
#include "platform/loading_overlay_presenter.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/spawn.h"
#include "utils/utils.h"

using namespace CloudSync;

namespace {
QString wakeUpPath(const QString &id)
{
    return QStringLiteral("wakeup/") + id;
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
    try {
        if (CloudSync::isOnline()) {
            auto guard = co_await deskLock().lock();
            WakeUpModel online = call;
            online.id = firestore->newId();
            online.sync = 1;
            QString cloudError;
            try {
                co_await firestore->set(wakeUpPath(online.id), wakeUpFields(online));
            } catch (const std::exception &e) {
                cloudError = QString::fromUtf8(e.what());
            }
            if (cloudError.isEmpty()) {
                co_await dbHelper.insertWakeUp(online);
                if (hooks().clearWakeUpForm)
                    hooks().clearWakeUpForm();
            } else {
                // Not in the cloud: kept under the form's id for the next push.
                Logger::error(cloudError);
                call.sync = 0;
                co_await dbHelper.insertWakeUp(call);
                retryPushLater();
            }
        } else {
            call.sync = 0;
            co_await dbHelper.insertWakeUp(call);
        }
        co_await reloadWakeUpList();
        co_return true;
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    co_return false;
}

QCoro::Task<> WakeUpRepo::deleteWakeUpCall(QString id)
{
    try {
        bool deleted = false;
        if (CloudSync::isOnline()) {
            auto guard = co_await deskLock().lock();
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
        co_await reloadWakeUpList();
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error removing wake-up call: ") + QString::fromUtf8(e.what()));
    }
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
        // a deletion made here meanwhile finds it.
        for (const WakeUpModel &call : co_await dbHelper.getUnsyncWakeUpCalls()) {
            if (setAsideIfInvalid(QStringLiteral("wake-up call"), call.id))
                continue;
            auto guard = co_await deskLock().lock();
            WakeUpModel pushed = call;
            pushed.sync = 1;
            co_await firestore->set(wakeUpPath(call.id), wakeUpFields(pushed));
            co_await dbHelper.markWakeUpsSynced(QList<WakeUpModel>() << call);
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
