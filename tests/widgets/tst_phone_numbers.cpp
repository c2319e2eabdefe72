/*
 * Tests PhoneNumbers without a GUI: parse reads an international number into ISO code and national
 * number, fromTyped turns typed text plus the selected country into the code and national number
 * to store with a validity flag, and dialCodeFor gives the prefix that rebuilds the full number.
 */
#include "widgets/phone_numbers.h"

#include <QtTest>

class TestPhoneNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseFindsTheCountry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("national");
        QTest::newRow("london") << "+442079460958" << "GB" << "2079460958";
        QTest::newRow("united states") << "+12015550123" << "US" << "2015550123";
        QTest::newRow("german") << "+4930123456" << "DE" << "30123456";
        // Text with no readable number falls back to "US" with an empty national number.
        QTest::newRow("unreadable") << "+(no)" << "US" << "";
    }
    void parseFindsTheCountry()
    {
        QFETCH(QString, text);
        QFETCH(QString, iso);
        QFETCH(QString, national);
        const PhoneNumbers::Parsed parsed = PhoneNumbers::parse(text);
        QCOMPARE(parsed.isoCode, iso);
        QCOMPARE(parsed.nationalNumber, national);
    }

    // A number as typed, with the country selected in the field: what the stay stores, and
    // whether it is valid. A leading "+" or "00" names the country.
    void fromTyped_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("national");
        QTest::addColumn<bool>("valid");
        QTest::newRow("us national") << "US" << "2015550123" << "US" << "2015550123" << true;
        // Blanks, parentheses and hyphens are dropped, so "(201) 555-0123" stores as "2015550123".
        QTest::newRow("us formatted") << "US" << "(201) 555-0123" << "US" << "2015550123" << true;
        QTest::newRow("+44 with us selected") << "US" << "+44 20 7946 0958" << "GB" << "2079460958" << true;
        QTest::newRow("0044 with us selected") << "US" << "0044 20 7946 0958" << "GB" << "2079460958" << true;
        // The national trunk 0 is removed for GB, DE and FR, so "020 7946 0958" stores
        // "2079460958", while the Italian row keeps its leading 0.
        QTest::newRow("uk national with trunk 0") << "GB" << "020 7946 0958" << "GB" << "2079460958" << true;
        QTest::newRow("uk mobile") << "GB" << "07400 123456" << "GB" << "7400123456" << true;
        QTest::newRow("+49 mobile") << "DE" << "+49 151 23456789" << "DE" << "15123456789" << true;
        QTest::newRow("german national") << "DE" << "030 12345678" << "DE" << "3012345678" << true;
        QTest::newRow("0033 with german selected") << "DE" << "0033 1 42 68 53 00" << "FR" << "142685300" << true;
        QTest::newRow("french dots") << "FR" << "01.42.68.53.00" << "FR" << "142685300" << true;
        QTest::newRow("italy keeps its leading 0") << "IT" << "02 1234 5678" << "IT" << "0212345678" << true;
        // The row expects CA although US is selected, so a +1 number is placed by its number and
        // not by the selection.
        QTest::newRow("+1 canada") << "US" << "+1 416 555 0123" << "CA" << "4165550123" << true;
        // A full-width plus counts as "+", and the next row shows that a blank and an opening
        // parenthesis before "00" still let it name the country.
        QTest::newRow("full-width plus") << "US" << QString::fromUtf8("＋44 20 7946 0958") << "GB" << "2079460958" << true;
        QTest::newRow("blank before 00") << "US" << " (0044) 20 7946 0958" << "GB" << "2079460958" << true;
        QTest::newRow("too short") << "US" << "12" << "US" << "12" << false;
        // A well-formed US number is invalid with GB selected, since it is read as a British
        // national number.
        QTest::newRow("us number with uk selected") << "GB" << "2125550123" << "GB" << "2125550123" << false;
        QTest::newRow("empty") << "US" << "" << "US" << "" << false;
        QTest::newRow("blanks") << "US" << "   " << "US" << "" << false;
    }
    void fromTyped()
    {
        QFETCH(QString, selected);
        QFETCH(QString, typed);
        QFETCH(QString, iso);
        QFETCH(QString, national);
        QFETCH(bool, valid);
        const PhoneNumbers::Typed number = PhoneNumbers::fromTyped(selected, typed);
        QCOMPARE(number.isoCode, iso);
        QCOMPARE(number.nationalNumber, national);
        QCOMPARE(number.valid, valid);
        if (!valid)
            return;
        // What is stored reads back as the same country and number, and is valid again.
        const PhoneNumbers::Parsed back = PhoneNumbers::parse(PhoneNumbers::dialCodeFor(iso) + national);
        QCOMPARE(back.isoCode, iso);
        QCOMPARE(back.nationalNumber, national);
        QVERIFY(PhoneNumbers::fromTyped(back.isoCode, back.nationalNumber).valid);
    }
};

QTEST_GUILESS_MAIN(TestPhoneNumbers)
#include "tst_phone_numbers.moc"
