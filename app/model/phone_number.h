#pragma once

#include <QString>

// A phone number as the core keeps it: the country (ISO 3166 two letters) and the national
// number. The phone field of the screens edits the same two parts.
class PhoneNumber {
public:
    QString isoCode = QStringLiteral("US");
    QString number;

    // The empty number of a country.
    static PhoneNumber emptyOf(const QString &isoCode) { return PhoneNumber{isoCode, QString()}; }
    // The empty number of the United States.
    static PhoneNumber emptyUs() { return PhoneNumber(); }

    bool operator==(const PhoneNumber &) const = default;
};
