/*
 * Drives the check-in of a vacant room on top of GuestFormScreen. It binds the shared form to
 * CheckInController's text fields, tracks the connectivity flag in the form state, and records the
 * phone parts as the phone field reports them. save() validates the form, stores the stay through
 * StatusRepo and reloads the room's guest data. It then sends two socket messages, clears the
 * controller and closes. cancel() clears and closes without storing.
 */
#include "view/check_in_screens/check_in_vacant_screen.h"

#include "controllers/check_controllers/check_in_controller.h"
#include "controllers/connectivity_controller.h"
#include "controllers/socket_controller.h"
#include "logger.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "widgets/phone_numbers.h"

CheckInVacantScreen::CheckInVacantScreen(QWidget *parent)
    : GuestFormScreen(parent), m_repo(std::make_shared<StatusRepo>()), m_controller(findController<CheckInController>())
{
    setObjectName(QStringLiteral("checkInVacantScreen"));
    auto *connectivity = findController<ConnectivityController>();
    // The offline flag is set here and then kept current by the connection below, so the banner is
    // right on the first build and on every rebuild; a live form, when one exists, is told at
    // once.
    m_state.offline = !connectivity->isOnline.value();
    connect(&connectivity->isOnline, &ObservableBase::changed, this, [this, connectivity] {
        m_state.offline = !connectivity->isOnline.value();
        if (form())
            form()->setOffline(m_state.offline);
    });
}

CheckInVacantScreen::~CheckInVacantScreen() = default;

void CheckInVacantScreen::setUp()
{
    m_controller->openFor(roomNumber());
    // setCheckInDate: the stay starts today.
    m_controller->checkInDateController.setText(TimerService::instance().now().date().toString(QStringLiteral("yyyy-MM-dd")));
}

GuestFormFields CheckInVacantScreen::boundFields() const
{
    CheckInController *c = m_controller;
    return {&c->firstNameController,   &c->lastNameController,     &c->emailController,
            &c->checkInDateController, &c->checkOutDateController, &c->checkInTimeController,
            &c->checkOutTimeController, &c->numberOfGuestsController};
}

void CheckInVacantScreen::addOptions(GuestFormOptions &options)
{
    options.onCheckOutDateTap = [this] { spawn(selectDate()); };
    options.onPhoneChanged = [this](const PhoneNumberValue &value) {
        const PhoneNumberValue stored = GuestDetailsForm::storedPhone(value);
        // Keeps the dial code without its plus sign, taken from the country that the typed number
        // resolves to.
        m_dialCode = PhoneNumbers::dialCodeFor(stored.isoCode).remove(QLatin1Char('+'));
        m_isoCode = stored.isoCode;
        m_nationalNumber = stored.number;
    };
}

QCoro::Task<> CheckInVacantScreen::selectDate()
{
    co_await pickCheckOutDate(&m_controller->selectedDate, &m_controller->checkOutDateController);
}

void CheckInVacantScreen::cancel()
{
    m_controller->clear();
    close();
}

QCoro::Task<> CheckInVacantScreen::save()
{
    if (!form() || !form()->validate())
        co_return;
    // The screen may be closed while the awaits below are pending. In that case self turns null,
    // while the repository stays alive through the copied shared pointer and the room through its
    // local copy.
    QPointer<CheckInVacantScreen> self(this);
    CheckInController *controller = m_controller;
    const std::shared_ptr<StatusRepo> repo = m_repo;
    const QString room = roomNumber();
    const QString guestName = controller->firstNameController.text() + QLatin1Char(' ') + controller->lastNameController.text();

    const bool stored = co_await repo->addGuestData(
        room, guestName, controller->emailController.text(), m_isoCode, m_nationalNumber, m_dialCode,
        controller->checkInDateController.text(), controller->checkOutDateController.text(),
        controller->checkInTimeController.text(), controller->numberOfGuestsController.text(),
        controller->checkOutTimeController.text(), this);
    // The call server learns of the guest only once the stay is stored; otherwise the
    // repository has shown the error and the form stays as it is.
    if (!stored)
        co_return;

    // Reloads the room's guest data before getFullName reads the name for the room.
    co_await repo->getGuestData(room);
    const QString nameField = controller->getFullName(room);
    SocketController *socket = findController<SocketController>();
    co_await socket->sendMessage(QStringLiteral("CHK0   ") + room);
    co_await socket->sendMessage(QStringLiteral("NAM1 ") + nameField);
    Logger::info(QStringLiteral("NAM1 ") + nameField);
    // Clears the controller even when the screen is already gone, so the next opening starts
    // empty; only the close needs the screen.
    controller->clear();
    if (self)
        self->close();
}
