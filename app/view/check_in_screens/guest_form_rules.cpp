/*
 * Holds the guest-form checks: the fixed list of field labels, the mandatory list derived from
 * stored keys, the e-mail pattern, and check(), which maps a field, its text and its mandatory
 * flag to an error key or to nothing.
 */
#include "view/check_in_screens/guest_form_rules.h"

namespace GuestFormRules {

const QStringList &allMandatoryLabels()
{
    // The order must match the Field enum, since mandatoryLabel indexes this list by the enum's
    // value.
    static const QStringList labels = {"First Name",     "Last Name",      "Phone",
                                       "Email",          "Check-in Date",  "Check-out Date",
                                       "Check-in Time",  "Check-out Time", "Number of Guests"};
    return labels;
}

QString mandatoryLabel(Field field)
{
    // For example, Field::Email has value 3, so it maps to "Email".
    return allMandatoryLabels().at(int(field));
}

QStringList mandatoryListFrom(const std::optional<QStringList> &storedKeys)
{
    if (!storedKeys || storedKeys->isEmpty())
        return allMandatoryLabels();
    QStringList list;
    // Entries are only trimmed, so duplicates and unknown labels stay in the list; an unknown
    // label matches no field.
    for (const QString &key : *storedKeys)
        list.append(key.trimmed());
    return list;
}

const QRegularExpression &emailPattern()
{
    // Local part: dot-separated runs of letters, digits and the usual signs (+ ' _ - and the
    // other atext characters), at most 64; domain: labels of letters, digits and inner hyphens,
    // ending in a top-level label of two letters or more, or a punycode one.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?=.{3,254}$)(?=[^@]{1,64}@))"
                       R"([\p{L}\p{N}!#$%&'*+/=?^_`{|}~-]+(?:\.[\p{L}\p{N}!#$%&'*+/=?^_`{|}~-]+)*)"
                       R"(@(?:[\p{L}\p{N}](?:[\p{L}\p{N}-]{0,61}[\p{L}\p{N}])?\.)+(?:\p{L}{2,63}|xn--[a-z0-9-]{1,59})$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

std::optional<QString> check(Field field, const QString &text, bool mandatory, bool phoneValid)
{
    switch (field) {
    case Field::Phone:
        // A national number of blanks only counts as none.
        if (text.trimmed().isEmpty())
            return mandatory ? std::optional<QString>(QStringLiteral("Phone Number can not be empty")) : std::nullopt;
        if (!phoneValid)
            return QStringLiteral("Invalid Phone Number");
        return std::nullopt;
    case Field::Email:
        // Emptiness is tested on the raw text but the pattern on the trimmed text, so an address
        // made only of blanks fails as invalid, not as empty.
        if (text.isEmpty())
            return mandatory ? std::optional<QString>(QStringLiteral("Email cannot be empty")) : std::nullopt;
        if (!emailPattern().match(text.trimmed()).hasMatch())
            return QStringLiteral("Invalid Email");
        return std::nullopt;
    default:
        break;
    }
    // For every other field, any non-empty text passes, blanks included; only an empty mandatory
    // field gets a message.
    if (!mandatory || !text.isEmpty())
        return std::nullopt;
    switch (field) {
    case Field::FirstName:
        return QStringLiteral("First Name can not be empty");
    case Field::LastName:
        return QStringLiteral("Last Name can not be empty");
    case Field::CheckInDate:
    case Field::CheckOutDate:
        return QStringLiteral("Date cannot be empty");
    case Field::CheckInTime:
        return QStringLiteral("Check-in Time cannot be empty");
    case Field::CheckOutTime:
        return QStringLiteral("Check-Out Time cannot be empty");
    case Field::NumberOfGuests:
        return QStringLiteral("Number of guests cannot be empty");
    default:
        return std::nullopt;
    }
}

} // namespace GuestFormRules
