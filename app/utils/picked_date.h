#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

class TextFieldModel;

// What a date picker leaves in a controller's date value.
namespace PickedDate {

// "Nothing picked": 1 January of the year 0 (1 BC, ISO 0000-01-01), 00:00 local time.
// Qt numbers that year -1.
QDateTime nothingPicked();
bool isNothingPicked(const QDateTime &value);

// Midnight of the picked day, or the "nothing picked" marker when the picker was cancelled.
// Picking the day already held keeps that day.
QDateTime outcome(const std::optional<QDate> &picked);

// Writes a picked date into a date field as "yyyy-MM-dd"; the marker leaves the field as it is.
void fill(TextFieldModel &field, const QDateTime &picked);

} // namespace PickedDate
