/*
 * Encodes a date picker's result as a QDateTime, with midnight on 1 January of Qt year -1 as the
 * "nothing picked" marker. fill copies a real pick into a text field.
 */
#include "utils/picked_date.h"

#include "controllers/text_field_model.h"

namespace PickedDate {

QDateTime nothingPicked()
{
    return QDateTime(QDate(-1, 1, 1), QTime(0, 0));
}

bool isNothingPicked(const QDateTime &value)
{
    // Only the date is compared, so any time of day on the marker's date also counts as nothing
    // picked.
    return value.date() == QDate(-1, 1, 1);
}

QDateTime outcome(const std::optional<QDate> &picked)
{
    // An empty optional and an invalid date both give the marker.
    if (!picked || !picked->isValid())
        return nothingPicked();
    return QDateTime(*picked, QTime(0, 0));
}

void fill(TextFieldModel &field, const QDateTime &picked)
{
    if (!isNothingPicked(picked))
        field.setText(picked.date().toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace PickedDate
