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
        QTest::newRow("short") << "Anna" << "Smith" << "101" << "Anna Smith" + QString(11, ' ') + "101";
        QTest::newRow("empty last name") << "Anna" << "" << "7" << "Anna" + QString(17, ' ') + "7";
        QTest::newRow("empty first name") << "" << "Smith" << "5" << " Smith" + QString(15, ' ') + "5";
        QTest::newRow("both empty") << "" << "" << "9" << QString(21, ' ') + "9";
        QTest::newRow("exactly 21") << "Abcdefghij" << "Klmnopqrst" << "12" << "Abcdefghij Klmnopqrst12";
        QTest::newRow("30 cut to 21") << "Maximilianus" << "Oberstdorfer-Lang" << "303"
                                      << "Maximilianus Oberstdo303";
        QTest::newRow("nothing trimmed") << " Anna " << "Lee" << "1" << " Anna  Lee" + QString(11, ' ') + "1";
        QTest::newRow("empty room") << "Anna" << "Lee" << "" << "Anna Lee" + QString(13, ' ');
        // Counted in characters: the umlauts are one each although UTF-8 needs two bytes.
        QTest::newRow("accented") << QString::fromUtf8("Zoë") << QString::fromUtf8("Müller") << "4"
                                  << QString::fromUtf8("Zoë Müller") + QString(11, ' ') + "4";
        QTest::newRow("cjk") << QString::fromUtf8("李") << QString::fromUtf8("小龍") << "8"
                             << QString::fromUtf8("李 小龍") + QString(17, ' ') + "8";
        QTest::newRow("emoji counts once") << emoji << "Lee" << "2" << emoji + " Lee" + QString(16, ' ') + "2";
        // The 21st character is a surrogate pair: it is kept whole, never split.
        QTest::newRow("pair at the cut") << QString(20, 'a') + emoji + "b" << "" << "3" << QString(20, 'a') + emoji + "3";
        QTest::newRow("22 emoji") << emoji.repeated(22) << "" << "6" << emoji.repeated(21) + "6";
    }
    void format()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, room);
        QFETCH(QString, expected);
        const QString result = NameField::format(first, last, room);
        QCOMPARE(result, expected);
        QVERIFY(result.isValidUtf16());
        QCOMPARE(result.toUcs4().size(), NameField::width + room.toUcs4().size());
    }

    void firstTwoWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("three words") << "Anna Maria Smith" << "Anna" << "Maria";
        QTest::newRow("one word") << "Anna" << "Anna" << "";
        QTest::newRow("two blanks") << "Anna  Smith" << "Anna" << "";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("leading blank") << " Anna" << "" << "Anna";
    }
    void firstTwoWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto words = NameField::firstTwoWords(name);
        QCOMPARE(words.first, first);
        QCOMPARE(words.second, second);
    }
};

QTEST_GUILESS_MAIN(TestNameField)
#include "tst_name_field.moc"
