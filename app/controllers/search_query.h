#pragma once

#include <QString>
#include <QVariantList>

// What the guest search looks for, decided from the clerk's text, and the one statement that
// finds it. Values are always bound; the call-server address is compared with "=" (ASCII case
// ignored), so a "%" or "_" in an address cannot reach other call servers. The clerk's own text
// is a LIKE pattern inside "%...%", wildcards included.
namespace GuestSearch {

enum class TextClass { Vacancy, Phone, Email, Name };

// "vaca" (any case) asks for the vacancy suggestion.
TextClass classifyForSuggestions(const QString &text);
// "vacant" (any case) searches the free rooms.
TextClass classifyForSearch(const QString &text);

struct Query {
    QString sql;
    QVariantList params;
    // The column a suggestion is made from (empty for the vacancy suggestion).
    QString column;
};

// Checked-in stays of the call server (vacancy: free rooms of every call server).
Query suggestionQuery(TextClass textClass, const QString &text, const QString &address);
// Every stay row of the call server, checked in or not (vacancy: its free rooms).
Query searchQuery(TextClass textClass, const QString &text, const QString &address);

} // namespace GuestSearch
