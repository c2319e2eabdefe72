#pragma once

#include "view/check_in_screens/guest_details_form.h"
#include "view/navigation/screen.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

#include <memory>

class EditCheckOutController;
class StatusRepo;

// The edit form of an occupied room's stay ("Edit Details" tab): changes the stored stay; the
// call server keeps the name it received at check-in.
class CheckOutOccupiedScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckOutOccupiedScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    GuestDetailsForm *form() const { return m_form; }
    const GuestFormState &formState() const { return m_state; }

    QCoro::Task<> save();
    void cancel();
    QCoro::Task<> selectCheckInDate();
    QCoro::Task<> selectCheckOutDate();

    // The phone field's first value: the stored number with the country its dialling code names.
    static PhoneNumberValue initialPhone(const QString &countryCode, const QString &phoneNumber);

Q_SIGNALS:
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
    EditCheckOutController *m_controller;
    GuestFormState m_state;
    QPointer<GuestDetailsForm> m_form;
};
