#pragma once

#include "platform/file_selector.h"

#include <QPointer>
#include <QWidget>

// Save dialogs as window-modal QFileDialogs over the main window; the event loop keeps running
// while one is open.
class QtFileSelector final : public FileSelector {
public:
    explicit QtFileSelector(QWidget *window) : m_window(window) {}
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString initialName) override;

private:
    QPointer<QWidget> m_window;
};
