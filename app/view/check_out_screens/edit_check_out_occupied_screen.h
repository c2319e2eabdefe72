#pragma once

#include "view/navigation/screen.h"

#include <QPointer>

class EditCheckOutController;
class QLabel;

// A read-only view of the stay being edited (reached only by its own route): every label with
// the current text of its field, kept up to date, and the buttons "Edit" and "Cancel".
class EditCheckOutOccupiedScreen : public Screen {
    Q_OBJECT
public:
    explicit EditCheckOutOccupiedScreen(QWidget *parent = nullptr);

    // The value shown beside a label ("First", "Phone", ...), or "" when there is no such label.
    QString shownValue(const QString &label) const;
    bool showsBanner() const;

protected:
    void build(QVBoxLayout *layout) override;

private:
    EditCheckOutController *m_controller;
    QPointer<QWidget> m_banner;
    QMap<QString, QPointer<QLabel>> m_values;
};
