/*
 * Table-driven checks of GuestFormRules. check() takes a field, its text, whether it is mandatory
 * and, for the phone, whether the number parsed as valid, and returns an error message or no
 * message. mandatoryListFrom() turns a stored list of labels into the list of mandatory fields. An
 * empty expected message stands for a pass, because each result is compared through
 * value_or(QString()).
 */
#include "view/check_in_screens/guest_form_rules.h"

#include <QtTest>

using GuestFormRules::Field;

// This is needed so that Field can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Field)

class TestGuestFormRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<bool>("phoneValid");
        QTest::addColumn<QString>("message"); // "" when the text passes

        QTest::newRow("first empty") << Field::FirstName << "" << true << true << "First Name can not be empty";
        QTest::newRow("first empty optional") << Field::FirstName << "" << false << true << "";
        QTest::newRow("last empty") << Field::LastName << "" << true << true << "Last Name can not be empty";
        // A single blank counts as text for a name, so a mandatory last name of " " passes.
        QTest::newRow("blank last is not empty") << Field::LastName << " " << true << true << "";
        QTest::newRow("check-in date") << Field::CheckInDate << "" << true << true << "Date cannot be empty";
        QTest::newRow("check-out date") << Field::CheckOutDate << "" << true << true << "Date cannot be empty";
        QTest::newRow("check-in time") << Field::CheckInTime << "" << true << true << "Check-in Time cannot be empty";
        QTest::newRow("check-out time") << Field::CheckOutTime << "" << true << true << "Check-Out Time cannot be empty";
        QTest::newRow("guests") << Field::NumberOfGuests << "" << true << true << "Number of guests cannot be empty";
        QTest::newRow("guests optional") << Field::NumberOfGuests << "" << false << true << "";

        QTest::newRow("phone none") << Field::Phone << "" << true << true << "Phone Number can not be empty";
        // Phone text is trimmed before the empty test: two blanks with an invalid parse still
        // report the empty message, not the invalid one.
        QTest::newRow("phone blanks") << Field::Phone << "  " << true << false << "Phone Number can not be empty";
        QTest::newRow("phone invalid") << Field::Phone << "12" << true << false << "Invalid Phone Number";
        // A non-empty phone passes when phoneValid is true.
        QTest::newRow("phone valid") << Field::Phone << "2015550123" << true << true << "";
        QTest::newRow("phone optional empty") << Field::Phone << "" << false << false << "";
        // An optional phone holding only blanks passes, even with phoneValid false.
        QTest::newRow("phone optional blanks") << Field::Phone << "  " << false << false << "";
        // An optional phone that holds text must still parse as valid.
        QTest::newRow("phone optional invalid") << Field::Phone << "12" << false << false << "Invalid Phone Number";

        QTest::newRow("email optional empty") << Field::Email << "" << false << true << "";
        QTest::newRow("email optional bad") << Field::Email << "anna.example.com" << false << true << "Invalid Email";
        // Surrounding blanks are ignored before the pattern check.
        QTest::newRow("email optional good, blanks") << Field::Email << " anna@example.com " << false << true << "";
        QTest::newRow("email mandatory empty") << Field::Email << "" << true << true << "Email cannot be empty";
        QTest::newRow("email mandatory good") << Field::Email << "a-b.c@mail.example.de" << true << true << "";
        // A mandatory e-mail is checked against the pattern as well.
        QTest::newRow("email mandatory bad") << Field::Email << "anna" << true << true << "Invalid Email";
    }

    // One address check, whether or not the e-mail is mandatory.
    void emailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plus tag") << "anna+hotel@gmail.com" << true;
        QTest::newRow("long top-level label") << "info@berg.travel" << true;
        QTest::newRow("apostrophe") << "sean.o'neil@example.ie" << true;
        QTest::newRow("new top-level label") << "anna@berg.online" << true;
        QTest::newRow("museum") << "anna@example.museum" << true;
        QTest::newRow("subdomains, hyphen") << "a-b.c@mail.example-hotel.de" << true;
        QTest::newRow("underscore, digits") << "front_desk2@hotel.co.uk" << true;
        QTest::newRow("upper case") << "Anna.Berg@Example.COM" << true;
        QTest::newRow("letters beyond ascii") << QString::fromUtf8("jürgen.müller@bücher.de") << true;
        // A top-level label starting with xn-- and containing digits and hyphens is accepted.
        QTest::newRow("punycode top-level") << "anna@example.xn--p1ai" << true;
        QTest::newRow("no at") << "anna.example.com" << false;
        QTest::newRow("no domain") << "anna@" << false;
        QTest::newRow("no local part") << "@berg.de" << false;
        QTest::newRow("no top-level label") << "anna@berg" << false;
        // The top-level label needs at least two characters.
        QTest::newRow("one-letter top-level") << "anna@berg.d" << false;
        QTest::newRow("blank inside") << "anna berg@berg.de" << false;
        QTest::newRow("two at") << "anna@berg@berg.de" << false;
        QTest::newRow("double dot") << "anna..berg@berg.de" << false;
        QTest::newRow("leading dot") << ".anna@berg.de" << false;
        QTest::newRow("hyphen starts a label") << "anna@-berg.de" << false;
        // Digits alone are refused as a top-level label.
        QTest::newRow("digit top-level") << "anna@berg.123" << false;
        // The part before the @ is 65 a's, one over the 64 allowed.
        QTest::newRow("local part over 64") << QString(65, 'a') + "@berg.de" << false;
    }
    void emailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        const QString expected = valid ? QString() : QStringLiteral("Invalid Email");
        // Called without phoneValid, once as mandatory and once as optional; none of these
        // addresses is empty, so both calls must give the same result.
        QCOMPARE(GuestFormRules::check(Field::Email, address, true).value_or(QString()), expected);
        QCOMPARE(GuestFormRules::check(Field::Email, address, false).value_or(QString()), expected);
    }
    void checks()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(bool, mandatory);
        QFETCH(bool, phoneValid);
        QFETCH(QString, message);
        QCOMPARE(GuestFormRules::check(field, text, mandatory, phoneValid).value_or(QString()), message);
    }

    void mandatoryList_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("expected");
        const QStringList all = GuestFormRules::allMandatoryLabels();
        // No stored value and an empty stored list both make every field mandatory.
        QTest::newRow("nothing stored") << QVariant() << all;
        QTest::newRow("empty list") << QVariant(QStringList()) << all;
        // Stored labels are trimmed, and only the listed ones are kept.
        QTest::newRow("trimmed") << QVariant(QStringList{" First Name", "Last Name "}) << QStringList{"First Name", "Last Name"};
    }
    void mandatoryList()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, expected);
        // An invalid QVariant means nothing was stored and maps to nullopt; a valid one, even an
        // empty list, is passed on as a list.
        const std::optional<QStringList> keys = stored.isValid() ? std::optional(stored.toStringList()) : std::nullopt;
        QCOMPARE(GuestFormRules::mandatoryListFrom(keys), expected);
        // Nine labels, one for each Field value used in checks_data.
        QCOMPARE(GuestFormRules::allMandatoryLabels().size(), 9);
        // The label reads "Number of Guests" with a capital G, unlike the error text "Number of
        // guests cannot be empty".
        QCOMPARE(GuestFormRules::mandatoryLabel(Field::NumberOfGuests), QString("Number of Guests"));
    }
};

// No widgets are created, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestGuestFormRules)
#include "tst_guest_form_rules.moc"
