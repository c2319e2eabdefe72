#pragma once

#include "view/check_in_screens/guest_form_rules.h"
#include "widgets/phone_input_widget.h"

#include <QMap>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>

class CustomButton;
class CustomRichAppText;
class CustomTextFormField;
class TextFieldModel;

// The text fields a guest form binds to (the controller keeps them for the whole run).
struct GuestFormFields {
    TextFieldModel *firstName = nullptr;
    TextFieldModel *lastName = nullptr;
    TextFieldModel *email = nullptr;
    TextFieldModel *checkInDate = nullptr;
    TextFieldModel *checkOutDate = nullptr;
    TextFieldModel *checkInTime = nullptr;
    TextFieldModel *checkOutTime = nullptr;
    TextFieldModel *numberOfGuests = nullptr;
};

// What a guest form keeps across rebuilds of its screen (new for each opening of the form).
struct GuestFormState {
    QStringList mandatory; // empty until the current call server's list has been read
    PhoneNumberValue phone;
    QTime timeOfDay;       // the time the form was opened, then each time picked
    bool offline = false;
};

struct GuestFormOptions {
    // The check-in date opens a picker (stay edit) or only shows the day (check-in).
    std::function<void()> onCheckInDateTap;
    std::function<void()> onCheckOutDateTap;
    std::function<void(const PhoneNumberValue &)> onPhoneChanged;
    std::function<void()> onSave;
    std::function<void()> onCancel;
};

// The guest form shared by check-in and the stay edit: personal details, room details, the
// per-call-server mandatory marks and checks, the 24-hour time fields and the two buttons
// ("Check In", "Cancel") that stay visible below the scrolling fields. The screen owns the
// form's state and builds the form anew when it changes.
class GuestDetailsForm : public QWidget {
    Q_OBJECT
public:
    using Field = GuestFormRules::Field;

    GuestDetailsForm(GuestFormFields fields, GuestFormOptions options, GuestFormState *state, QWidget *parent = nullptr);

    bool isMandatory(Field field) const;
    // Shows or removes the "Internet disconnected" banner.
    void setOffline(bool offline);
    bool showsBanner() const;

    // Runs every field's check; true when all pass.
    bool validate();

    // The phone as typed, with the country selected in the field.
    PhoneNumberValue phone() const { return m_state->phone; }
    // What a stay stores of a typed phone: the country (from a leading "+" or "00" when one was
    // typed) and the national significant number, so the stay's edit reads it back as it was.
    static PhoneNumberValue storedPhone(const PhoneNumberValue &typed);
    QTime timeOfDay() const { return m_state->timeOfDay; }

    // The time picker of a time field: a picked time becomes the form's time of day and fills the
    // field; a cancelled picker leaves the field as it was.
    static QCoro::Task<> selectTime(QWidget *context, GuestFormState *state, TextFieldModel *field);

    CustomTextFormField *field(Field field) const { return m_fields.value(field); }
    CustomRichAppText *label(Field field) const { return m_labels.value(field); }
    PhoneInputWidget *phoneField() const { return m_phoneField; }
    CustomButton *saveButton() const { return m_save; }
    CustomButton *cancelButton() const { return m_cancel; }

private:
    QWidget *build();
    QWidget *labelled(Field field, const QString &label, QWidget *input);
    CustomTextFormField *textField(Field field, TextFieldModel *model, const QString &placeholder, const QIcon &icon,
                                   bool readOnly, std::function<void()> onTap, bool nameOnly, bool digitsOnly);
    QWidget *pair(QWidget *left, QWidget *right);

    GuestFormFields m_bound;
    GuestFormOptions m_options;
    GuestFormState *m_state;

    QWidget *m_banner = nullptr;
    QMap<Field, CustomTextFormField *> m_fields;
    QMap<Field, CustomRichAppText *> m_labels;
    PhoneInputWidget *m_phoneField = nullptr;
    CustomButton *m_save = nullptr;
    CustomButton *m_cancel = nullptr;
};
