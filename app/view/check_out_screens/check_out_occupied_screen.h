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

    // Shown when an edit could not be stored; the page stays with the clerk's changes.
    static inline const QString editNotStored = QStringLiteral("Changes not stored: the stay is as it was");
    // Shown in place of the form when this desk holds no current stay of the room.
    static inline const QString stayNotOnThisDesk = QStringLiteral("The stay of this room is not on this desk yet");

    // The phone field's first value: the stored number with the country its dialling code names.
    static PhoneNumberValue initialPhone(const QString &countryCode, const QString &phoneNumber);

protected:
    void setUp() override;
    GuestFormFields boundFields() const override;
    void addOptions(GuestFormOptions &options) override;
    QString unavailableText() const override;

private:
    std::shared_ptr<StatusRepo> m_repo;
    EditCheckOutController *m_controller;
};
