#pragma once

#include "cloud/cloud_store.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

// The clerk's "Reset Settings": the current call server's rooms (with their stays), room ranges
// and wake-up calls leave the cloud store, then the local database file goes. Other call servers
// that share the cloud project keep their documents, and the per-server settings stay.
class ServerDataReset {
public:
    enum class Outcome { Done, NoCurrentServer };

    explicit ServerDataReset(std::shared_ptr<CloudStore> store = defaultCloudStore());

    // Deletes every document of `address` in batches of at most 500 writes; a failed read or
    // batch throws (batches committed before it stay committed).
    QCoro::Task<> deleteServerDocuments(QString address);

    // The whole reset for the current call server. Without one nothing is deleted anywhere,
    // since the cloud documents of no server can be told apart. The local file is deleted only
    // after every batch committed.
    QCoro::Task<Outcome> resetAll();

    // The message the reset dialog shows when there is no current call server (a translation key).
    static QString noServerMessage();

private:
    std::shared_ptr<CloudStore> m_store;
};
