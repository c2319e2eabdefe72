/*
 * Decides what kind of text the clerk typed and builds the single parameterised statement that
 * searches for it. classify tries vacancy, then phone, then email, and falls back to name. That
 * class picks the column through columnOf, and suggestionQuery and searchQuery join the column and
 * the address condition into SQL with bound values.
 */
#include "controllers/search_query.h"

#include <QRegularExpression>

namespace GuestSearch {

namespace {
// Anchored at the very ends: "$" alone would also match before a final line break.
QRegularExpression anchored(const QString &pattern, QRegularExpression::PatternOptions options)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), options);
}

TextClass classify(const QString &text, const QRegularExpression &vacancy)
{
    // Any white space counts, a no-break space between digit groups included.
    static const QRegularExpression phone =
        anchored(QStringLiteral("[0-9\\s+-]+"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression email =
        anchored(QStringLiteral("[A-Za-z0-9_.-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,4}"), QRegularExpression::NoPatternOption);
    // The vacancy check comes first, so "vacant" is never read as a name.
    if (vacancy.match(text).hasMatch())
        return TextClass::Vacancy;
    if (phone.match(text).hasMatch())
        return TextClass::Phone;
    if (email.match(text).hasMatch())
        return TextClass::Email;
    return TextClass::Name;
}

QString columnOf(TextClass textClass)
{
    switch (textClass) {
    case TextClass::Phone:
        return QStringLiteral("phoneNumber");
    case TextClass::Email:
        return QStringLiteral("email");
    default:
        return QStringLiteral("guestName");
    }
}

QString contains(const QString &text)
{
    // Example: "ann" becomes "%ann%", and an empty text becomes "%%", which matches every row.
    return QLatin1Char('%') + text + QLatin1Char('%');
}

const QString sameServer = QStringLiteral("ipAddress = ? COLLATE NOCASE");
} // namespace

TextClass classifyForSuggestions(const QString &text)
{
    // The pattern is anchored, so only the whole text "vaca" counts. "vacan" is classified as a
    // name instead.
    static const QRegularExpression vacancy = anchored(QStringLiteral("vaca"), QRegularExpression::CaseInsensitiveOption);
    return classify(text, vacancy);
}

TextClass classifyForSearch(const QString &text)
{
    static const QRegularExpression vacancy = anchored(QStringLiteral("vacant"), QRegularExpression::CaseInsensitiveOption);
    return classify(text, vacancy);
}

Query suggestionQuery(TextClass textClass, const QString &text, const QString &address)
{
    // The vacancy suggestion binds no address and stops at one row; it only needs to know that
    // some vacant room exists.
    if (textClass == TextClass::Vacancy)
        return {QStringLiteral("SELECT guestName FROM rooms WHERE LOWER(guestName) LIKE ? LIMIT 1"),
                {QStringLiteral("%vacant%")}, QString()};
    const QString column = columnOf(textClass);
    // arg with two values puts the column into both %1 places and the address condition into %2.
    // The three bound values are the pattern, the address and 1 for isActive.
    return {QStringLiteral("SELECT %1 FROM guestData WHERE %1 LIKE ? AND %2 AND isActive = ?").arg(column, sameServer),
            {contains(text), address, 1}, column};
}

Query searchQuery(TextClass textClass, const QString &text, const QString &address)
{
    if (textClass == TextClass::Vacancy)
        return {QStringLiteral("SELECT * FROM rooms WHERE LOWER(guestName) LIKE ? AND %1").arg(sameServer),
                {QStringLiteral("%vacant%"), address}, QString()};
    const QString column = columnOf(textClass);
    return {QStringLiteral("SELECT * FROM guestData WHERE %1 LIKE ? AND %2").arg(column, sameServer),
            {contains(text), address}, column};
}

} // namespace GuestSearch
