#pragma once

#include <QLabel>
#include <QWidget>

// A section title between two divider lines that share the remaining width, 10 px from it.
class DividerTitle : public QWidget {
    Q_OBJECT
public:
    explicit DividerTitle(const QString &title, QWidget *parent = nullptr);
    QString title() const { return m_label->text(); }

private:
    QLabel *m_label;
};
