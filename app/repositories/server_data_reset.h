#pragma once

#include "cloud/cloud_store.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <memory>

// The clerk's "Reset Settings": the current call server's rooms (with their stays), room ranges
// and wake-up calls leave the cloud store, then the current server's rows leave the local
// database. Other call servers that share the cloud project or this desk keep their documents
// and rows, the per-server settings stay in the cloud, and the invoice numbers stay.
class ServerDataReset {
public:
    enum class Outcome { Done, NoCurrentServer, CloudUnreachable };

    explicit ServerDataReset(std::shared_ptr<CloudStore> store = defaultCloudStore());

    // The whole reset for the current call server, on the desk lock: a push or a clerk's write
    // under way ends first and is removed with the rest, and none writes in between. Without a
    // current server nothing is deleted anywhere, since the cloud documents of no server can be
    // told apart; without the cloud nothing is deleted either. The local rows go only after
    // every batch committed.
    QCoro::Task<Outcome> resetAll();

    // The messages the reset shows when it deletes nothing (translation keys).
    static QString noServerMessage();
    static QString cloudUnreachableMessage();

private:
    struct Deletion {
        QList<CloudWrite> writes;
        QStringList wakeUpIds;
    };
    // The deletes of every document of `address` and the ids of its wake-up calls, read from the
    // server itself (a cached answer would miss documents): CloudError Unavailable when the
    // server is out of reach.
    QCoro::Task<Deletion> readServerDocuments(QString address);

    std::shared_ptr<CloudStore> m_store;
};
