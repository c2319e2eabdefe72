#include "view/check_out_screens/check_out_occupied_screen.h"

#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "logger.h"
#include "platform/pickers.h"
#include "utils/picked_date.h"
#include "repositories/status_methods_repo.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "view/check_in_screens/mandatory_list.h"
#include "view/navigation/navigator.h"
#include "widgets/phone_numbers.h"

CheckOutOccupiedScreen::CheckOutOccupiedScreen(QWidget *parent)
    : Screen(parent), m_repo(std::make_shared<StatusRepo>()), m_controller(findController<EditCheckOutController>())
{
    setObjectName(QStringLiteral("checkOutOccupiedScreen"));
    m_state.timeOfDay = TimerService::instance().now().time();
    // A newly loaded stay fills the fields and the form shows it.
    connect(m_controller, &ObservableController::updated, this, [this] {
        if (m_setUp)
            rebuild();
    });
}

PhoneNumberValue CheckOutOccupiedScreen::initialPhone(const QString &countryCode, const QString &phoneNumber)
{
    if (phoneNumber.isEmpty())
        return PhoneNumberValue{};
    QString digits = countryCode;
    digits.remove(QLatin1Char('+'));
    const PhoneNumbers::Parsed parsed = PhoneNumbers::parse(QLatin1Char('+') + digits + phoneNumber);
    return PhoneNumberValue{parsed.isoCode, parsed.nationalNumber};
}

void CheckOutOccupiedScreen::setUp()
{
    m_setUp = true;
    m_roomNumber = arguments().value(QStringLiteral("roomNumber")).toString();
    const GuestInfoModel &guest = m_controller->guest();
    m_state.phone = initialPhone(guest.countryCode, guest.phoneNumber);
    spawn(_loadSelectedFields());
}

void CheckOutOccupiedScreen::build(QVBoxLayout *layout)
{
    if (!m_setUp)
        setUp();
    m_state.offline = !findController<ConnectivityController>()->isOnline.value();
    EditCheckOutController *c = m_controller;
    GuestFormFields fields{&c->firstNameController,    &c->lastNameController,    &c->emailController,
                           &c->checkInDateController,  &c->checkOutDateController, &c->checkInTimeController,
                           &c->checkOutTimeController, &c->numberOfGuestsController};
    GuestFormOptions options;
    options.onCheckInDateTap = [this] { spawn(selectCheckInDate()); };
    options.onCheckOutDateTap = [this] { spawn(selectCheckOutDate()); };
    options.onSave = [this] { spawn(save()); };
    options.onCancel = [this] { cancel(); };
    m_form = new GuestDetailsForm(fields, std::move(options), &m_state);
    layout->addWidget(m_form);
}

QCoro::Task<> CheckOutOccupiedScreen::_loadSelectedFields()
{
    QPointer<CheckOutOccupiedScreen> self(this);
    const QStringList list = co_await loadMandatoryList();
    if (!self)
        co_return;
    m_state.mandatory = list;
    rebuild();
    Logger::info(QStringLiteral("Mandatory fields: ") + list.join(QStringLiteral(", ")));
    Q_EMIT mandatoryListLoaded(list);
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
    EditCheckOutController *controller = m_controller;
    const QDate today = TimerService::instance().now().date();
    const std::optional<QDate> picked = co_await Pickers::datePicker()->pickDate(this, today, today, QDate(2101, 1, 1));
    const QDateTime outcome = PickedDate::outcome(picked);
    controller->selectedCheckOutDate =
        outcome == controller->selectedCheckOutDate.value() ? PickedDate::nothingPicked() : outcome;
    if (PickedDate::isNothingPicked(controller->selectedCheckOutDate.value()))
        co_return;
    PickedDate::fill(controller->checkOutDateController, controller->selectedCheckOutDate.value());
    if (self)
        self->rebuild();
}

void CheckOutOccupiedScreen::close()
{
    if (Navigator *nav = navigator())
        nav->maybePop();
}

void CheckOutOccupiedScreen::cancel()
{
    m_controller->clear();
    close();
}

QCoro::Task<> CheckOutOccupiedScreen::save()
{
    if (!m_form || !m_form->validate())
        co_return;
    QPointer<CheckOutOccupiedScreen> self(this);
    EditCheckOutController *c = m_controller;
    const PhoneNumberValue phone = m_state.phone;
    QString dialDigits = PhoneNumbers::dialCodeFor(phone.isoCode);
    dialDigits.remove(QLatin1Char('+'));
    co_await m_repo->updateGuestData(m_roomNumber, c->firstNameController.text() + QLatin1Char(' ') + c->lastNameController.text(),
                                     c->emailController.text(), phone.number, phone.isoCode, dialDigits,
                                     c->checkInDateController.text(), c->checkOutDateController.text(),
                                     c->checkInTimeController.text(), c->checkOutTimeController.text(),
                                     c->numberOfGuestsController.text());
    c->clear();
    if (self)
        self->close();
}
