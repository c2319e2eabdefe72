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

// A stored number split again: the country its calling code names and the national number.
struct Parsed {
    QString isoCode;
    QString nationalNumber;
};
// "+442079460958" gives GB and 2079460958. A text the parser cannot read gives the United
// States and the text's digits.
Parsed parse(const QString &international);

// A number as the clerk typed it, with the country selected in the field: national ("020 7946
// 0958", "(201) 555-0123"), or international with a leading "+" or "00", which then names the
// country. `nationalNumber` is the national significant number (the digits after the calling
// code, no trunk prefix) when the text reads as a number, else the text trimmed.
struct Typed {
    QString isoCode;
    QString nationalNumber;
    bool valid = false; // a valid number of `isoCode`
};
Typed fromTyped(const QString &isoCode, const QString &text);

} // namespace PhoneNumbers
