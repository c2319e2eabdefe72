/*
 * Tests the language controller's fixed list of nine locale codes and how it clamps stored indexes
 * into that list. It also checks how codes turn into QLocale values with an English, United States
 * fallback, and how an index is applied, stored and loaded for each call server address. Tests
 * that touch storage build a DatabaseFixture first and set the ipAddress preference before
 * getLocalLang or setLocalIndex, because the stored index is keyed by that address. Each applied
 * index is checked through the "Language...:" Info line, read from LogCapture or the fixture's
 * log.
 */
#include "support/embedded_cloud_registration.h"
#include "controllers/language_controller.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include "support/log_capture.h"

#include <QSignalSpy>
#include <QtTest>

class TestLanguageController : public QObject {
    Q_OBJECT
    EmbeddedCloudRegistration m_cloud;
private Q_SLOTS:
    // The other tests use positions in this list, for example 3 is cs_CZ, 4 is de_DE and 8 is
    // es_ES. A freshly built controller starts at index 0.
    void nineCodesInStoredOrder()
    {
        LanguageController controller;
        QStringList codes;
        for (const auto &language : controller.languages)
            codes << language.code;
        QCOMPARE(codes, (QStringList{"en_US", "nl", "fr", "cs_CZ", "de_DE", "hu_HU", "it_IT", "pl_PL", "es_ES"}));
        QCOMPARE(controller.languageIndex.value(), 0);
    }

