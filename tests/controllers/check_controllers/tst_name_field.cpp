/*
 * Pins down the fixed-width name column that NameField builds for the call server. First and last
 * name are joined by one blank, folded to ASCII, then cut or padded to NameField::width characters
 * and followed by the room number. The format table covers padding, cutting, whitespace kept as
 * given, transliteration and characters with no ASCII form. Each row also checks the UTF-8 byte
 * length, so the room starts at the same byte every time. toAscii and splitStoredName have their
 * own tables; the split is checked to lose no word.
 */
#include "controllers/check_controllers/name_field.h"

#include <QtTest>

class TestNameField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("expected");

        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units
        // "Anna Smith" is 10 characters, so 11 blanks bring it to 21 before "101".
        QTest::newRow("short") << "Anna" << "Smith" << "101" << "Anna Smith" + QString(11, ' ') + "101";
        QTest::newRow("empty last name") << "Anna" << "" << "7" << "Anna" + QString(17, ' ') + "7";
        // The joining blank stays when the first name is empty: " Smith" is 6 characters plus 15
        // blanks.
        QTest::newRow("empty first name") << "" << "Smith" << "5" << " Smith" + QString(15, ' ') + "5";
        QTest::newRow("both empty") << "" << "" << "9" << QString(21, ' ') + "9";
        // 10 + 1 + 10 = 21 characters, so there is no padding and the room follows directly.
        QTest::newRow("exactly 21") << "Abcdefghij" << "Klmnopqrst" << "12" << "Abcdefghij Klmnopqrst12";
        // 12 + 1 + 17 = 30 characters; the cut keeps the first 21, "Maximilianus Oberstdo".
        QTest::newRow("30 cut to 21") << "Maximilianus" << "Oberstdorfer-Lang" << "303"
                                      << "Maximilianus Oberstdo303";
        // Blanks inside the given names are kept: " Anna " + " " + "Lee" is 10 characters, plus 11
        // blanks.
        QTest::newRow("nothing trimmed") << " Anna " << "Lee" << "1" << " Anna  Lee" + QString(11, ' ') + "1";
        // With an empty room the result is just the 21-character column.
        QTest::newRow("empty room") << "Anna" << "Lee" << "" << "Anna Lee" + QString(13, ' ');
        // Folded to ASCII, so the 21 characters are 21 bytes on the wire.
        QTest::newRow("accented") << QString::fromUtf8("Zoë") << QString::fromUtf8("Müller") << "4"
                                  << "Zoe Muller" + QString(11, ' ') + "4";
        QTest::newRow("czech") << QString::fromUtf8("Antonín") << QString::fromUtf8("Dvořák") << "12"
                               << "Antonin Dvorak" + QString(7, ' ') + "12";
        // ß becomes "ss", so "Grete Weiss" is 11 characters and 10 blanks remain.
        QTest::newRow("sharp s grows") << QString::fromUtf8("Grete") << QString::fromUtf8("Weiß") << "3"
                                       << "Grete Weiss" + QString(10, ' ') + "3";
        // The typographic apostrophe becomes "'"; "Sean O'Brien-Garcia" is 19 characters, plus 2
        // blanks.
        QTest::newRow("apostrophe and hyphen") << QString::fromUtf8("Seán") << QString::fromUtf8("O’Brien-García") << "9"
                                               << "Sean O'Brien-Garcia" + QString(2, ' ') + "9";
        QTest::newRow("cjk takes its places") << QString::fromUtf8("李") << QString::fromUtf8("小龍") << "8"
                                              << "? ??" + QString(17, ' ') + "8";
        // The emoji is two UTF-16 units but yields a single "?".
        QTest::newRow("emoji counts once") << emoji << "Lee" << "2" << "? Lee" + QString(16, ' ') + "2";
        // 20 letters, the emoji and "b" make 22 code points; the cut at 21 keeps the emoji's "?"
        // and drops "b" without splitting the pair.
        QTest::newRow("pair at the cut") << QString(20, 'a') + emoji + "b" << "" << "3" << QString(20, 'a') + "?3";
        QTest::newRow("22 emoji") << emoji.repeated(22) << "" << "6" << QString(21, '?') + "6";
        // Folding that lengthens the name happens before the cut.
        QTest::newRow("folded then cut") << QString::fromUtf8("Æsa Ødegård-Løvstrøm") << "" << "1"
                                         << "AEsa Odegard-Lovstrom1";
    }
    void format()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, room);
        QFETCH(QString, expected);
        // The byte checks below also hold for the wide-character rows, because the result is plain
        // ASCII.
        const QString result = NameField::format(first, last, room);
        QCOMPARE(result, expected);
        // The call server counts bytes: the room number always starts at byte 22.
        QCOMPARE(result.toUtf8().size(), NameField::width + room.toUtf8().size());
        QVERIFY(result.toUtf8().endsWith(room.toUtf8()));
    }

    void toAscii_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ascii");
        QTest::newRow("plain") << "Anna Berg" << "Anna Berg";
        QTest::newRow("umlaut") << QString::fromUtf8("Müller") << "Muller";
        QTest::newRow("czech") << QString::fromUtf8("Dvořák") << "Dvorak";
        QTest::newRow("polish") << QString::fromUtf8("Łukasz Wałęsa") << "Lukasz Walesa";
        QTest::newRow("hungarian") << QString::fromUtf8("Erdős Győző") << "Erdos Gyozo";
        QTest::newRow("spanish") << QString::fromUtf8("García-López") << "Garcia-Lopez";
        // "Œ" folds to two letters, "OE".
        QTest::newRow("french") << QString::fromUtf8("Françoise Œuvray") << "Francoise OEuvray";
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("O’Neil") << "O'Neil";
        QTest::newRow("decomposed accent") << QString::fromUtf8("Zoë") << "Zoe";
        // Each Greek letter has no ASCII form here, so five letters give five "?".
        QTest::newRow("greek") << QString::fromUtf8("Νίκος") << "?????";
    }
    void toAscii()
    {
        QFETCH(QString, name);
        QFETCH(QString, ascii);
        QCOMPARE(NameField::toAscii(name), ascii);
    }

    // Joined again with one blank, the two parts give the stored name back: no word is lost.
    void splitStoredName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        QTest::newRow("three words") << "Anna Maria Smith" << "Anna" << "Maria Smith";
        QTest::newRow("one word") << "Anna" << "Anna" << "";
        QTest::newRow("one word, blank") << "Anna " << "Anna" << "";
        // The second blank stays at the start of the rest.
        QTest::newRow("two blanks") << "Anna  Smith" << "Anna" << " Smith";
        QTest::newRow("empty") << "" << "" << "";
        // A leading blank leaves the first part empty.
        QTest::newRow("leading blank") << " Anna" << "" << "Anna";
        QTest::newRow("particle") << "Vincent van Gogh" << "Vincent" << "van Gogh";
    }
    // The name is split at the first blank only: the text before it is the first part, everything
    // after it, further blanks included, is the rest.
    void splitStoredName()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, rest);
        const auto words = NameField::splitStoredName(name);
        QCOMPARE(words.first, first);
        QCOMPARE(words.second, rest);
        // The rejoin check only runs when there is a blank, since "Anna" alone would come back as
        // "Anna ".
        if (name.contains(QLatin1Char(' ')))
            QCOMPARE(words.first + QLatin1Char(' ') + words.second, name);
    }
};

QTEST_GUILESS_MAIN(TestNameField)
#include "tst_name_field.moc"
