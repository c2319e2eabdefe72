/*
 * Checks GuestInfoModel's conversion to and from a QVariantMap. It covers round trips in a fixed
 * key order, defaults for optional keys that are missing or null, empty texts written for absent
 * times, and a TypeError that names the key when a value is missing or of the wrong type. A
 * whole-valued double counts as an integer.
 */
#include "model/guest_info_model.h"
#include "runtime/app_error.h"

#include <QtTest>

namespace {
QVariantMap fullGuest()
{
    // Every known key with a well-typed value, so each test changes only the key it checks.
    return {{"id", "r1"}, {"isActive", 1}, {"guestName", "Anna Lee"}, {"roomNumber", "101"}, {"code", "US"},
            {"phoneNumber", "5551234"}, {"email", "a@b.c"}, {"checkInDate", "2025-03-07"},
            {"checkOutDate", "2025-03-09"}, {"time", "11:00"}, {"numberOfGuests", "2"}, {"ipAddress", "10.0.0.5"},
            {"checkInTime", "14:00"}, {"sync", 1}, {"countryCode", "+44"}};
}
} // namespace

class TestGuestInfoModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripKeepsEveryFieldInKeyOrder()
    {
        const GuestInfoModel guest = GuestInfoModel::fromJson(fullGuest());
        const QVariantMap map = guest.toJson();
        QCOMPARE(map, fullGuest());
        // keys() fixes the order, and the round trip must reproduce the input map exactly.
        QCOMPARE(GuestInfoModel::keys(),
                 QStringList({"id", "isActive", "guestName", "roomNumber", "code", "phoneNumber", "email", "checkInDate",
                              "checkOutDate", "time", "numberOfGuests", "ipAddress", "checkInTime", "sync", "countryCode"}));
    }

    void missingOptionalKeysTakeTheirDefaults()
    {
        QVariantMap map = fullGuest();
        map.remove("countryCode");
        map.remove("ipAddress");
        map.remove("checkInTime");
        map.remove("time");
        map.remove("sync");
        const GuestInfoModel guest = GuestInfoModel::fromJson(map);
        QCOMPARE(guest.countryCode, QStringLiteral("+1"));
        QCOMPARE(guest.ipAddress, QString());
        // checkInTime falls back to an empty text that is present, while time and sync fall back
        // to no value.
        QCOMPARE(guest.checkInTime, std::optional<QString>(QString()));
        QVERIFY(!guest.time);
        QVERIFY(!guest.sync);

        const QVariantMap out = guest.toJson();
        QCOMPARE(out.value("time"), QVariant(QString()));
        QCOMPARE(out.value("checkInTime"), QVariant(QString()));
        // sync is still written, but with no value, unlike the times, which become empty texts.
        QVERIFY(out.contains("sync") && !out.value("sync").isValid());
    }

    void nullValuesOfDefaultedKeysTakeTheirDefaults()
    {
        QVariantMap map = fullGuest();
        map["countryCode"] = QVariant();
        // A null QVariant and a variant holding nullptr are both expected to count as missing.
        map["ipAddress"] = QVariant::fromValue(nullptr);
        map["time"] = QVariant();
        const GuestInfoModel guest = GuestInfoModel::fromJson(map);
        QCOMPARE(guest.countryCode, QStringLiteral("+1"));
        QCOMPARE(guest.ipAddress, QString());
        QVERIFY(!guest.time);
    }

    void absentTimesAreWrittenAsEmptyTexts()
    {
        GuestInfoModel guest;
        const QVariantMap out = guest.toJson();
        QCOMPARE(out.value("time").toString(), QString());
        QCOMPARE(out.value("time").metaType().id(), QMetaType::QString);
        QCOMPARE(out.value("checkInTime").metaType().id(), QMetaType::QString);
    }

    void wrongOrMissingRequiredKeysFail_data()
    {
        QTest::addColumn<QString>("key");
        // An invalid value in a row means "remove the key" rather than "set it to null".
        QTest::addColumn<QVariant>("value"); // invalid = key removed
        QTest::newRow("isActive missing") << "isActive" << QVariant();
        QTest::newRow("isActive as text") << "isActive" << QVariant("1");
        QTest::newRow("isActive fractional") << "isActive" << QVariant(1.5);
        QTest::newRow("id missing") << "id" << QVariant();
        QTest::newRow("guestName as number") << "guestName" << QVariant(5);
        QTest::newRow("numberOfGuests as number") << "numberOfGuests" << QVariant(2);
        QTest::newRow("email null") << "email" << QVariant::fromValue(nullptr);
        // sync, time and countryCode may be left out, but a value of the wrong type still fails.
        QTest::newRow("sync as text") << "sync" << QVariant("0");
        QTest::newRow("time as number") << "time" << QVariant(11);
        QTest::newRow("countryCode as number") << "countryCode" << QVariant(1);
    }
    void wrongOrMissingRequiredKeysFail()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QVariantMap map = fullGuest();
        if (value.isValid())
            map[key] = value;
        else
            map.remove(key);
        try {
            GuestInfoModel::fromJson(map);
            QFAIL("expected a TypeError");
        } catch (const TypeError &e) {
            // The error text must name the key, so the failure can be traced to its field.
            QVERIFY2(e.message().contains(key), qPrintable(e.message()));
        }
    }

    void integralDoubleFromJsonCountsAsInteger()
    {
        QVariantMap map = fullGuest();
        // 1.0 is accepted as the integer 1, whereas 1.5 fails in the table above.
        map["isActive"] = 1.0;
        QCOMPARE(GuestInfoModel::fromJson(map).isActive, 1);
    }
};

QTEST_GUILESS_MAIN(TestGuestInfoModel)
#include "tst_guest_info_model.moc"
