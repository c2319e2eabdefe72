#pragma once

#include "platform/file_selector.h"

#include <QHash>
#include <QSet>
#include <QObject>

#include <qcoro/qcorosignal.h>

// Holds every save dialog open until the test answers it, so a test sees what happens meanwhile;
// several dialogs may be open at once and are answered in any order. Dialogs are numbered from
// 0 in the order they opened.
class HeldFileSelector final : public QObject, public FileSelector {
    Q_OBJECT
public:
    int opened() const { return m_opened; }
    bool isOpen(int dialog) const { return dialog < m_opened && !m_closed.contains(dialog); }

    QCoro::Task<std::optional<QString>> saveFile(QString, QString) override
    {
        const int dialog = m_opened++;
        while (!m_answers.contains(dialog))
            co_await qCoro(this, &HeldFileSelector::answered);
        m_closed.insert(dialog);
        co_return m_answers.value(dialog);
    }
    // Nothing: the clerk cancelled.
    void answer(int dialog, std::optional<QString> path)
    {
        m_answers.insert(dialog, std::move(path));
        Q_EMIT answered();
    }

Q_SIGNALS:
    void answered();

private:
    int m_opened = 0;
    QHash<int, std::optional<QString>> m_answers;
    QSet<int> m_closed;
};
