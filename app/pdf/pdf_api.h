#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

// Saving and opening finished documents.
class PdfApi {
public:
    // Asks for the target path with the host's save dialog, writes the bytes there and a copy
    // "my_invoice.pdf" into the Documents folder, and gives the chosen path.
    // Throws std::runtime_error("File save cancelled") when the dialog gives no path.
    static QCoro::Task<QString> saveDocument(QByteArray pdfBytes);
    // Asks the system to open the file with its default application; the outcome is ignored.
    static QCoro::Task<> openFile(QString path);
};
