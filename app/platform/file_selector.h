#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Native file dialogs. The dialog never blocks the event loop: the caller awaits its answer.
class FileSelector {
public:
    static constexpr const char *pluginName = "file_selector";

    virtual ~FileSelector() = default;

    // Asks where to save a file, proposing `initialName`. Gives the chosen path, or nothing when
    // the clerk cancels.
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString initialName) = 0;
};
