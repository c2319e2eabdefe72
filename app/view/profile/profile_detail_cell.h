#pragma once

#include "model/profile_key.h"
#include "widgets/custom_rich_app_text.h"
#include "widgets/custom_text_form_field.h"

#include <QRegularExpression>

// One field of the profile form: the translated label with its red " *", a single-line field,
// a default value for an empty field and the field's check.
class ProfileDetailCell : public QWidget {
    Q_OBJECT
public:
    ProfileDetailCell(ProfileKey key, const QString &labelKey, QWidget *parent = nullptr);

    ProfileKey key() const { return m_key; }
    CustomTextFormField *field() const { return m_field; }
    QString text() const { return m_field->text(); }

    // Fills an empty field with its default: "5010" for the port, the translation of
    // "Default Profile" for the name; the address has none.
    void _setDefaultValues();
    // What the field holds for `text`: the address and the port without the blanks around
    // them (a pasted address often ends with one), the name as it is.
    static QString entered(ProfileKey key, const QString &text);
    // The translation key of the message for `text`, or nothing when it is accepted. What is
    // checked is entered(key, text).
    static std::optional<QString> _validateInput(ProfileKey key, const QString &text);
    // The address pattern: a host name (anchored at both ends) or a dotted IPv4 address, either
    // optionally behind an http(s) scheme.
    static const QRegularExpression &_regExpIp();

private:
    ProfileKey m_key;
    CustomTextFormField *m_field;
};
