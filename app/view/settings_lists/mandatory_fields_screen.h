#pragma once

#include "view/navigation/screen.h"

#include <QList>
#include <QPointer>
#include <qcoro/qcorotask.h>

class CustomButton;
class DataHandlerController;
class LoadingSpinner;
class MandatoryController;
#include <QCheckBox>

// Which of the nine guest fields the check-in form asks for, for the current call server.
// First Name and Last Name always are. "Save" stores the ticks locally and in the cloud store.
class MandatoryFieldsScreen : public Screen {
    Q_OBJECT
public:
    explicit MandatoryFieldsScreen(QWidget *parent = nullptr);

    QCheckBox *checkBox(int index) const { return m_boxes.value(index); }
    CustomButton *saveButton() const { return m_save; }
    CustomButton *cancelButton() const { return m_cancel; }
    bool showsBanner() const { return m_showsBanner; }
    bool showsSpinner() const;

    // A tap on the check box of row `index`.
    void toggle(int index, bool checked);
    QCoro::Task<> save();
    void cancel();

Q_SIGNALS:
    void saved();

protected:
    void build(QVBoxLayout *layout) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateSpinner();

    MandatoryController *m_controller;
    DataHandlerController *m_dataHandler;
    QList<QPointer<QCheckBox>> m_boxes;
    QPointer<CustomButton> m_save;
    QPointer<CustomButton> m_cancel;
    LoadingSpinner *m_spinner;
    bool m_showsBanner = false;
};
