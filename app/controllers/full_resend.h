#pragma once

#include "model/room_model.h"

#include <QList>
#include <QStringList>
#include <qcoro/qcorotask.h>

// "Overwrite Orvel Database": the checked-in state of every room of the current call server,
// sent again so the call server can replace what it holds. "GRS       " opens the sequence and
// "END       " closes it; between them an occupied room (and one without a stored name) gets its
// check-in and name records, a free room its check-out record.
class FullResend {
public:
    // The records for `rooms`, in the order they go out.
    static QStringList records(const QList<RoomModel> &rooms);

    // Reads the rooms of the current call server and queues their records through the record
    // sender, stored in one transaction. Without a current call server the read fails and
    // nothing is queued; when the records cannot be stored none of them is.
    static QCoro::Task<> sendAll();
};
