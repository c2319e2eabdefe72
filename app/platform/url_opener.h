#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

// Opens web addresses in the browser and files with their default application.
class UrlOpener {
public:
    static constexpr const char *pluginName = "url_opener";

    virtual ~UrlOpener() = default;

    // Whether something on this system can open `url`.
    virtual QCoro::Task<bool> canOpen(QUrl url) = 0;
    // Hands `url` to the system; false when the system refused it.
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};
