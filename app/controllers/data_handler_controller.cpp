/*
 * Checks the stored first-launch flag and the call-server address before downloading. The download
 * syncs all data through the status repository, then reloads the registered rooms and the wake-up
 * list, with the loading flag set around it. An error is caught only so the flag can be cleared
 * first, then rethrown to the caller.
 */
#include "controllers/data_handler_controller.h"

#include "controllers/status_controller.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/status_methods_repo.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

#include <QPointer>

QCoro::Task<> DataHandlerController::fetchData()
{
    auto &preferences = PreferenceStore::instance();
    preferences.setBool(PreferenceKeys::isFirstLaunch, true);
    const bool firstLaunch = preferences.getBool(PreferenceKeys::isFirstLaunch).value_or(true);
    preferences.setBool(PreferenceKeys::isFirstLaunch, false);
    if (!firstLaunch)
        co_return;
    const QString address = preferences.getString(PreferenceKeys::ipAddress).value_or(QString());
    // An empty address ends the call without touching the loading flag.
    if (address.isEmpty())
        co_return;

    QPointer<DataHandlerController> self(this);
    setLoading(true);
    // Held, not rethrown in the catch, so the flag is cleared below before the error propagates.
    std::exception_ptr error;
    try {
        StatusRepo repo;
        co_await repo.syncAllData();
        co_await StatusController::reloadRegistered();
        co_await CloudSync::reloadWakeUpList();
    } catch (...) {
        error = std::current_exception();
    }
    // Cleared whatever happened, so a failed download never leaves the spinner turning.
    if (self)
        setLoading(false);
    if (error)
        std::rethrow_exception(error);
}
