#pragma once

#include "view/navigation/screen.h"
#include "view/room_data_screens/confirm_dialog.h"
#include "widgets/custom_button.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

#include <memory>

class StatusRepo;

// The "Checkout" tab: one button that, after the clerk confirms, frees the room and, once that
// is stored, sends the call server "CHK1". The page closes when the dialog has closed.
class CheckOutVacantdScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckOutVacantdScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    CustomButton *checkOutButton() const { return m_button; }
    ConfirmDialog *dialog() const { return m_dialog; }

    // What the clerk sees when the check-out could not be stored.
    static inline const QString checkOutNotStored = QStringLiteral("Check-out not stored: the room is still occupied");

    // The "Check Out" button.
    QCoro::Task<> checkOut();

Q_SIGNALS:
    void dialogShown(ConfirmDialog *dialog);

protected:
    void build(QVBoxLayout *layout) override;

private:
    QCoro::Task<> checkOutConfirmed(ConfirmDialog *dialog);

    bool m_setUp = false;
    QString m_roomNumber;
    std::shared_ptr<StatusRepo> m_repo;
    QPointer<CustomButton> m_button;
    QPointer<ConfirmDialog> m_dialog;
};
