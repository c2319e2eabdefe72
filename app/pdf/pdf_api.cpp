#include "pdf/pdf_api.h"

#include "platform/file_selector.h"
#include "platform/plugin_registry.h"
#include "platform/url_opener.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace {

// Replaces `path` with a whole new file holding `bytes`: written beside it and renamed over it,
// so a failure never leaves half a document behind.
void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

QCoro::Task<SavedDocument> PdfApi::saveDocument(std::function<QCoro::Task<QByteArray>()> makeBytes)
{
    auto selector = PluginRegistry::instance().require<FileSelector>(QString::fromLatin1(FileSelector::pluginName));
    const std::optional<QString> chosen =
        co_await selector->saveFile(QStringLiteral("Please select an output file:"), QStringLiteral("my_invoice.pdf"));
    if (!chosen || chosen->isEmpty())
        throw std::runtime_error("File save cancelled");
    const QByteArray pdfBytes = co_await makeBytes();
    SavedDocument saved{*chosen, {}};
    writeWholeFile(saved.path, pdfBytes);

    // The chosen file is the document; the copy is a convenience that may fail on its own (a
    // folder in its place, a viewer holding the last copy open).
    try {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !QDir().mkpath(documents))
            throw std::runtime_error(QStringLiteral("No Documents folder for the copy of %1").arg(saved.path).toStdString());
        writeWholeFile(documents + QStringLiteral("/my_invoice.pdf"), pdfBytes);
    } catch (const std::exception &e) {
        saved.copyError = QString::fromUtf8(e.what());
    }
    co_return saved;
}

QCoro::Task<SavedDocument> PdfApi::saveDocument(QByteArray pdfBytes)
{
    return saveDocument([pdfBytes]() -> QCoro::Task<QByteArray> { co_return pdfBytes; });
}

QCoro::Task<> PdfApi::openFile(QString path)
{
    auto opener = PluginRegistry::instance().get<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName));
    if (!opener)
        throw std::runtime_error(QStringLiteral("No way to open %1 on this system").arg(path).toStdString());
    if (!co_await opener->open(QUrl::fromLocalFile(path)))
        throw std::runtime_error(QStringLiteral("Could not open %1").arg(path).toStdString());
}
