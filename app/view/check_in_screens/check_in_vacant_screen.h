#pragma once

#include "view/check_in_screens/guest_details_form.h"

#include <QVariantMap>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <memory>

class CheckInController;
class StatusRepo;

// The check-in form of a vacant room: stores the stay and tells the call server about the guest.
class CheckInVacantScreen : public QWidget {
    Q_OBJECT
public:
    explicit CheckInVacantScreen(const QVariantMap &arguments, QWidget *parent = nullptr);
    ~CheckInVacantScreen() override;

    QString roomNumber() const { return m_roomNumber; }
    GuestDetailsForm *form() const { return m_form; }

    // The "Check In" button.
    QCoro::Task<> save();
    // The "Cancel" button.
    void cancel();
    // A tap on the check-out date.
    QCoro::Task<> selectDate();

Q_SIGNALS:
    // The mandatory list of the current call server has arrived and the form shows it.
    void mandatoryListLoaded(const QStringList &list);

private:
    QCoro::Task<> _loadSelectedFields();

    QString m_roomNumber;
    std::shared_ptr<StatusRepo> m_repo;
    CheckInController *m_controller;
    GuestDetailsForm *m_form;
    // What the phone field last reported; the dialling code is "+1" until its first report.
    QString m_dialCode = QStringLiteral("+1");
    QString m_isoCode;
    QString m_nationalNumber;
};
