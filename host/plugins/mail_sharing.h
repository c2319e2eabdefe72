#pragma once

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

// The sharing plug-in: hands a text to the desktop's mail program.
class MailSharing {
public:
    static constexpr const char *pluginName = "sharing";
    bool share(const QString &text, const QString &subject = {}) const
    {
        QUrl url(QStringLiteral("mailto:"));
        QUrlQuery query;
        if (!subject.isEmpty())
            query.addQueryItem(QStringLiteral("subject"), subject);
        query.addQueryItem(QStringLiteral("body"), text);
        url.setQuery(query);
        return QDesktopServices::openUrl(url);
    }
};
