#include "view/invoice/invoice_fields.h"

#include "app_localiazation/app_translation.h"
#include "widgets/phone_numbers.h"

namespace InvoiceFields {

Validator notEmpty(const QString &message)
{
    return [message](const QString &text) -> std::optional<QString> {
        return text.trimmed().isEmpty() ? std::optional(trKey(message)) : std::nullopt;
    };
}

PhoneInputWidget::ValueValidator hotelPhone()
{
    return [](const PhoneNumberValue &value) -> std::optional<QString> {
        if (value.number.trimmed().isEmpty())
            return trKey(QStringLiteral("Phone Number can not be empty"));
        if (!PhoneNumbers::fromTyped(value.isoCode, value.number).valid)
            return trKey(QStringLiteral("Invalid Phone Number"));
        return std::nullopt;
    };
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace InvoiceFields
