#pragma once

#include "widgets/form_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// A phone number as the phone field holds it: the country (ISO 3166 two letters) and the
// national number; the dialling code follows from the country.
struct PhoneNumberValue {
    QString isoCode = QStringLiteral("US");
    QString number;
    QString dialCode() const;
    bool operator==(const PhoneNumberValue &) const = default;
};

// The guest's phone number: a country button (round flag and a drop-down arrow) and the
// national number in the common field look. The button opens a full-page country list with a
// search box; every change reports the new value through onChanged.
class PhoneInputWidget : public QWidget, public FormField {
    Q_OBJECT
public:
    using ValueValidator = std::function<std::optional<QString>(const PhoneNumberValue &)>;

    PhoneInputWidget(PhoneNumberValue initialValue, std::function<void(const PhoneNumberValue &)> onChanged,
                     ValueValidator validator, QWidget *parent = nullptr);

    PhoneNumberValue value() const { return m_value; }
    void setValue(const PhoneNumberValue &value);
    QLineEdit *numberEdit() const { return m_edit; }
    QToolButton *countryButton() const { return m_country; }

    // Opens the country list; choosing a country sets it.
    void openCountryList();
    void selectCountry(const QString &isoCode);

    bool validate() override;
    QString errorText() const override { return m_error->isHidden() ? QString() : m_error->text(); }

    // Keeps only the characters a phone number may hold.
    static QString filterNumber(const QString &text);

private:
    void onEdited(const QString &raw);
    void report();
    void refreshCountry();
    void applyStyle(bool hasError);

    PhoneNumberValue m_value;
    std::function<void(const PhoneNumberValue &)> m_onChanged;
    ValueValidator m_validator;
    QWidget *m_frame;
    QToolButton *m_country;
    QLineEdit *m_edit;
    QLabel *m_error;
};
