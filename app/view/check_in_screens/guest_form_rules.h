#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The checks of the guest forms (check-in and stay edit). Which fields are mandatory is a
// per-call-server setting, stored as the list of the fields' English labels.
namespace GuestFormRules {

enum class Field { FirstName, LastName, Phone, Email, CheckInDate, CheckOutDate, CheckInTime, CheckOutTime, NumberOfGuests };

// The label under which the mandatory list names a field.
QString mandatoryLabel(Field field);
// All nine labels, in form order: what an absent or empty stored list means.
const QStringList &allMandatoryLabels();
// The mandatory list from the stored keys: trimmed entries, or all nine when nothing (or an
// empty list) is stored.
QStringList mandatoryListFrom(const std::optional<QStringList> &storedKeys);

const QRegularExpression &emailPattern();

// The message a field shows for `text`, or nothing when it passes. Messages are translation keys.
// For the phone, `text` is the national number and `phoneValid` whether it is a valid number
// of its country. A non-empty e-mail must be an address (one check, mandatory or not).
std::optional<QString> check(Field field, const QString &text, bool mandatory, bool phoneValid = true);

} // namespace GuestFormRules
