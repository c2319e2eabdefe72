#include "controllers/language_controller.h"

#include "support/log_capture.h"

#include <QSignalSpy>
#include <QtTest>

class TestLanguageController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nineCodesInStoredOrder()
    {
        LanguageController controller;
        QStringList codes;
        for (const auto &language : controller.languages)
            codes << language.code;
        QCOMPARE(codes, (QStringList{"en_US", "nl", "fr", "cs_CZ", "de_DE", "hu_HU", "it_IT", "pl_PL", "es_ES"}));
        QCOMPARE(controller.languageIndex.value(), 0);
    }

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
};

QTEST_GUILESS_MAIN(TestLanguageController)
#include "tst_language_controller.moc"
