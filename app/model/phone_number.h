#pragma once

#include <QString>

// A phone number as the phone controls edit it: the country (ISO code), its dialling code and
// the national number. The empty number of a country has an empty `number`.
class PhoneNumber {
public:
    QString isoCode = QStringLiteral("US");
    QString dialCode = QStringLiteral("+1");
    QString number;

    static PhoneNumber emptyOf(const QString &isoCode, const QString &dialCode)
    {
        PhoneNumber phone;
        phone.isoCode = isoCode;
        phone.dialCode = dialCode;
        return phone;
    }
    // The empty number of the United States.
    static PhoneNumber emptyUs() { return PhoneNumber(); }

    bool operator==(const PhoneNumber &) const = default;
};
