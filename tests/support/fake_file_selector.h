#pragma once

#include "platform/file_selector.h"

#include <QList>
#include <QPair>

// Answers every save dialog with `answer` (nothing = the clerk cancelled) and records the title
// and proposed name of each dialog.
class FakeFileSelector final : public FileSelector {
public:
    std::optional<QString> answer;
    QList<QPair<QString, QString>> requests; // title, initial name

    QCoro::Task<std::optional<QString>> saveFile(QString title, QString initialName) override
    {
        requests.append({title, initialName});
        // A copy: co_return of a member would move the answer out of the fake.
        std::optional<QString> given = answer;
        co_return given;
    }
};
