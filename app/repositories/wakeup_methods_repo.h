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
    QCoro::Task<> deleteWakeUpCall(QString id);
    QCoro::Task<> syncWakeUpCalls();

private:
    QCoro::Task<bool> addWrite(WakeUpModel call);
    QCoro::Task<> rekey(QString previousId, QString newId);
};
