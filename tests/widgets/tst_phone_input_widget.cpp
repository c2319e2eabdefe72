/*
 * Tests PhoneInputWidget, which pairs a country choice with a number edit and reports a
 * PhoneNumberValue of ISO code and number through a change callback, with an optional validator
 * whose message shows under the field. A country is chosen through a CountryPicker created as a
 * child of the window, filtered by its search box and confirmed with choose().
 */
#include "widgets/country_picker.h"
#include "widgets/phone_input_widget.h"

#include "widgets/custom_text_form_field.h"

#include <QHBoxLayout>
#include <QtTest>

class TestPhoneInputWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsOnlyPhoneCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters dropped") << "55a5b" << "555";
        QTest::newRow("plus, blanks, parentheses, hyphens") << "+1 (555) 123-4567" << "+1 (555) 123-4567";
        QTest::newRow("brackets, dots, slashes") << "[0]1.2/3\\4" << "[0]1.2/3\\4";
        QTest::newRow("full-width and Arabic-Indic digits") << QString::fromUtf8("\uFF11\u0662\u06F3\uFF0B") << QString::fromUtf8("\uFF11\u0662\u06F3\uFF0B");
        QTest::newRow("letters only") << "abc" << "";
    }
    void keepsOnlyPhoneCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PhoneNumberValue last;
        PhoneInputWidget field({}, [&](const PhoneNumberValue &v) { last = v; }, {});
        field.show();
        // Each character is sent as a key event carrying only its text, with Key_unknown, so
        // characters without a key code, such as full-width digits, still reach the edit's filter.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field.numberEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(field.numberEdit()->text(), kept);
        // The filtered text is exactly what value().number reports, so the edit and the value
        // agree.
        QCOMPARE(field.value().number, kept);
    }

    void choosingACountryReportsItAndItsDialCode()
    {
        QWidget window;
        window.resize(600, 500);
        PhoneNumberValue last;
        auto *field = new PhoneInputWidget({QStringLiteral("US"), QString()}, [&](const PhoneNumberValue &v) { last = v; }, {}, &window);
        window.show();
        // With "US" given as the initial ISO code, the dial code is already "+1" before any
        // choice.
        QCOMPARE(field->value().dialCode(), QStringLiteral("+1"));
        field->openCountryList();
        auto *picker = window.findChild<CountryPicker *>();
        QVERIFY(picker);
        picker->searchBox()->setText(QStringLiteral("Germany"));
        int visible = 0;
        for (int i = 0; i < picker->list()->count(); ++i)
            visible += picker->list()->item(i)->isHidden() ? 0 : 1;
        // Typing "Germany" in the search box hides every other item, so exactly one stays visible.
        QCOMPARE(visible, 1);
        picker->choose(QStringLiteral("DE"));
        QCOMPARE(last.isoCode, QStringLiteral("DE"));
        QCOMPARE(last.dialCode(), QStringLiteral("+49"));
    }

    void validatorRunsAfterEditsAndShowsItsText()
    {
        PhoneInputWidget field({}, {}, [](const PhoneNumberValue &v) -> std::optional<QString> {
            if (v.number.isEmpty())
                return QStringLiteral("Phone Number can not be empty");
            return std::nullopt;
        });
        field.show();
        QVERIFY(!field.validate());
        QCOMPARE(field.errorText(), QStringLiteral("Phone Number can not be empty"));
        QTest::keyClicks(field.numberEdit(), QStringLiteral("5"));
        // One typed key clears the error without another validate call, so the validator runs
        // again after each edit.
        QCOMPARE(field.errorText(), QString());
    }

    // Beside a text field (phone and e-mail share a row of the guest form) the phone field
    // stands exactly as high, so the two error lines sit on one line.
    void standsLevelWithATextFieldBesideIt()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        auto *phone = new PhoneInputWidget({}, {}, [](const PhoneNumberValue &) -> std::optional<QString> {
            return QStringLiteral("Phone Number can not be empty");
        });
        auto *email = new CustomTextFormField(QString(), [](const QString &) -> std::optional<QString> {
            return QStringLiteral("Email cannot be empty");
        });
        layout->addWidget(phone, 1, Qt::AlignTop);
        layout->addWidget(email, 1, Qt::AlignTop);
        row.resize(900, 200);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QWidget *frame = phone->numberEdit()->parentWidget();
        // The frame around the number edit, not the edit itself, must match the text field's line
        // edit height.
        QCOMPARE(frame->height(), email->lineEdit()->height());
        QVERIFY(!phone->validate());
        QVERIFY(!email->validate());
        // Error labels appear after validate, and QTRY waits for the layout to settle before
        // comparing the heights.
        QTRY_COMPARE(phone->height(), email->height());
        // Returns the y position, in row coordinates, of the visible label carrying the given
        // text, or -1 when none shows.
        const auto errorLine = [&](QWidget *field, const QString &text) {
            for (auto *label : field->findChildren<QLabel *>())
                if (label->isVisible() && label->text() == text)
                    return label->mapTo(&row, QPoint(0, 0)).y();
            return -1;
        };
        const int phoneError = errorLine(phone, QStringLiteral("Phone Number can not be empty"));
        QVERIFY(phoneError > 0);
        QCOMPARE(phoneError, errorLine(email, QStringLiteral("Email cannot be empty")));
    }
};

QTEST_MAIN(TestPhoneInputWidget)
#include "tst_phone_input_widget.moc"
