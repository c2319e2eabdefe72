/*
 * Checks that ProfileModel writes and reads its three fields as a JSON object of strings, which
 * error type each bad input raises, and the fixed integer values and text of ProfileKey.
 */
#include "model/profile_key.h"
#include "model/profile_model.h"
#include "runtime/app_error.h"

#include <QtTest>

class TestProfileModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jsonTextHasTheThreeTextKeysInOrder()
    {
        ProfileModel profile{"Front", "192.168.1.20", "5010"};
        // The expected text fixes both the key order pName, s1Ip, s1Port and that every value, the
        // port included, is written as a JSON string.
        QCOMPARE(profile.toJsonText(), QStringLiteral("{\"pName\":\"Front\",\"s1Ip\":\"192.168.1.20\",\"s1Port\":\"5010\"}"));
        const ProfileModel back = ProfileModel::fromJsonText(profile.toJsonText());
        QCOMPARE(back.pName, profile.pName);
        QCOMPARE(back.s1Ip, profile.s1Ip);
        QCOMPARE(back.s1Port, profile.s1Port);
    }

    void addressWithTrailingBlankIsKept()
    {
        ProfileModel profile{"p", "host.local ", "1"};
        // The trailing blank survives the round trip, so neither toJsonText nor fromJsonText trims
        // the address.
        QCOMPARE(ProfileModel::fromJsonText(profile.toJsonText()).s1Ip, QStringLiteral("host.local "));
    }

    void badTextsFail()
    {
        // Text that is not JSON, or JSON whose top level is not an object, gives FormatError. A
        // port given as a number, or a missing key, gives TypeError, so each of the three keys
        // must be present as a string.
        QVERIFY_THROWS_EXCEPTION(FormatError, ProfileModel::fromJsonText("not json"));
        QVERIFY_THROWS_EXCEPTION(FormatError, ProfileModel::fromJsonText("[1]"));
        QVERIFY_THROWS_EXCEPTION(TypeError, ProfileModel::fromJsonText("{\"pName\":\"a\",\"s1Ip\":\"b\",\"s1Port\":5010}"));
        QVERIFY_THROWS_EXCEPTION(TypeError, ProfileModel::fromJsonText("{\"pName\":\"a\",\"s1Ip\":\"b\"}"));
    }

    void profileKeyIndexesAndTexts()
    {
        // The integers are fixed at 0, 1 and 2, so reordering ProfileKey's members makes this test
        // fail.
        QCOMPARE(int(ProfileKey::s1Port), 0);
        QCOMPARE(int(ProfileKey::ipDomain), 1);
        QCOMPARE(int(ProfileKey::profileName), 2);
        QCOMPARE(profileKeyText(ProfileKey::ipDomain), QStringLiteral("ProfileKey.ipDomain"));
    }
};

QTEST_GUILESS_MAIN(TestProfileModel)
#include "tst_profile_model.moc"
