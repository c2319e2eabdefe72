#pragma once

#include "cloud/cloud_types.h"

#include <qcoro/qcorotask.h>

// A write the cloud store queued while its server was away is committed later; the rows behind
// it were marked sync 1 when it was queued. When the server refuses it at last, those rows go
// back to waiting (sync 0), so the next push sends them again from the local store, which holds
// the clerk's change; a refused wake-up deletion is stored as pending again. Settings carry no
// sync flag and keep their local value; rows already gone locally, and updates of documents
// another desk removed, are only logged.
namespace RefusedWriteRecovery {
QCoro::Task<> putBackToWaiting(QList<CloudWrite> writes, CloudError::Code code, QString reason);
} // namespace RefusedWriteRecovery
