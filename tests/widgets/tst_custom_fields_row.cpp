/*
 * Exercises CustomFieldsRow, a labelled row built from FieldsRowOptions that holds one or two text
 * fields, mandatory marks on their labels, an optional suffix icon, and callbacks for taps and
 * edits.
 */
#include "widgets/custom_fields_row.h"

#include <QtTest>

class TestCustomFieldsRow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondLabelDefaultsToEmptyWithItsMark_data()
    {
        QTest::addColumn<bool>("mandatorySecond");
        QTest::newRow("mandatory") << true;
        QTest::newRow("optional") << false;
    }
    void secondLabelDefaultsToEmptyWithItsMark()
    {
        QFETCH(bool, mandatorySecond);
        FieldsRowOptions options;
        options.isMandatorySecond = mandatorySecond;
        CustomFieldsRow row(QStringLiteral("First Name"), {}, options);
        QVERIFY(row.secondField());
        // With default options the second label string stays empty, and only its shown text
        // carries the asterisk, and only when isMandatorySecond is set.
        QCOMPARE(row.secondLabel()->label(), QString());
        QCOMPARE(row.secondLabel()->text().contains(QStringLiteral("*")), mandatorySecond);
        // The first label shows the asterisk in both rows, whatever isMandatorySecond says.
        QVERIFY(row.firstLabel()->text().contains(QStringLiteral("*")));
    }

    void oneFieldRowShowsItsSuffixIconAndRunsOnTap()
    {
        int taps = 0;
        FieldsRowOptions options;
        options.isTwoFields = false;
        QPixmap icon(16, 16);
        icon.fill(Qt::blue);
        options.suffixIcon1 = QIcon(icon);
        options.onTap = [&] { ++taps; };
        CustomFieldsRow row(QStringLiteral("Date"), {}, options);
        row.show();
        QVERIFY(!row.secondField());
        // The suffix icon appears as exactly one action on the line edit, and the field stays
        // editable although a tap runs onTap.
        QCOMPARE(row.firstField()->lineEdit()->actions().size(), 1);
        QVERIFY(!row.firstField()->lineEdit()->isReadOnly());
        QTest::mouseClick(row.firstField()->lineEdit(), Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void twoFieldsShareTheWidthAndReportChanges()
    {
        QString seen;
        FieldsRowOptions options;
        options.lastText = QStringLiteral("Last Name");
        options.onChanged2 = [&](const QString &text) { seen = text; };
        CustomFieldsRow row(QStringLiteral("First Name"), {}, options);
        row.resize(620, 120);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // At 620 pixels wide both fields get equal widths; onChanged2 keeps the last text
        // reported, so after three keys it holds the whole "Lee".
        QCOMPARE(row.firstField()->width(), row.secondField()->width());
        QTest::keyClicks(row.secondField()->lineEdit(), QStringLiteral("Lee"));
        QCOMPARE(seen, QStringLiteral("Lee"));
    }
};

QTEST_MAIN(TestCustomFieldsRow)
#include "tst_custom_fields_row.moc"
