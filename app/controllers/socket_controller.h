#pragma once

#include "runtime/controller.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

// The one entry point for records to the call server: stores the record (so it survives a
// lost link and a restart) and hands it to the queue while a link is up.
class SocketController : public Controller {
    Q_OBJECT
public:
    // Completes once the record is stored and, with a queue and a current call server,
    // appended to the queue. Storage failures go to the caller.
    QCoro::Task<> sendMessage(QString text);
    // The same for a sequence that belongs together: stored all or none, then queued in order.
    QCoro::Task<> sendMessages(QStringList texts);
};
