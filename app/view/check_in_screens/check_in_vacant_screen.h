#pragma once

#include "view/check_in_screens/guest_details_form.h"
#include "view/navigation/screen.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

#include <memory>

class CheckInController;
class StatusRepo;

// The check-in form of a vacant room: stores the stay and, once it is stored, tells the call
// server about the guest ("CHK0" and "NAM1").
class CheckInVacantScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckInVacantScreen(QWidget *parent = nullptr);
    ~CheckInVacantScreen() override;

    QString roomNumber() const { return m_roomNumber; }
    GuestDetailsForm *form() const { return m_form; }
    const GuestFormState &formState() const { return m_state; }

    // The "Check In" button.
    QCoro::Task<> save();
    // The "Cancel" button.
    void cancel();
    // A tap on the check-out date.
    QCoro::Task<> selectDate();

Q_SIGNALS:
    // The mandatory list of the current call server has arrived and the form shows it.
    void mandatoryListLoaded(const QStringList &list);

protected:
    void build(QVBoxLayout *layout) override;

private:
    void setUp();
    QCoro::Task<> _loadSelectedFields();
    void close();

    bool m_setUp = false;
    QString m_roomNumber;
    std::shared_ptr<StatusRepo> m_repo;
    CheckInController *m_controller;
    GuestFormState m_state;
    QPointer<GuestDetailsForm> m_form;
    // What the phone field last reported; the dialling code is "+1" until its first report.
    QString m_dialCode = QStringLiteral("+1");
    QString m_isoCode;
    QString m_nationalNumber;
};