    // validIndex passes 0 through 8 unchanged and turns every other stored value into 0. That
    // includes -1, 9 and 2^40, a value beyond int's range.
    void validIndex_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("used");
        QTest::newRow("first") << qint64(0) << 0;
        QTest::newRow("czech") << qint64(3) << 3;
        QTest::newRow("last") << qint64(8) << 8;
        QTest::newRow("one past the end") << qint64(9) << 0;
        QTest::newRow("negative") << qint64(-1) << 0;
        QTest::newRow("inside") << qint64(7) << 7;
        QTest::newRow("beyond int") << (qint64(1) << 40) << 0;
    }
    void validIndex()
    {
        QFETCH(qint64, stored);
        QFETCH(int, used);
        QCOMPARE(LanguageController::validIndex(stored), used);
    }

    // A code with a territory keeps it, and the bare "nl" gets Netherlands. An unusable or empty
    // code comes back as English, United States.
    void toLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Territory>("territory");
        QTest::newRow("with country") << "cs_CZ" << QLocale::Czech << QLocale::CzechRepublic;
        QTest::newRow("language only") << "nl" << QLocale::Dutch << QLocale::Netherlands;
        QTest::newRow("english") << "en_US" << QLocale::English << QLocale::UnitedStates;
        QTest::newRow("unusable falls back") << "xx_YY" << QLocale::English << QLocale::UnitedStates;
        QTest::newRow("empty falls back") << "" << QLocale::English << QLocale::UnitedStates;
    }
    void toLocale()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Territory, territory);
        const QLocale locale = LanguageController::toLocale(code);
        QCOMPARE(locale.language(), language);
        QCOMPARE(locale.territory(), territory);
    }

    // A single applyIndex(3) must set both languageIndex and activeLocale. It must emit
    // localeChanged once, carrying the code as its argument, and updated once, and it must log the
    // code at Info level.
    void applyingSwitchesLocaleLogsAndNotifies()
    {
        LogCapture log;
        LanguageController controller;
        QSignalSpy locale(&controller, &LanguageController::localeChanged);
        QSignalSpy updated(&controller, &ObservableController::updated);
        controller.applyIndex(3);
        QCOMPARE(controller.languageIndex.value(), 3);
        QCOMPARE(controller.activeLocale.value(), QString("cs_CZ"));
        QCOMPARE(controller.currentLocale().language(), QLocale::Czech);
        QCOMPARE(locale.count(), 1);
        QCOMPARE(locale.at(0).at(0).toString(), QString("cs_CZ"));
        QCOMPARE(updated.count(), 1);
        QVERIFY(log.texts(LogLevel::Info).contains("Language...: cs_CZ"));
    }

    // Applying 4 (de_DE) first means the out-of-range 12 must visibly reset to 0 and en_US instead
    // of leaving German in place.
    void applyingAnIndexOutsideTheListUsesEnglish()
    {
        LogCapture log;
        LanguageController controller;
        controller.applyIndex(4);
        controller.applyIndex(12);
        QCOMPARE(controller.languageIndex.value(), 0);
        QCOMPARE(controller.activeLocale.value(), QString("en_US"));
        QVERIFY(log.texts(LogLevel::Info).contains("Language...: en_US"));
    }

    // Each stored value is written under the same address the preference names. Out-of-range
    // values load as index 0, just as validIndex maps them.
    void storedIndex_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::newRow("czech") << qint64(3) << 3 << "cs_CZ";
        QTest::newRow("spanish") << qint64(8) << 8 << "es_ES";
        QTest::newRow("past the end") << qint64(9) << 0 << "en_US";
        QTest::newRow("foreign value") << qint64(42) << 0 << "en_US";
        QTest::newRow("negative") << qint64(-1) << 0 << "en_US";
    }
    void storedIndex()
    {
        QFETCH(qint64, stored);
        QFETCH(int, index);
        QFETCH(QString, code);
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "10.0.0.5");
        runTask(f.db.insertLanguageIndex(stored, "10.0.0.5"));
        LanguageController controller;
        // Starting from German ensures the English rows pass only if the load really applies index
        // 0, not because the controller never moved.
        controller.applyIndex(4);
        runTask(controller.getLocalLang());
        QCOMPARE(controller.languageIndex.value(), index);
        QCOMPARE(controller.activeLocale.value(), code);
        QVERIFY(f.log->texts(LogLevel::Info).contains("Language...: " + code));
    }

    // With no row for the address, the load still applies index 0 and logs en_US.
    void nothingStoredMeansEnglish()
    {
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "10.0.0.5");
        LanguageController controller;
        runTask(controller.getLocalLang());
        QCOMPARE(controller.languageIndex.value(), 0);
        QCOMPARE(controller.activeLocale.value(), QString("en_US"));
        QVERIFY(f.log->texts(LogLevel::Info).contains("Language...: en_US"));
    }

    // setLocalIndex writes the index but leaves languageIndex at 0, and it emits updated exactly
    // once.
    void setStoresWithoutApplying()
    {
        DatabaseFixture f;
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        LanguageController controller;
        QSignalSpy updated(&controller, &ObservableController::updated);
        runTask(controller.setLocalIndex(3));
        QCOMPARE(controller.languageIndex.value(), 0);
        QCOMPARE(updated.count(), 1);
        // Stored under the empty address while no call server is set.
        QCOMPARE(runTask(f.db.getLanguageIndex("")), std::optional<qint64>(3));
    }

    // The language screen starts both without waiting: the read must see the write.
    void getAfterSetSeesTheNewIndex()
    {
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "10.0.0.5");
        LanguageController controller;
        // The write task is held here and only run to its end after the read has finished, yet the
        // read is expected to apply 3 and cs_CZ.
        auto stored = controller.setLocalIndex(3);
        runTask(controller.getLocalLang());
        runTask(std::move(stored));
        QCOMPARE(controller.languageIndex.value(), 3);
        QCOMPARE(controller.activeLocale.value(), QString("cs_CZ"));
    }

    // Index 4 is stored only for "a", and the controller is built before any address is set.
    // Switching to "b" gives en_US, so each load uses the address current at that call.
    void eachCallServerHasItsOwnLanguage()
    {
        DatabaseFixture f;
        runTask(f.db.insertLanguageIndex(4, "a"));
        LanguageController controller;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "a");
        runTask(controller.getLocalLang());
        QCOMPARE(controller.activeLocale.value(), QString("de_DE"));
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "b");
        runTask(controller.getLocalLang());
        QCOMPARE(controller.activeLocale.value(), QString("en_US"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageController)
#include "tst_language_controller.moc"
