/*
 * Tests CustomTextFormField: its enabled and disabled states, input formatters that filter
 * keystrokes before they reach the text, a validator that returns a message or nullopt, and
 * two-way binding to a model with text, setText and textChanged. The local TextModel plays that
 * model; bind() takes its text first, then edits flow into setText and model changes flow back
 * into the field.
 */
#include "widgets/custom_text_form_field.h"

#include "support/type_text.h"

#include <QtTest>

// A text model as the controllers keep them.
class TextModel : public QObject {
    Q_OBJECT
public:
    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        // Returning early on equal text means writing back the same value emits nothing, so a
        // field bound both ways is not handed its own text again.
        if (text == m_text)
            return;
        m_text = text;
        Q_EMIT textChanged(text);
    }
Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QString m_text;
};

class TestCustomTextFormField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void disabledFieldTakesNoInput()
    {
        TextFieldOptions options;
        options.isDisabled = false;
        CustomTextFormField field(QStringLiteral("Room"), {}, options);
        field.show();
        // The disabled state is checked three ways: the line edit is disabled, takes no focus and
        // is styled without a border; typed keys then leave the text empty.
        QVERIFY(!field.lineEdit()->isEnabled());
        QCOMPARE(field.lineEdit()->focusPolicy(), Qt::NoFocus);
        QVERIFY(field.lineEdit()->styleSheet().contains(QStringLiteral("border: none")));
        QTest::keyClicks(field.lineEdit(), QStringLiteral("12"));
        QCOMPARE(field.text(), QString());
    }

    void enabledByDefault()
    {
        CustomTextFormField field(QStringLiteral("Room"), {});
        field.show();
        QVERIFY(field.lineEdit()->isEnabled());
        QTest::keyClicks(field.lineEdit(), QStringLiteral("12"));
        QCOMPARE(field.text(), QStringLiteral("12"));
        // With no options the label string becomes the placeholder, so "Room" shows while the
        // field is empty.
        QCOMPARE(field.lineEdit()->placeholderText(), QStringLiteral("Room"));
    }

    void inputFiltersDropRefusedKeystrokes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits stay") << "123" << "123";
        QTest::newRow("letters dropped") << "1a2b" << "12";
        // Keys go through digitsOnly one at a time; "-5+" loses both signs and keeps "5", and
        // onChanged receives the same filtered text as the field.
        QTest::newRow("signs dropped") << "-5+" << "5";
    }
    void inputFiltersDropRefusedKeystrokes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QString reported;
        TextFieldOptions options;
        options.inputFormatters = {InputFormatters::digitsOnly()};
        options.onChanged = [&](const QString &t) { reported = t; };
        CustomTextFormField field(QString(), {}, options);
        field.show();
        QTest::keyClicks(field.lineEdit(), typed);
        QCOMPARE(field.text(), kept);
        QCOMPARE(reported, kept);
    }

    // Names are kept as the guest writes them: any script, blanks, apostrophes, hyphens.
    void personNameKeepsWhatAGuestIsCalled_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("german") << QString::fromUtf8("Müller") << QString::fromUtf8("Müller");
        QTest::newRow("czech") << QString::fromUtf8("Dvořák") << QString::fromUtf8("Dvořák");
        QTest::newRow("apostrophe") << "O'Brien" << "O'Brien";
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("O’Brien") << QString::fromUtf8("O’Brien");
        QTest::newRow("hyphen and accents") << QString::fromUtf8("García-López") << QString::fromUtf8("García-López");
        QTest::newRow("blank") << "van der Berg" << "van der Berg";
        QTest::newRow("greek") << QString::fromUtf8("Νίκος") << QString::fromUtf8("Νίκος");
        QTest::newRow("polish") << QString::fromUtf8("Łukasz Żółć") << QString::fromUtf8("Łukasz Żółć");
        // Digits and other punctuation go while the blank between names stays: "Anna2 Berg!?"
        // becomes "Anna Berg".
        QTest::newRow("digits and signs dropped") << "Anna2 Berg!?" << "Anna Berg";
        // A base letter followed by a combining diaeresis must survive as two code points, the
        // mark included.
        QTest::newRow("decomposed accent kept") << QString::fromUtf8("Zoe\u0308") << QString::fromUtf8("Zoe\u0308");
    }
    void personNameKeepsWhatAGuestIsCalled()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The formatter is checked as a plain function on the whole string and again through
        // typing, so both paths must keep the same text.
        QCOMPARE(InputFormatters::personName()(typed), kept);
        TextFieldOptions options;
        options.inputFormatters = {InputFormatters::personName()};
        CustomTextFormField field(QString(), {}, options);
        field.show();
        typeText(field.lineEdit(), typed);
        QCOMPARE(field.text(), kept);
    }

    // Letters beyond the first plane come as surrogate pairs: kept whole, never split.
    void personNameKeepsLettersBeyondTheFirstPlane()
    {
        const QString name = QString::fromUcs4(U"\U00020BB7\u91CE"); // a family name in an extension-B character
        QCOMPARE(InputFormatters::personName()(name), name);
        // The emoji is a surrogate pair too, and the whole string maps to empty, so neither half
        // is left behind.
        QCOMPARE(InputFormatters::personName()(QString::fromUcs4(U"\U0001F600")), QString()); // an emoji is no letter
    }

    void validationShowsAndClearsItsMessage()
    {
        CustomTextFormField field(QString(), [](const QString &t) -> std::optional<QString> {
            if (t.isEmpty())
                return QStringLiteral("Room Number cannot be empty");
            return std::nullopt;
        });
        field.show();
        QVERIFY(!field.validate());
        // With empty text validate() fails and shows the validator's message; after setText the
        // next validate() passes and errorText is empty again.
        QCOMPARE(field.errorText(), QStringLiteral("Room Number cannot be empty"));
        field.setText(QStringLiteral("101"));
        QVERIFY(field.validate());
        QCOMPARE(field.errorText(), QString());
    }

    void bindsBothWaysToATextModel()
    {
        TextModel model;
        model.setText(QStringLiteral("Anna"));
        CustomTextFormField field(QString(), {});
        field.bind(&model);
        field.show();
        QCOMPARE(field.text(), QStringLiteral("Anna"));
        QTest::keyClicks(field.lineEdit(), QStringLiteral("x"));
        // Typing goes in after the bound text, so "x" appends and the model receives "Annax";
        // clearing the model then empties the field.
        QCOMPARE(model.text(), QStringLiteral("Annax"));
        model.setText(QString());
        QCOMPARE(field.text(), QString());
    }
};

QTEST_MAIN(TestCustomTextFormField)
#include "tst_custom_text_form_field.moc"
