#pragma once

#include "view/check_in_screens/guest_form_screen.h"

#include <memory>

class EditCheckOutController;
class StatusRepo;

// The edit form of an occupied room's stay ("Edit Details" tab): changes the stored stay; the
// call server keeps the name it received at check-in.
class CheckOutOccupiedScreen : public GuestFormScreen {
    Q_OBJECT
public:
    explicit CheckOutOccupiedScreen(QWidget *parent = nullptr);

    QCoro::Task<> save() override;
    void cancel() override;
    QCoro::Task<> selectCheckInDate();
    QCoro::Task<> selectCheckOutDate();

    // The phone field's first value: the stored number with the country its dialling code names.
    static PhoneNumberValue initialPhone(const QString &countryCode, const QString &phoneNumber);

protected:
    void setUp() override;
    GuestFormFields boundFields() const override;
    void addOptions(GuestFormOptions &options) override;

private:
    std::shared_ptr<StatusRepo> m_repo;
    EditCheckOutController *m_controller;
};
