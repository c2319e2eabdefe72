#include "controllers/check_controllers/name_field.h"

#include <QHash>

namespace NameField {

namespace {
// Latin letters that carry no decomposition into a base letter and an accent.
const QHash<char32_t, const char *> &latinLetters()
{
    static const QHash<char32_t, const char *> map = {
        {U'ß', "ss"}, {U'ẞ', "SS"}, {U'Æ', "AE"}, {U'æ', "ae"}, {U'Œ', "OE"}, {U'œ', "oe"}, {U'Ø', "O"},
        {U'ø', "o"},  {U'Ł', "L"},  {U'ł', "l"},  {U'Đ', "D"},  {U'đ', "d"},  {U'Ð', "D"},  {U'ð', "d"},
        {U'Þ', "TH"}, {U'þ', "th"}, {U'ı', "i"},  {U'Ħ', "H"},  {U'ħ', "h"},  {U'Ŧ', "T"},  {U'ŧ', "t"},
        {U'ĸ', "k"},  {U'Ŋ', "N"},  {U'ŋ', "n"},  {U'ſ', "s"},  {U'\u2019', "'"}, {U'\u2018', "'"},
        {U'\u2010', "-"}, {U'\u2011', "-"}, {U'\u00A0', " "},
    };
    return map;
}
} // namespace

QString joinName(const QString &firstName, const QString &lastName)
{
    return lastName.isEmpty() ? firstName : firstName + QLatin1Char(' ') + lastName;
}

QString toAscii(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const char32_t c : name.toUcs4()) {
        if (c < 0x80) {
            out += QChar(c);
            continue;
        }
        if (const auto it = latinLetters().constFind(c); it != latinLetters().cend()) {
            out += QLatin1String(it.value());
            continue;
        }
        // Compatibility decomposition splits é into e and its accent, ﬁ into f and i.
        const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        QString base;
        for (const char32_t d : decomposed.toUcs4())
            if (d < 0x80)
                base += QChar(d);
            else if (!QChar::isMark(d))
                break;
        // A mark left alone (decomposed input) adds nothing; any other letter without a Latin form
        // still takes its place.
        if (!base.isEmpty())
            out += base;
        else if (!QChar::isMark(c))
            out += QLatin1Char('?');
    }
    return out;
}

QString fit(const QString &name)
{
    QString out = toAscii(name).left(width);
    out.append(QString(width - out.size(), QLatin1Char(' ')));
    return out;
}

QString format(const QString &firstName, const QString &lastName, const QString &roomNumber)
{
    return fit(joinName(firstName, lastName)) + roomNumber;
}

Words splitStoredName(const QString &guestName)
{
    const qsizetype blank = guestName.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {guestName, QString()};
    return {guestName.left(blank), guestName.mid(blank + 1)};
}

} // namespace NameField
