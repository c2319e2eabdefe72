/*
 * Answers and performs address openings for the module: canOpen checks an address without opening
 * it, and open passes valid addresses to QDesktopServices and reports its result.
 */
#include "plugins/desktop_url_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

QCoro::Task<bool> DesktopUrlOpener::canOpen(QUrl url)
{
    // A relative or schemeless address has no handler to go to, so it is refused before any
    // lookup.
    if (!url.isValid() || url.scheme().isEmpty())
        co_return false;
    if (url.isLocalFile())
        co_return QFileInfo::exists(url.toLocalFile());
    // Without a desktop session Qt hands web addresses to xdg-open.
    co_return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

QCoro::Task<bool> DesktopUrlOpener::open(QUrl url)
{
    co_return url.isValid() && QDesktopServices::openUrl(url);
}
