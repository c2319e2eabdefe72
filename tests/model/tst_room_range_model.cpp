/*
 * Checks RoomRangeModel. id and roomRange are required strings, sync and ipAddress fall back to 0
 * and empty when absent or null, and toJson writes compact JSON in a fixed key order.
 */
#include "model/room_range_model.h"
#include "runtime/app_error.h"

#include <QtTest>

class TestRoomRangeModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingSyncAndAddressDefault()
    {
        const RoomRangeModel range = RoomRangeModel::fromMap({{"id", "g1"}, {"roomRange", "101-110,120"}});
        QCOMPARE(range.sync, 0);
        QCOMPARE(range.ipAddress, QString());
        // An empty roomRange is accepted, so only the presence and kind of the value are checked,
        // not its content.
        const RoomRangeModel nulls = RoomRangeModel::fromMap({{"id", "g1"}, {"roomRange", ""}, {"sync", QVariant()}, {"ipAddress", QVariant()}});
        QCOMPARE(nulls.sync, 0);
    }

    void requiredTexts_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::newRow("no id") << QVariantMap{{"roomRange", "1-2"}};
        QTest::newRow("no range") << QVariantMap{{"id", "g"}};
        // A numeric roomRange is not turned into text, and a text sync is not parsed into a
        // number.
        QTest::newRow("range number") << QVariantMap{{"id", "g"}, {"roomRange", 12}};
        QTest::newRow("sync text") << QVariantMap{{"id", "g"}, {"roomRange", "1"}, {"sync", "1"}};
    }
    void requiredTexts()
    {
        QFETCH(QVariantMap, map);
        QVERIFY_THROWS_EXCEPTION(TypeError, RoomRangeModel::fromMap(map));
    }

    void jsonTextKeepsKeyOrder()
    {
        RoomRangeModel range;
        range.id = "g1";
        range.roomRange = "1-3,\"7\"";
        range.ipAddress = "h";
        range.sync = 1;
        // The quotes inside roomRange are escaped as \" in the output, and sync is written as a
        // bare number, not a string.
        QCOMPARE(range.toJson(), QStringLiteral("{\"id\":\"g1\",\"roomRange\":\"1-3,\\\"7\\\"\",\"ipAddress\":\"h\",\"sync\":1}"));
    }
};

QTEST_GUILESS_MAIN(TestRoomRangeModel)
#include "tst_room_range_model.moc"
