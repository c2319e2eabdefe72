/*
 * Checks that a newly registered AddProfileController has empty name, address and port fields, and
 * that registering a second one through putController hands back the first instance with its
 * entered text.
 */
#include "controllers/profile_controllers/add_profile_controller.h"
#include "runtime/controller_registry.h"

#include <QtTest>

class TstAddProfileController : public QObject {
    Q_OBJECT
private slots:
    void fieldsStartEmptyAndKeepTheirTexts();
};

void TstAddProfileController::fieldsStartEmptyAndKeepTheirTexts()
{
    // Resetting at the start and end keeps forms from other tests out of the registry and leaves
    // none behind.
    ControllerRegistry::instance().reset();
    auto *form = putController(std::make_unique<AddProfileController>(), true);
    QVERIFY(form->nameController.text().isEmpty());
    QVERIFY(form->s1IpController.text().isEmpty());
    QVERIFY(form->s1PortController.text().isEmpty());
    // The trailing blank is kept exactly as entered.
    form->s1IpController.setText(QStringLiteral("192.168.1.10 "));
    // A second registration keeps the registered form and its texts.
    auto *again = putController(std::make_unique<AddProfileController>(), true);
    QCOMPARE(again, form);
    QCOMPARE(again->s1IpController.text(), QStringLiteral("192.168.1.10 "));
    ControllerRegistry::instance().reset();
}

QTEST_GUILESS_MAIN(TstAddProfileController)
#include "tst_add_profile_controller.moc"
