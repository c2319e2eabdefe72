/*
 * Parses invoice numbers and builds field validators from the parsers. Numbers are read with the C
 * locale and group separators are refused. A comma becomes a point first, but only where the
 * desk's language writes decimal commas. Each validator returns nothing on success and a
 * translated message otherwise.
 */
#include "view/invoice/invoice_fields.h"

#include "app_localiazation/app_translation.h"
#include "widgets/phone_numbers.h"

#include <QLocale>

#include <cmath>

namespace InvoiceFields {

namespace {
// Plain digits with a decimal point: group separators would turn "7,5" into 75.
QLocale plainNumbers()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}

bool languageWritesDecimalComma()
{
    const Translations &translations = Translations::instance();
    // Uses the desk's locale, or the fallback when none is set. The name is "language_country", or
    // just the language when there is no country.
    const UiLocale ui = translations.locale().value_or(translations.fallbackLocale());
    const QString name = ui.country.isEmpty() ? ui.language : ui.language + QLatin1Char('_') + ui.country;
    return QLocale(name).decimalPoint() == QStringLiteral(",");
}

Validator checked(const std::optional<QString> &emptyMessage, const QString &message, std::function<bool(const QString &)> reads)
{
    // A blank text fails with emptyMessage when one is given and passes otherwise. Only a
    // non-blank text reaches reads.
    return [emptyMessage, message, reads = std::move(reads)](const QString &text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return emptyMessage ? std::optional(trKey(*emptyMessage)) : std::nullopt;
        return reads(text) ? std::nullopt : std::optional(trKey(message));
    };
}
} // namespace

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
    // QChar::isDigit accepts any Unicode decimal digit, not only ASCII 0 to 9.
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

std::optional<double> percentage(const QString &text)
{
    QString number = text.trimmed();
    // Only one "%" is removed, so "12%%" leaves "12%", which then fails. "7,5 %" becomes "7,5",
    // then "7.5" under a decimal-comma language, and 7.5 is returned.
    if (number.endsWith(QLatin1Char('%')))
        number = number.chopped(1).trimmed();
    if (languageWritesDecimalComma())
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plainNumbers().toDouble(number, &ok);
    // Both bounds are included: "0" and "100" pass, while "100.5" fails.
    if (!ok || !std::isfinite(value) || value < 0 || value > 100)
        return std::nullopt;
    return value;
}

std::optional<int> count(const QString &text)
{
    bool ok = false;
    // There is no comma or "%" handling here: "1,000" and "10000" both give nothing.
    const int value = plainNumbers().toInt(text.trimmed(), &ok);
    if (!ok || value < 0 || value > maxCount)
        return std::nullopt;
    return value;
}

Validator percentageField(const std::optional<QString> &emptyMessage)
{
    return checked(emptyMessage, QStringLiteral("Enter a percentage from 0 to 100"),
                   [](const QString &text) { return percentage(text).has_value(); });
}

Validator countField(const QString &emptyMessage)
{
    return checked(emptyMessage, QStringLiteral("Enter a whole number from 0 to 9999"),
                   [](const QString &text) { return count(text).has_value(); });
}

} // namespace InvoiceFields
