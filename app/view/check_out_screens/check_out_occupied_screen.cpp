#include "view/check_out_screens/check_out_occupied_screen.h"

#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "logger.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "utils/picked_date.h"
#include "utils/utils.h"
#include "app_localiazation/app_translation.h"
#include "widgets/phone_numbers.h"

CheckOutOccupiedScreen::CheckOutOccupiedScreen(QWidget *parent)
    : GuestFormScreen(parent), m_repo(std::make_shared<StatusRepo>()), m_controller(findController<EditCheckOutController>())
{
    setObjectName(QStringLiteral("checkOutOccupiedScreen"));
    // A newly loaded stay of this room fills the fields and the form shows it with its phone.
    connect(m_controller, &EditCheckOutController::guestChanged, this, [this] {
        if (buildCount() > 0 && m_controller->holdsStayOf(roomNumber()))
            setUp();
    });
    connect(m_controller, &ObservableController::updated, this, [this] {
        if (buildCount() > 0)
            rebuild();
    });
}

PhoneNumberValue CheckOutOccupiedScreen::initialPhone(const QString &countryCode, const QString &phoneNumber)
{
    const QString number = phoneNumber.trimmed();
    if (number.isEmpty())
        return PhoneNumberValue{};
    // Stays stored before numbers were kept national may hold the number as it was typed,
    // with its own "+" or "00": that names the country, not the stored code.
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QStringLiteral("00")))
        return GuestDetailsForm::storedPhone(PhoneNumberValue{QStringLiteral("US"), number});
    QString digits = countryCode;
    digits.remove(QLatin1Char('+'));
    const PhoneNumbers::Parsed parsed = PhoneNumbers::parse(QLatin1Char('+') + digits + number);
    return PhoneNumberValue{parsed.isoCode, parsed.nationalNumber};
}

void CheckOutOccupiedScreen::setUp()
{
    const GuestInfoModel &guest = m_controller->guest();
    m_state.phone = initialPhone(guest.countryCode, guest.phoneNumber);
}

QString CheckOutOccupiedScreen::unavailableText() const
{
    // The controller is shared by every stay page: it may hold another room's guest, or none.
    return m_controller->holdsStayOf(roomNumber()) ? QString() : trKey(stayNotOnThisDesk);
}

GuestFormFields CheckOutOccupiedScreen::boundFields() const
{
    EditCheckOutController *c = m_controller;
    return {&c->firstNameController,   &c->lastNameController,     &c->emailController,
            &c->checkInDateController, &c->checkOutDateController, &c->checkInTimeController,
            &c->checkOutTimeController, &c->numberOfGuestsController};
}

void CheckOutOccupiedScreen::addOptions(GuestFormOptions &options)
{
    // The banner shows the flag as it is when the form is built.
    m_state.offline = !findController<ConnectivityController>()->isOnline.value();
    options.onCheckInDateTap = [this] { spawn(selectCheckInDate()); };
    options.onCheckOutDateTap = [this] { spawn(selectCheckOutDate()); };
}

QCoro::Task<> CheckOutOccupiedScreen::selectCheckInDate()
{
    EditCheckOutController *controller = m_controller;
    co_await controller->selectDate(this);
    PickedDate::fill(controller->checkInDateController, controller->selectedCheckInDate.value());
}

QCoro::Task<> CheckOutOccupiedScreen::selectCheckOutDate()
{
    QPointer<CheckOutOccupiedScreen> self(this);
    const bool filled = co_await pickCheckOutDate(&m_controller->selectedCheckOutDate, &m_controller->checkOutDateController);
    if (filled && self)
        self->rebuild();
}

void CheckOutOccupiedScreen::cancel()
{
    m_controller->clear();
    close();
}

QCoro::Task<> CheckOutOccupiedScreen::save()
{
    if (!form() || !form()->validate())
        co_return;
    QPointer<CheckOutOccupiedScreen> self(this);
    EditCheckOutController *c = m_controller;
    const QString room = roomNumber();
    // Only this room's stay is ever saved into it.
    if (!c->holdsStayOf(room)) {
        rebuild();
        co_return;
    }
    const std::shared_ptr<StatusRepo> repo = m_repo;
    const PhoneNumberValue phone = GuestDetailsForm::storedPhone(m_state.phone);
    QString dialDigits = PhoneNumbers::dialCodeFor(phone.isoCode);
    dialDigits.remove(QLatin1Char('+'));
    bool stored = false;
    try {
        stored = co_await repo->updateGuestData(
            room, c->firstNameController.text() + QLatin1Char(' ') + c->lastNameController.text(), c->emailController.text(),
            phone.number, phone.isoCode, dialDigits, c->checkInDateController.text(), c->checkOutDateController.text(),
            c->checkInTimeController.text(), c->checkOutTimeController.text(), c->numberOfGuestsController.text(), this);
    } catch (const std::exception &e) {
        // The cloud could not even be asked for the room: nothing was written.
        Logger::error(QStringLiteral("Error updating guest data: ") + QString::fromUtf8(e.what()));
    }
    // Not stored: the page stays with the clerk's changes and says so.
    if (!stored) {
        AppUtils::showSnackBar(self.data(), trKey(editNotStored));
        co_return;
    }
    if (c->holdsStayOf(room))
        c->clear();
    if (self)
        self->close();
}
