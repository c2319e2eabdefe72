#pragma once

#include "widgets/form_field.h"
#include "widgets/phone_input_widget.h"

#include <optional>

// Checks and helpers the two invoice screens share.
namespace InvoiceFields {

// The most a count of one stay's items may be: more meals than any stay holds, and amounts the
// document prints in full.
inline constexpr int maxCount = 9999;

// Fails on an empty or blank text with the translated `message`.
Validator notEmpty(const QString &message);
// The hotel phone: "Phone Number can not be empty" without a number, "Invalid Phone Number" for
// one that is not a number of the chosen country.
PhoneInputWidget::ValueValidator hotelPhone();
// The digits of a text, in order.
QString digitsOf(const QString &text);

// A tax as the clerk types it: a percentage from 0 to 100, optionally followed by "%" (with or
// without a blank before it). The decimal separator is the point, or the comma when the desk's
// language writes decimals with a comma ("7,5" in German). Where the comma separates thousands
// (English), "7,5" is refused: neither 75 nor 7.5 is a safe guess on an invoice. Nothing for any
// other text, NaN and infinities included.
std::optional<double> percentage(const QString &text);
// A count of one stay: a whole number from 0 to maxCount; nothing for any other text.
std::optional<int> count(const QString &text);
// Fail with the translated `emptyMessage` on an empty text (none: an empty text passes), and
// with a message that names the accepted values on a text that is not one.
Validator percentageField(const std::optional<QString> &emptyMessage);
Validator countField(const QString &emptyMessage);

} // namespace InvoiceFields
