#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

// What a save did. The chosen file is written; `copyError` says why the copy in the Documents
// folder was not, and is empty when it was.
struct SavedDocument {
    QString path;
    QString copyError;
};

// Saving and opening finished documents.
class PdfApi {
public:
    // Asks for the target path with the host's save dialog, then has `makeBytes` make the
    // document (only once a path is chosen), writes it there and a copy "my_invoice.pdf" into
    // the Documents folder. Throws std::runtime_error("File save cancelled") when the dialog
    // gives no path, and std::runtime_error when the chosen file cannot be written; a failed
    // copy does not undo the written file and is only reported in the result.
    static QCoro::Task<SavedDocument> saveDocument(std::function<QCoro::Task<QByteArray>()> makeBytes);
    static QCoro::Task<SavedDocument> saveDocument(QByteArray pdfBytes);
    // Asks the system to open the file with its default application. Throws std::runtime_error
    // naming the file when the system cannot or will not open it.
    static QCoro::Task<> openFile(QString path);
};
