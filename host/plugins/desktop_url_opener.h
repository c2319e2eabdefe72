#pragma once

#include "platform/url_opener.h"

// Opens addresses through QDesktopServices (the desktop's browser and file associations).
class DesktopUrlOpener final : public UrlOpener {
public:
    QCoro::Task<bool> canOpen(QUrl url) override;
    QCoro::Task<bool> open(QUrl url) override;
};
