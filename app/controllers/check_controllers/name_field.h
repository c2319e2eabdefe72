#pragma once

#include <QString>

// The name field of the call server's name record: the guest's name cut or padded with blanks
// to exactly 21 characters, then the room number. Characters are Unicode code points, so a
// name is never cut inside a surrogate pair and an emoji or accented letter counts once.
namespace NameField {

inline constexpr int width = 21;

// "first last" when the last name is not empty, else the first name alone; nothing trimmed.
QString joinName(const QString &firstName, const QString &lastName);
// The joined name as exactly `width` code points.
QString fit(const QString &name);
// fit(joinName(first, last)) followed by the room number.
QString format(const QString &firstName, const QString &lastName, const QString &roomNumber);

// A stored guest name split at every single blank: the first word, and the second word
// ("" when there is none). Later words are dropped.
struct Words {
    QString first;
    QString second;
};
Words firstTwoWords(const QString &guestName);

} // namespace NameField
