#pragma once

#include <QList>
#include <QString>

// Per-country phone metadata from the phone-number parser (libphonenumber).
namespace PhoneNumbers {

struct Country {
    QString isoCode;   // "US"
    QString name;      // "United States"
    QString dialCode;  // "+1"
};

// Every country the parser has metadata for, ordered by name.
const QList<Country> &countries();
// "+1" for "US"; "" for an unknown code.
QString dialCodeFor(const QString &isoCode);
// Whether `nationalNumber` is a valid number of the country.
bool isValid(const QString &isoCode, const QString &nationalNumber);

} // namespace PhoneNumbers
