/*
 * Checks CheckInController's name formatting, form clearing, per-room form text and loading of the
 * selected-fields preference. The formatted name is padded to 21 characters and followed by the
 * room number; the stored form is folded to plain ASCII letters. Preferences live under a
 * temporary data directory and are cleared before every test, so a stored list from one test never
 * reaches the next.
 */
#include "controllers/check_controllers/check_in_controller.h"

#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCheckInController : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;

private Q_SLOTS:
    // Points CORVANE_DATA_DIR at the temporary directory before any test builds a controller or
    // touches PreferenceStore.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("CORVANE_DATA_DIR", m_data.path().toUtf8());
    }
    void init() { PreferenceStore::instance().clear(); }

    void getFullNameFormatsTheFormNames()
    {
        CheckInController controller;
        controller.firstNameController.setText("Anna");
        controller.lastNameController.setText("Smith");
        const QString result = controller.getFullName("101");
        // "Anna Smith" is 10 characters, and 11 spaces bring it to 21 before "101". getFullName
        // also records the bare name in fullName and the padded line in nameField.
        QCOMPARE(result, "Anna Smith" + QString(11, ' ') + "101");
        QCOMPARE(controller.fullName, QString("Anna Smith"));
        QCOMPARE(controller.nameField, result);
    }

    // Every row pads the name to 21 characters: 16 + 5, 4 + 17, 11 + 10, 13 + 8. Repeated blanks
    // are kept, and ü is folded to u.
    void getFullNameBYName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // The whole stored name, as check-in sent it: no word is dropped.
        QTest::newRow("three words") << "Anna Maria Smith" << "Anna Maria Smith" + QString(5, ' ') + "12";
        QTest::newRow("one word") << "Anna" << "Anna" + QString(17, ' ') + "12";
        QTest::newRow("two blanks") << "Anna  Smith" << "Anna  Smith" + QString(10, ' ') + "12";
        QTest::newRow("accented, folded") << QString::fromUtf8("Jürgen Müller") << "Jurgen Muller" + QString(8, ' ') + "12";
    }
    void getFullNameBYName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        CheckInController controller;
        // Set beforehand to show that getFullNameBYName writes nameField but leaves fullName
        // alone.
        controller.fullName = "kept";
        QCOMPARE(controller.getFullNameBYName(stored, "12"), expected);
        QCOMPARE(controller.nameField, expected);
        QCOMPARE(controller.fullName, QString("kept"));
    }

    void clearEmptiesTextFieldsOnly()
    {
        // The clock is fixed, so selectedDate can be compared exactly before and after clear().
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        CheckInController controller;
        QCOMPARE(controller.selectedDate.value(), clock.now());
        for (TextFieldModel *field : {&controller.firstNameController, &controller.lastNameController,
                                      &controller.checkInDateController, &controller.checkOutDateController,
                                      &controller.emailController, &controller.numberOfGuestsController,
                                      &controller.checkInTimeController, &controller.checkOutTimeController})
            field->setText("x");
        controller.firstNameController.setText("Anna");
        controller.getFullName("1");
        controller.clear();
        for (TextFieldModel *field : {&controller.firstNameController, &controller.lastNameController,
                                      &controller.checkInDateController, &controller.checkOutDateController,
                                      &controller.emailController, &controller.numberOfGuestsController,
                                      &controller.checkInTimeController, &controller.checkOutTimeController})
            QCOMPARE(field->text(), QString());
        // fullName was set by getFullName from "Anna" and last name "x". clear() empties all eight
        // text fields but keeps fullName and selectedDate.
        QCOMPARE(controller.fullName, QString("Anna x"));
        QCOMPARE(controller.selectedDate.value(), clock.now());
    }

    // Typed text belongs to the room it was typed for: another room's form starts empty.
    void openForKeepsTheTextOfTheSameRoomOnly()
    {
        CheckInController controller;
        controller.openFor("101");
        controller.firstNameController.setText("Anna");
        controller.checkOutTimeController.setText("11:00");
        controller.openFor("101");
        QCOMPARE(controller.firstNameController.text(), QString("Anna"));
        QCOMPARE(controller.checkOutTimeController.text(), QString("11:00"));
        controller.openFor("102");
        QCOMPARE(controller.formRoomNumber(), QString("102"));
        QCOMPARE(controller.firstNameController.text(), QString());
        QCOMPARE(controller.checkOutTimeController.text(), QString());
    }

    // onInit reads the stored list under PreferenceKeys::selectedFields and keeps its order.
    void onInitLoadsTheSelectedFieldsPreference()
    {
        PreferenceStore::instance().setStringList(PreferenceKeys::selectedFields, {"Phone", "Email"});
        CheckInController controller;
        controller.onInit();
        QCOMPARE(controller.selectedFields.value(), (QList<QString>{"Phone", "Email"}));
    }

    // With nothing stored, init() has cleared every preference, so onInit must leave
    // selectedFields empty.
    void onInitWithoutThePreferenceLeavesTheListEmpty()
    {
        CheckInController controller;
        controller.onInit();
        QVERIFY(controller.selectedFields.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCheckInController)
#include "tst_check_in_controller.moc"
