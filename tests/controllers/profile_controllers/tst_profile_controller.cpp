/*
 * Tests ProfileController's saving, loading and updating of the call-server profile held in the
 * preference store. Each test works in a TempDataDir with captured logging, and init resets the
 * controller registry so putController builds a new controller. saveProfile writes the profile as
 * JSON plus separate ipAddress and port keys. A controller registered through putController shows
 * the stored profile in its text values, while updateProfile sets those texts directly. The model
 * helper builds a profile from name, address and port only.
 */
#include "controllers/profile_controllers/profile_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/log_capture.h"
#include "support/temp_data_dir.h"

#include <QtTest>

namespace {
ProfileModel model(const QString &name, const QString &ip, const QString &port)
{
    ProfileModel m;
    m.pName = name;
    m.s1Ip = ip;
    m.s1Port = port;
    return m;
}

PreferenceStore &prefs()
{
    return PreferenceStore::instance();
}
} // namespace

class TstProfileController : public QObject {
    Q_OBJECT
private slots:
    void init() { ControllerRegistry::instance().reset(); }
    void firstStartKeepsEmptyProfile();
    void saveWritesProfileAddressAndPort();
    void addressSurvivesRestart();
    void updateProfileSetsTextsAndAddress();
    void corruptStoredProfileFailsLoad();
};

// With nothing stored, the profile stays empty, no ipAddress key is written and isChecked is
// false.
void TstProfileController::firstStartKeepsEmptyProfile()
{
    TempDataDir dir;
    LogCapture log;
    auto *controller = putController(std::make_unique<ProfileController>(), true);
    QCOMPARE(controller->profile.value().pName, QString());
    QCOMPARE(controller->profile.value().s1Ip, QString());
    QVERIFY(!prefs().contains(PreferenceKeys::ipAddress));
    QVERIFY(!controller->isChecked.value());
}

void TstProfileController::saveWritesProfileAddressAndPort()
{
    TempDataDir dir;
    LogCapture log;
    ProfileController controller;
    // The checks that follow expect the save to have finished by the time spawn returns.
    spawn(controller.saveProfile(model(QStringLiteral("Desk"), QStringLiteral("192.168.1.10 "), QStringLiteral("5010"))));
    QCOMPARE(prefs().getString(PreferenceKeys::profile).value_or(QString()),
             QStringLiteral(R"({"pName":"Desk","s1Ip":"192.168.1.10 ","s1Port":"5010"})"));
    // Stored exactly as entered; only the link's address holder trims and resolves.
    QCOMPARE(prefs().getString(PreferenceKeys::ipAddress).value_or(QString()), QStringLiteral("192.168.1.10 "));
    // The watcher reopens the link from "ipAddress" and "port".
    QCOMPARE(prefs().getString(PreferenceKeys::port).value_or(QString()), QStringLiteral("5010"));
    QCOMPARE(controller.profile.value().s1Ip, QStringLiteral("192.168.1.10 "));
    QCOMPARE(controller.profileName.value(), QString()); // only loading and updating set the texts
}

// The inner scope destroys the first controller, and reload re-reads the stored values, so the
// second controller sees only what was persisted.
void TstProfileController::addressSurvivesRestart()
{
    TempDataDir dir;
    LogCapture log;
    {
        ProfileController first;
        spawn(first.saveProfile(model(QStringLiteral("Desk"), QStringLiteral("10.0.0.5"), QStringLiteral("5010"))));
    }
    prefs().reload();
    auto *controller = putController(std::make_unique<ProfileController>(), true);
    QCOMPARE(controller->profileName.value(), QStringLiteral("Desk"));
    QCOMPARE(controller->s1Ip.value(), QStringLiteral("10.0.0.5"));
    QCOMPARE(controller->s1Port.value(), QStringLiteral("5010"));
    QCOMPARE(prefs().getString(PreferenceKeys::ipAddress), std::optional<QString>(QStringLiteral("10.0.0.5")));
}

// updateProfile sets the three texts, writes the address, and turns isChecked to false even though
// it was stored as true.
void TstProfileController::updateProfileSetsTextsAndAddress()
{
    TempDataDir dir;
    LogCapture log;
    prefs().setBool(PreferenceKeys::isChecked, true);
    ProfileController controller;
    spawn(controller.updateProfile(model(QStringLiteral("Night"), QStringLiteral("10.0.0.9"), QStringLiteral("5011"))));
    QCOMPARE(controller.profileName.value(), QStringLiteral("Night"));
    QCOMPARE(controller.s1Ip.value(), QStringLiteral("10.0.0.9"));
    QCOMPARE(controller.s1Port.value(), QStringLiteral("5011"));
    QCOMPARE(prefs().getBool(PreferenceKeys::isChecked), std::optional<bool>(false));
    QCOMPARE(prefs().getString(PreferenceKeys::ipAddress), std::optional<QString>(QStringLiteral("10.0.0.9")));
}

// A stored profile that is not JSON makes loadProfile throw AppError; the profile stays empty and
// the stored address is left alone.
void TstProfileController::corruptStoredProfileFailsLoad()
{
    TempDataDir dir;
    LogCapture log;
    prefs().setString(PreferenceKeys::profile, QStringLiteral("{not json"));
    prefs().setString(PreferenceKeys::ipAddress, QStringLiteral("10.0.0.5"));
    ProfileController controller;
    bool failed = false;
    // The wrapper coroutine catches the error, so the test can see the failure through spawn.
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await controller.loadProfile();
        } catch (const AppError &) {
            failed = true;
        }
    };
    spawn(run());
    QVERIFY(failed);
    QCOMPARE(controller.profile.value().pName, QString());
    QCOMPARE(prefs().getString(PreferenceKeys::ipAddress), std::optional<QString>(QStringLiteral("10.0.0.5")));
}

QTEST_GUILESS_MAIN(TstProfileController)
#include "tst_profile_controller.moc"
