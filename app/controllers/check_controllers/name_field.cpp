#include "controllers/check_controllers/name_field.h"

#include <QStringList>

namespace NameField {

QString joinName(const QString &firstName, const QString &lastName)
{
    return lastName.isEmpty() ? firstName : firstName + QLatin1Char(' ') + lastName;
}

QString fit(const QString &name)
{
    QString out;
    out.reserve(width * 2);
    int count = 0;
    for (qsizetype i = 0; i < name.size() && count < width; ++i, ++count) {
        const QChar c = name.at(i);
        out.append(c);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            out.append(name.at(++i));
    }
    for (; count < width; ++count)
        out.append(QLatin1Char(' '));
    return out;
}

QString format(const QString &firstName, const QString &lastName, const QString &roomNumber)
{
    return fit(joinName(firstName, lastName)) + roomNumber;
}

Words firstTwoWords(const QString &guestName)
{
    const QStringList words = guestName.split(QLatin1Char(' '));
    Words result;
    result.first = words.value(0);
    if (words.size() >= 2)
        result.second = words.at(1);
    return result;
}

} // namespace NameField
