#pragma once

#include "platform/url_opener.h"

#include <QList>

// Answers canOpen() with `openable` and records every address asked about and opened.
class FakeUrlOpener final : public UrlOpener {
public:
    bool openable = true;
    bool opensSucceed = true;
    QList<QUrl> asked;
    QList<QUrl> opened;

    QCoro::Task<bool> canOpen(QUrl url) override { asked << url; co_return openable; }
    QCoro::Task<bool> open(QUrl url) override
    {
        if (opensSucceed)
            opened << url;
        co_return opensSucceed;
    }
};
