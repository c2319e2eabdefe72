/*
 * Checks the profile form's field validation and defaults. `checks` runs each row of the
 * `checks_data` table through the static `_validateInput` for one `ProfileKey`. The two widget
 * tests build a `ProfileDetailCell` under a chosen locale, and they reset the locale at the end so
 * that later tests see the default language. An empty expected message in the table means the
 * input is accepted.
 */
#include "app_localiazation/app_translation.h"
#include "view/profile/profile_detail_cell.h"

#include <QtTest>

class TestProfileDetailCell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a field key, the typed text and the exact message expected back, with ""
    // meaning no message at all.
    void checks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The key column is an int, so the enum values are cast here and turned back into a
        // `ProfileKey` in `checks`.
        const int name = int(ProfileKey::profileName);
        const int address = int(ProfileKey::ipDomain);
        const int port = int(ProfileKey::s1Port);
        QTest::newRow("name empty") << name << "" << "Please Enter Profile Name";
        // Only an empty name is refused; a single blank counts as a name.
        QTest::newRow("name blank accepted") << name << " " << "";
        QTest::newRow("name any text") << name << "Front desk" << "";
        QTest::newRow("address empty") << address << "" << "Please Enter IP Address";
        QTest::newRow("IPv4") << address << "192.168.1.20" << "";
        // A leading scheme is tolerated in front of an IPv4 address.
        QTest::newRow("IPv4 behind a scheme") << address << "http://10.0.0.1" << "";
        QTest::newRow("IPv4 above 255") << address << "192.168.1.256" << "Invalid IP";
        QTest::newRow("IPv4 followed by a blank") << address << "192.168.1.20 " << "";
        QTest::newRow("IPv4 with blanks around") << address << "  127.0.0.1 " << "";
        QTest::newRow("IPv4 with a blank inside") << address << "127.0. 0.1" << "Invalid IP";
        QTest::newRow("address of blanks only") << address << "   " << "Please Enter IP Address";
        QTest::newRow("IPv4 with three parts") << address << "10.0.1" << "Invalid IP";
        QTest::newRow("host name") << address << "pbx.hotel.com" << "";
        QTest::newRow("host name with scheme, port and path") << address << "https://www.pbx.hotel.com:8080/desk" << "";
        // The host-name rule refuses upper-case letters, so this row expects "Invalid IP".
        QTest::newRow("host name in capitals") << address << "PBX.HOTEL.COM" << "Invalid IP";
        QTest::newRow("host name with blanks around") << address << " pbx.hotel.com " << "";
        // The host-name match must cover the whole trimmed text, so trailing characters after the
        // domain are refused.
        QTest::newRow("host name followed by junk (anchored)") << address << "pbx.hotel.com%x" << "Invalid IP";
        // A trailing line break is treated like surrounding blanks and trimmed away.
        QTest::newRow("host name followed by a line break") << address << "pbx.hotel.com\n" << "";
        QTest::newRow("name without a dot") << address << "localhost" << "Invalid IP";
        // An empty port gets the port message rather than a separate "enter a port" message.
        QTest::newRow("port empty (refused)") << port << "" << "Valid Port";
        QTest::newRow("port 0") << port << "0" << "Valid Port";
        QTest::newRow("port 1") << port << "1" << "";
        QTest::newRow("port 5010") << port << "5010" << "";
        QTest::newRow("port 65535") << port << "65535" << "";
        QTest::newRow("port 65536") << port << "65536" << "Valid Port";
        QTest::newRow("port with letters") << port << "50a" << "Valid Port";
        QTest::newRow("port negative") << port << "-1" << "Valid Port";
        // Blanks around a port are trimmed, but a blank inside the number ("50 10") is refused.
        QTest::newRow("port with a blank") << port << " 5010" << "";
        QTest::newRow("port with blanks around") << port << " 5010  " << "";
        QTest::newRow("port with a blank inside") << port << "50 10" << "Valid Port";
        QTest::newRow("port of blanks only") << port << "  " << "Valid Port";
        QTest::newRow("port huge") << port << "99999999999" << "Valid Port";
    }
    void checks()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // `value_or(QString())` turns "no error" (an empty optional) into "", which is what
        // accepted rows expect.
        QCOMPARE(ProfileDetailCell::_validateInput(ProfileKey(key), text).value_or(QString()), message);
    }

    void defaultsFillOnlyEmptyFields()
    {
        // Under German the default profile name comes back translated, so the first check also
        // proves that defaults go through the translations.
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("de_DE")));
        ProfileDetailCell name(ProfileKey::profileName, QStringLiteral("profileName"));
        ProfileDetailCell address(ProfileKey::ipDomain, QStringLiteral("Primary IP Domain"));
        ProfileDetailCell port(ProfileKey::s1Port, QStringLiteral("port"));
        name._setDefaultValues();
        address._setDefaultValues();
        port._setDefaultValues();
        QCOMPARE(name.text(), QStringLiteral("Standardprofil"));
        QCOMPARE(address.text(), QString());
        QCOMPARE(port.text(), QStringLiteral("5010"));
        // A field that already holds text keeps it: the second `_setDefaultValues` call leaves
        // "7000" alone instead of restoring 5010.
        port.field()->setText(QStringLiteral("7000"));
        port._setDefaultValues();
        QCOMPARE(port.text(), QStringLiteral("7000"));
        Translations::instance().setLocale(std::nullopt);
    }

    void messageShowsTranslatedUnderTheField()
    {
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("fr")));
        ProfileDetailCell address(ProfileKey::ipDomain, QStringLiteral("Primary IP Domain"));
        address.show();
        address.field()->setText(QStringLiteral("999.1.1.1"));
        // `validate()` returns false for the out-of-range address and puts the French message
        // under the field.
        QVERIFY(!address.field()->validate());
        QCOMPARE(address.field()->errorText(), QStringLiteral("IP non valide"));
        Translations::instance().setLocale(std::nullopt);
    }
};

QTEST_MAIN(TestProfileDetailCell)
#include "tst_profile_detail_cell.moc"
