#pragma once

#include "platform/file_selector.h"

#include <QPointer>
#include <QWidget>

// Save dialogs as window-modal QFileDialogs over the window of `view` (looked up when a dialog
// opens); the event loop keeps running while one is open.
class QtFileSelector final : public FileSelector {
public:
    explicit QtFileSelector(QWidget *view) : m_view(view) {}
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString initialName) override;

private:
    QPointer<QWidget> m_view;
};
