/*
 * Checks RoomModel's map conversion. Absent or null text keys become empty strings, an absent sync
 * stays unset, and any other value kind throws TypeError. keys() fixes the order of the seven keys
 * that toJson always writes.
 */
#include "model/room_model.h"
#include "runtime/app_error.h"

#include <QtTest>

class TestRoomModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sparseMapFillsEmptyTextsAndAbsentSync()
    {
        // Only two keys are given; the five missing ones have to default rather than throw.
        const RoomModel room = RoomModel::fromJson({{"roomNumber", "101"}, {"guestName", "vacant"}});
        QCOMPARE(room.id, QString());
        QCOMPARE(room.ipAddress, QString());
        QCOMPARE(room.checkInDate, QString());
        QCOMPARE(room.checkOutDate, QString());
        // sync is a std::optional, so an absent key gives nullopt and not 0.
        QVERIFY(!room.sync);

        // All seven keys come back even when their values are empty; sync without a value is
        // written as an invalid QVariant rather than left out.
        const QVariantMap out = room.toJson();
        QCOMPARE(out.size(), 7);
        for (const QString &key : RoomModel::keys())
            QVERIFY2(out.contains(key), qPrintable(key));
        QVERIFY(!out.value("sync").isValid());
        QCOMPARE(out.value("roomNumber").toString(), QStringLiteral("101"));
    }

    void nullTextsBecomeEmpty()
    {
        // Both an invalid QVariant and one holding nullptr count as null. A sync of 0 is kept as a
        // present 0, which is distinct from an absent sync.
        const RoomModel room = RoomModel::fromJson({{"id", QVariant()}, {"checkInDate", QVariant::fromValue(nullptr)}, {"sync", 0}});
        QCOMPARE(room.id, QString());
        QCOMPARE(room.checkInDate, QString());
        QCOMPARE(room.sync, std::optional<qint64>(0));
    }

    void otherKindsFail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // Values are never converted: a number for a text key, bytes for a date and the text "1"
        // for sync are all rejected with TypeError.
        QTest::newRow("id number") << "id" << QVariant(7);
        QTest::newRow("roomNumber number") << "roomNumber" << QVariant(101);
        QTest::newRow("dates bytes") << "checkInDate" << QVariant(QByteArray("2025"));
        QTest::newRow("sync text") << "sync" << QVariant("1");
    }
    void otherKindsFail()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QVERIFY_THROWS_EXCEPTION(TypeError, RoomModel::fromJson({{key, value}}));
    }

    void keyOrder()
    {
        QCOMPARE(RoomModel::keys(), QStringList({"id", "roomNumber", "guestName", "ipAddress", "checkInDate", "checkOutDate", "sync"}));
    }
};

QTEST_GUILESS_MAIN(TestRoomModel)
#include "tst_room_model.moc"
