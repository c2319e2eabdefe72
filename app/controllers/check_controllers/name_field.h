#pragma once

#include <QString>

// The name field of the call server's name record: the guest's name folded to plain ASCII, cut
// or padded with blanks to exactly 21 characters, then the room number. The call server reads
// the record in fixed byte columns, so the field must be 21 bytes once sent as UTF-8: Müller
// goes as Muller, Dvořák as Dvorak, and the room number is never shifted.
namespace NameField {

inline constexpr int width = 21;

// "first last" when the last name is not empty, else the first name alone; nothing trimmed.
QString joinName(const QString &firstName, const QString &lastName);
// The name in plain ASCII: accents dropped, ß as ss, Æ as AE, Ø as O, ...; a letter with no
// Latin form (another script) becomes "?", so the field keeps its width.
QString toAscii(const QString &name);
// The joined name folded to ASCII, as exactly `width` characters.
QString fit(const QString &name);
// fit(joinName(first, last)) followed by the room number.
QString format(const QString &firstName, const QString &lastName, const QString &roomNumber);

// A stored guest name ("first last") split for the edit form: the text before the first blank,
// and all after it ("" when there is no blank). Joined again with one blank it gives the
// stored name back, so an edit never drops a word of a name.
struct Words {
    QString first;
    QString second;
};
Words splitStoredName(const QString &guestName);

} // namespace NameField
