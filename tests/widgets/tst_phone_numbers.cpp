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
};

QTEST_GUILESS_MAIN(TestPhoneNumbers)
#include "tst_phone_numbers.moc"
