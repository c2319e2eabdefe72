#pragma once

#include "view/check_in_screens/guest_form_screen.h"

#include <memory>

class CheckInController;
class StatusRepo;

// The check-in form of a vacant room: stores the stay and, once it is stored, tells the call
// server about the guest ("CHK0" and "NAM1").
class CheckInVacantScreen : public GuestFormScreen {
    Q_OBJECT
public:
    explicit CheckInVacantScreen(QWidget *parent = nullptr);
    ~CheckInVacantScreen() override;

    // The "Check In" button.
    QCoro::Task<> save() override;
    // The "Cancel" button.
    void cancel() override;
    // A tap on the check-out date.
    QCoro::Task<> selectDate();

protected:
    void setUp() override;
    GuestFormFields boundFields() const override;
    void addOptions(GuestFormOptions &options) override;

private:
    std::shared_ptr<StatusRepo> m_repo;
    CheckInController *m_controller;
    // What the phone field last reported; the dialling code is "+1" until its first report.
    QString m_dialCode = QStringLiteral("+1");
    QString m_isoCode;
    QString m_nationalNumber;
};
