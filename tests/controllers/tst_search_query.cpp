/*
 * Table-driven test of the two GuestSearch classifiers: each row gives one input text and the
 * class expected from classifyForSuggestions and from classifyForSearch. The rows pin the edges
 * between classes. "vaca" in any case is Vacancy only for suggestions, and the whole "vacant" in
 * any case is Vacancy only for search. Digits, a plus sign, blanks, dashes and a no-break space
 * read as Phone, but Arabic-Indic digits do not. An address is Email only with a 3- or 4-letter
 * last part, no plus sign in the local part and nothing after it.
 */
#include "controllers/search_query.h"

#include <QtTest>

using GuestSearch::TextClass;
// Registers the enum with the meta-type system, so addColumn<TextClass> and QFETCH can store and
// read it in the data table.
Q_DECLARE_METATYPE(GuestSearch::TextClass)

class TestSearchQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextClass>("suggestion");
        QTest::addColumn<TextClass>("search");
        // Four letters are enough for a Vacancy suggestion, but a search needs the whole word:
        // "vac" is too short for either, and "vacants" is too long for search.
        QTest::newRow("vaca") << "vaca" << TextClass::Vacancy << TextClass::Name;
        QTest::newRow("VaCa") << "VaCa" << TextClass::Vacancy << TextClass::Name;
        QTest::newRow("vac") << "vac" << TextClass::Name << TextClass::Name;
        QTest::newRow("vacant") << "vacant" << TextClass::Name << TextClass::Vacancy;
        QTest::newRow("VACANT") << "VACANT" << TextClass::Name << TextClass::Vacancy;
        QTest::newRow("vacants") << "vacants" << TextClass::Name << TextClass::Name;
        QTest::newRow("digits") << "5550100" << TextClass::Phone << TextClass::Phone;
        QTest::newRow("room number") << "101" << TextClass::Phone << TextClass::Phone;
        QTest::newRow("plus and blank") << "+44 20 7946" << TextClass::Phone << TextClass::Phone;
        QTest::newRow("dashes") << "555-0100" << TextClass::Phone << TextClass::Phone;
        QTest::newRow("no-break space") << QString::fromUtf8("+49\u00A030") << TextClass::Phone << TextClass::Phone;
        // A lone "+" or a lone blank still counts as Phone, so the phone check does not require a
        // digit.
        QTest::newRow("plus alone") << "+" << TextClass::Phone << TextClass::Phone;
        QTest::newRow("blank alone") << " " << TextClass::Phone << TextClass::Phone;
        // Only ASCII digits count, so these Arabic-Indic digits fall back to Name.
        QTest::newRow("arabic digits") << QString::fromUtf8("٥٥٥") << TextClass::Name << TextClass::Name;
        QTest::newRow("e-mail") << "anna.lee@example.org" << TextClass::Email << TextClass::Email;
        QTest::newRow("e-mail 4-letter domain") << "a_b-c@mail.info" << TextClass::Email << TextClass::Email;
        QTest::newRow("5-letter domain") << "anna@example.hotel" << TextClass::Name << TextClass::Name;
        QTest::newRow("1-letter domain") << "anna@example.x" << TextClass::Name << TextClass::Name;
        QTest::newRow("no dot") << "anna@example" << TextClass::Name << TextClass::Name;
        // A trailing line break is not trimmed, and the text stops being an e-mail.
        QTest::newRow("e-mail, line break after") << "anna@example.org\n" << TextClass::Name << TextClass::Name;
        QTest::newRow("plus in local part") << "anna+x@example.org" << TextClass::Name << TextClass::Name;
        QTest::newRow("name") << "Anna" << TextClass::Name << TextClass::Name;
        // Empty and unmatched text falls through to Name in both classifiers.
        QTest::newRow("empty") << "" << TextClass::Name << TextClass::Name;
        QTest::newRow("percent") << "%" << TextClass::Name << TextClass::Name;
    }
    void classify()
    {
        QFETCH(QString, text);
        QFETCH(TextClass, suggestion);
        QFETCH(TextClass, search);
        // Both classifiers get the same text, so one row fixes the suggestion result and the
        // search result together.
        QCOMPARE(GuestSearch::classifyForSuggestions(text), suggestion);
        QCOMPARE(GuestSearch::classifyForSearch(text), search);
    }
};

QTEST_GUILESS_MAIN(TestSearchQuery)
#include "tst_search_query.moc"
