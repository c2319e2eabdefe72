/*
 * Checks that getFullName builds the padded name field from the controller's own first-name text
 * and the given room, and keeps both the bare name and the result.
 */
#include "controllers/check_controllers/check_out_controller.h"

#include <QtTest>

class TestCheckOutController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void getFullNameUsesItsOwnFields()
    {
        CheckOutController controller;
        controller.firstNameController.setText("Anna");
        const QString result = controller.getFullName("7");
        // "Anna" is 4 characters, so 17 blanks bring it to 21 before the room "7".
        QCOMPARE(result, "Anna" + QString(17, ' ') + "7");
        QCOMPARE(controller.fullName, QString("Anna"));
        QCOMPARE(controller.nameField, result);
    }
};

QTEST_GUILESS_MAIN(TestCheckOutController)
#include "tst_check_out_controller.moc"
