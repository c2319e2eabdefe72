#include "pdf/pdf_api.h"

#include "logger.h"
#include "log_sink.h"
#include "platform/file_selector.h"
#include "platform/plugin_registry.h"
#include "platform/url_opener.h"
#include "runtime/service_locator.h"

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

void logWarning(const QString &text)
{
    if (ServiceLocator::instance().isRegistered<LogSink>())
        Logger::warn(text);
    else
        qWarning("%s", qPrintable(text));
}

} // namespace

QCoro::Task<QString> PdfApi::saveDocument(QByteArray pdfBytes)
{
    auto selector = PluginRegistry::instance().require<FileSelector>(QString::fromLatin1(FileSelector::pluginName));
    const std::optional<QString> chosen =
        co_await selector->saveFile(QStringLiteral("Please select an output file:"), QStringLiteral("my_invoice.pdf"));
    if (!chosen || chosen->isEmpty())
        throw std::runtime_error("File save cancelled");
    const QString path = *chosen;
    writeWholeFile(path, pdfBytes);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents))
        throw std::runtime_error(QStringLiteral("No Documents folder for the copy of %1").arg(path).toStdString());
    writeWholeFile(documents + QStringLiteral("/my_invoice.pdf"), pdfBytes);
    co_return path;
}

QCoro::Task<> PdfApi::openFile(QString path)
{
    auto opener = PluginRegistry::instance().get<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName));
    if (!opener) {
        logWarning(QStringLiteral("No way to open %1 on this system").arg(path));
        co_return;
    }
    // The saved file stays where it is whatever the viewer does: the outcome is only logged.
    bool opened = false;
    try {
        opened = co_await opener->open(QUrl::fromLocalFile(path));
    } catch (const std::exception &e) {
        logWarning(QStringLiteral("Could not open %1: %2").arg(path, QString::fromUtf8(e.what())));
        co_return;
    }
    if (!opened)
        logWarning(QStringLiteral("Could not open %1").arg(path));
}
