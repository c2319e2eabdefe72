/*
 * Builds the shared guest form: a scroll area holding the fields, and a fixed row with the save
 * and cancel buttons whose taps go to the options' callbacks when those are set. Each text field
 * is bound to a controller's TextFieldModel and validated through GuestFormRules::check, which
 * calls isMandatory at check time against the screen-owned GuestFormState. That state also carries
 * the phone value, the time of day and the offline flag, so a form built again from the same state
 * shows the same values and banner. Labels get their mandatory mark only once, at build time.
 */
#include "view/check_in_screens/guest_details_form.h"

#include "constant/colors.h"
#include "constant/gaps.h"
#include "constant/paddings.h"
#include "controllers/text_field_model.h"
#include "platform/pickers.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "view/check_in_screens/form_icons.h"
#include "app_localiazation/app_translation.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_button.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"
#include "widgets/divider_title.h"
#include "widgets/phone_numbers.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using GuestFormRules::Field;

GuestDetailsForm::GuestDetailsForm(GuestFormFields fields, GuestFormOptions options, GuestFormState *state, QWidget *parent)
    : QWidget(parent), m_bound(fields), m_options(std::move(options)), m_state(state)
{
    setObjectName(QStringLiteral("guestDetailsForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(symmetricPadding);
    buttons->addStretch();
    m_save = new CustomButton(trKey(QStringLiteral("Check In")), [this] {
        if (m_options.onSave)
            m_options.onSave();
    }, primaryColor, this);
    m_cancel = new CustomButton(trKey(QStringLiteral("Cancel")), [this] {
        if (m_options.onCancel)
            m_options.onCancel();
    }, cancelColor, this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Side by side down to the narrowest window: the buttons take the row's room before the
    // stretches do, up to their full width, and shrink no further than their texts.
    constexpr int roomFirst = 1000;
    for (CustomButton *button : {m_save, m_cancel})
        button->setMinimumWidth(button->sizeHint().width());
    buttons->addWidget(m_save, roomFirst);
    addGap(buttons, gapW2);
    buttons->addWidget(m_cancel, roomFirst);
    buttons->addStretch();
    layout->addLayout(buttons);

    // build() runs last, after the buttons exist; it fills m_banner, m_fields, m_labels and
    // m_phoneField.
    scroll->setWidget(build());
}

bool GuestDetailsForm::isMandatory(Field field) const
{
    // While the list is still empty, before the call server's list is read, this returns false for
    // every field; labels are matched exactly against the stored entries.
    return m_state->mandatory.contains(GuestFormRules::mandatoryLabel(field));
}

void GuestDetailsForm::setOffline(bool offline)
{
    m_state->offline = offline;
    // m_banner is created in build(), which the constructor runs, so it exists for any later call.
    m_banner->setVisible(offline);
}

bool GuestDetailsForm::showsBanner() const
{
    return m_state->offline;
}

bool GuestDetailsForm::validate()
{
    bool ok = true;
    // `f->validate() && ok` runs every field's check even after a failure, so every invalid field
    // shows its message at once; the phone field is checked the same way.
    for (CustomTextFormField *f : std::as_const(m_fields))
        ok = f->validate() && ok;
    ok = m_phoneField->validate() && ok;
    return ok;
}

QCoro::Task<> GuestDetailsForm::selectTime(QWidget *context, GuestFormState *state, TextFieldModel *field)
{
    // context may be destroyed while the picker is open; alive then turns null and the result is
    // dropped.
    QPointer<QWidget> alive(context);
    const std::optional<QTime> picked =
        co_await Pickers::timePicker()->pickTime(context, TimerService::instance().now().time());
    // A cancelled picker leaves the field as the clerk left it.
    if (!alive || !picked)
        co_return;
    // Only a change of hour or minute replaces the stored time, so seconds never move it. Picking
    // 14:30:45 over a stored 14:30:10 keeps 14:30:10, and the field shows 14:30 either way.
    if (picked->hour() != state->timeOfDay.hour() || picked->minute() != state->timeOfDay.minute())
        state->timeOfDay = *picked;
    field->setText(state->timeOfDay.toString(QStringLiteral("HH:mm")));
}

CustomTextFormField *GuestDetailsForm::textField(Field which, TextFieldModel *model, const QString &placeholder,
                                                 const QIcon &icon, bool readOnly, std::function<void()> onTap,
                                                 bool nameOnly, bool digitsOnly)
{
    TextFieldOptions options;
    options.readOnly = readOnly;
    options.onTap = std::move(onTap);
    options.suffixIcon = icon;
    if (nameOnly)
        options.inputFormatters << InputFormatters::personName();
    if (digitsOnly)
        options.inputFormatters << InputFormatters::digitsOnly();
    // The validator calls isMandatory when it runs, not when the field is made, so a list loaded
    // later still applies; the rule's message key is translated here.
    auto *field = new CustomTextFormField(placeholder, [this, which](const QString &text) -> std::optional<QString> {
        const auto message = GuestFormRules::check(which, text, isMandatory(which));
        return message ? std::optional(trKey(*message)) : std::nullopt;
    }, options);
    field->bind(model);
    // Registers the field under its Field so that field() and validate() find it; a second field
    // with the same Field would replace the first in the map.
    m_fields.insert(which, field);
    return field;
}

QWidget *GuestDetailsForm::labelled(Field which, const QString &label, QWidget *input)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The mandatory mark is fixed here at build time, which is why a new list needs a new form.
    auto *text = new CustomRichAppText(trKey(label), 12, 500, isMandatory(which));
    m_labels.insert(which, text);
    layout->addWidget(text);
    addGap(layout, gapH3);
    layout->addWidget(input);
    layout->addStretch();
    return column;
}

QWidget *GuestDetailsForm::pair(QWidget *left, QWidget *right)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both halves get stretch 1 and align to the top, so they take equal widths and a taller
    // column does not shift the other's input.
    layout->addWidget(left, 1, Qt::AlignTop);
    addGap(layout, gapW2);
    layout->addWidget(right, 1, Qt::AlignTop);
    return row;
}

QWidget *GuestDetailsForm::build()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("guestFormContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(symmetricPadding);
    layout->setSpacing(0);

    m_banner = new BannerWidget(QStringLiteral("Internet disconnected"), standardRed, content);
    // Starts from the state's flag, so a rebuilt form shows the banner as the previous one did.
    m_banner->setVisible(m_state->offline);
    layout->addWidget(m_banner);

    layout->addWidget(new DividerTitle(trKey(QStringLiteral("Guest Personal Details"))));
    addGap(layout, gapH1);
    auto *first = textField(Field::FirstName, m_bound.firstName, {}, FormIcons::person(), false, {}, true, false);
    auto *last = textField(Field::LastName, m_bound.lastName, {}, {}, false, {}, true, false);
    layout->addWidget(pair(labelled(Field::FirstName, QStringLiteral("First"), first),
                           labelled(Field::LastName, QStringLiteral("Last"), last)));
    addGap(layout, gapH1);

    // The phone widget starts from the state's value and writes each change back to it before
    // telling the screen, so a rebuild keeps what was typed.
    m_phoneField = new PhoneInputWidget(
        m_state->phone,
        [this](const PhoneNumberValue &value) {
            m_state->phone = value;
            if (m_options.onPhoneChanged)
                m_options.onPhoneChanged(value);
        },
        [this](const PhoneNumberValue &value) -> std::optional<QString> {
            const PhoneNumbers::Typed typed = PhoneNumbers::fromTyped(value.isoCode, value.number);
            // The rules see the national number as typed, along with the validity PhoneNumbers
            // reports for the selected country.
            const auto message = GuestFormRules::check(Field::Phone, value.number, isMandatory(Field::Phone), typed.valid);
            return message ? std::optional(trKey(*message)) : std::nullopt;
        });
    auto *email = textField(Field::Email, m_bound.email, {}, FormIcons::email(), false, {}, false, false);
    layout->addWidget(pair(labelled(Field::Phone, QStringLiteral("Phone"), m_phoneField),
                           labelled(Field::Email, QStringLiteral("Email"), email)));
    addGap(layout, gapH4);

    layout->addWidget(new DividerTitle(trKey(QStringLiteral("Room Details"))));
    addGap(layout, gapH1);
    // Without a check-in date callback, the field is read-only, has no icon and no tap action; it
    // only shows the date the screen filled in.
    const bool checkInPicker = bool(m_options.onCheckInDateTap);
    auto *checkIn = textField(Field::CheckInDate, m_bound.checkInDate, QStringLiteral("YYYY-MM-DD"),
                              checkInPicker ? FormIcons::calendar() : QIcon(), true, m_options.onCheckInDateTap, false, false);
    auto *checkOut = textField(Field::CheckOutDate, m_bound.checkOutDate, QStringLiteral("YYYY-MM-DD"),
                               FormIcons::calendar(), true, m_options.onCheckOutDateTap, false, false);
    layout->addWidget(pair(labelled(Field::CheckInDate, QStringLiteral("Check-in Date"), checkIn),
                           labelled(Field::CheckOutDate, QStringLiteral("Check-out Date"), checkOut)));
    addGap(layout, gapH1);

    TextFieldModel *inTime = m_bound.checkInTime;
    TextFieldModel *outTime = m_bound.checkOutTime;
    // Time fields can still be typed into, and a tap also opens the picker for that field's own
    // model.
    auto *checkInTime = textField(Field::CheckInTime, inTime, {}, FormIcons::clock(), false,
                                  [this, inTime] { spawn(selectTime(this, m_state, inTime)); }, false, false);
    auto *checkOutTime = textField(Field::CheckOutTime, outTime, {}, FormIcons::clock(), false,
                                   [this, outTime] { spawn(selectTime(this, m_state, outTime)); }, false, false);
    layout->addWidget(pair(labelled(Field::CheckInTime, QStringLiteral("Check-in Time"), checkInTime),
                           labelled(Field::CheckOutTime, QStringLiteral("Check-out Time"), checkOutTime)));
    addGap(layout, gapH1);

    // The guest count accepts digits only, while the name fields above accept only person-name
    // characters.
    auto *guests = textField(Field::NumberOfGuests, m_bound.numberOfGuests, {}, FormIcons::people(), false, {}, false, true);
    layout->addWidget(labelled(Field::NumberOfGuests, QStringLiteral("Number of Guests"), guests));
    layout->addStretch();

    return content;
}

PhoneNumberValue GuestDetailsForm::storedPhone(const PhoneNumberValue &typed)
{
    // Both parts come from fromTyped rather than from the value passed in, so a country given by a
    // typed prefix takes precedence over the selector.
    const PhoneNumbers::Typed number = PhoneNumbers::fromTyped(typed.isoCode, typed.number);
    return PhoneNumberValue{number.isoCode, number.nationalNumber};
}
