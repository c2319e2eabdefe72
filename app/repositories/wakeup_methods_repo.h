#pragma once

#include "cloud/cloud_store.h"
#include "model/wake_up_model.h"
#include "service/database_helper.h"

#include <QObject>
#include <qcoro/qcorotask.h>

// Wake-up calls in the local store and the cloud collection "wakeup": booking, deletion and
// the push of what was booked or deleted offline.
class WakeUpRepo {
public:
    explicit WakeUpRepo(std::shared_ptr<CloudStore> store = defaultCloudStore());

    std::shared_ptr<CloudStore> firestore;
    DatabaseHelper dbHelper;

    // Behind the loading overlay; ends with the write and tells whether the call was stored.
    QCoro::Task<bool> addWakeUpCall(WakeUpModel call, QObject *context);
    // Deletes the call in the cloud and locally, or, when the cloud cannot be reached, locally
    // with a pending deletion for the next push. True once the deletion is stored either way.
    QCoro::Task<bool> deleteWakeUpCall(QString id);
    // Brings the local calls of `address` in line with what the cloud holds for it (a live
    // query's result): adds and refreshes the cloud's calls, removes synced calls another
    // desk cancelled. Calls waiting for the push and calls deleted here are left alone.
    QCoro::Task<> mergeCloudCalls(QString address, QList<CloudDocument> documents);
    QCoro::Task<> syncWakeUpCalls();

private:
    QCoro::Task<bool> addWrite(WakeUpModel call);
    QCoro::Task<> commitCalls(QList<WakeUpModel> calls);
};
