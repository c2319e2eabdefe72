#pragma once

#include <QDialog>
#include <qcoro/qcorotask.h>

// Opens `dialog` (window-modal) and gives its result code once it is closed, then deletes it.
// The dialog must not delete itself on close: its "finished" signal reaches the waiting
// coroutine through a queued call tied to the dialog, which a deletion on close would drop,
// leaving the caller waiting for ever.
QCoro::Task<int> dialogOutcome(QDialog *dialog);
