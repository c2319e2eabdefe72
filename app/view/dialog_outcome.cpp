/*
 * Opens the dialog and awaits its finished signal through QCoro, then deletes it later, but only
 * if it still exists.
 */
#include "view/dialog_outcome.h"

#include <QPointer>
#include <qcoro/qcorosignal.h>

QCoro::Task<int> dialogOutcome(QDialog *dialog)
{
    QPointer<QDialog> alive(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    if (alive)
        alive->deleteLater();
    co_return result;
}
