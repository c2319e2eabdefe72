/*
 * Runs a save dialog as a coroutine: the dialog opens without blocking, the task resumes on the
 * dialog's finished signal, and the chosen path is returned, or nothing when the dialog was
 * cancelled or has gone.
 */
#include "plugins/qt_file_selector.h"

#include <QFileDialog>
#include <qcoro/qcorosignal.h>

QCoro::Task<std::optional<QString>> QtFileSelector::saveFile(QString title, QString initialName)
{
    QPointer<QFileDialog> dialog = new QFileDialog(m_view ? m_view->window() : nullptr, title);
    dialog->setObjectName(QStringLiteral("saveFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("All Files (*)"));
    dialog->selectFile(initialName);
    dialog->open();
    // The QPointer turns null if the dialog was destroyed during the wait, for example with its
    // parent window.
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    // selectedFiles is read first because deleteLater frees the dialog once control returns to the
    // event loop.
    dialog->deleteLater();
    if (result != QDialog::Accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.constFirst();
}
