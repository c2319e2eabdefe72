/*
 * Checks that a complete six-key WakeUpModel map survives fromMap and toMap unchanged, and that
 * every key is required.
 */
#include "model/wake_up_model.h"
#include "runtime/app_error.h"

#include <QtTest>

namespace {
QVariantMap call()
{
    // A fresh full map on each call, so a test can remove one key without affecting the others.
    return {{"id", "w1"}, {"time", "06:30"}, {"date", "2025-03-07"}, {"destination", "101"}, {"ipAddress", "10.0.0.5"}, {"sync", 0}};
}
} // namespace

class TestWakeUpModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip()
    {
        QCOMPARE(WakeUpModel::fromMap(call()).toMap(), call());
        QCOMPARE(WakeUpModel::keys(), QStringList({"id", "time", "date", "destination", "ipAddress", "sync"}));
    }

    void everyKeyIsRequired_data()
    {
        QTest::addColumn<QString>("key");
        // One row per entry of keys(), so a key added there is covered without editing this test.
        for (const QString &key : WakeUpModel::keys())
            QTest::newRow(qPrintable(key)) << key;
    }
    void everyKeyIsRequired()
    {
        QFETCH(QString, key);
        QVariantMap map = call();
        map.remove(key);
        QVERIFY_THROWS_EXCEPTION(TypeError, WakeUpModel::fromMap(map));
        // A key that is present but null fails the same way as an absent one.
        map[key] = QVariant();
        QVERIFY_THROWS_EXCEPTION(TypeError, WakeUpModel::fromMap(map));
    }
};

QTEST_GUILESS_MAIN(TestWakeUpModel)
#include "tst_wake_up_model.moc"
