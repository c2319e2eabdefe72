#pragma once

#include "widgets/form_field.h"
#include "widgets/phone_input_widget.h"

// Checks and helpers the two invoice screens share.
namespace InvoiceFields {

// Fails on an empty or blank text with the translated `message`.
Validator notEmpty(const QString &message);
// The hotel phone: "Phone Number can not be empty" without a number, "Invalid Phone Number" for
// one that is not a number of the chosen country.
PhoneInputWidget::ValueValidator hotelPhone();
// The digits of a text, in order.
QString digitsOf(const QString &text);

} // namespace InvoiceFields
