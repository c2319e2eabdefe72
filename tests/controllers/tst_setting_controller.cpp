/*
 * Tests SettingController against a CloudSyncFixture whose cloud holds room-range documents under
 * "roomrange/". The controller lists only the documents whose ipAddress matches the address
 * preference as read when the controller was made. Fields missing from a document read as an empty
 * string or zero. clearAllControllers empties the range text field.
 */
#include "controllers/setting_controller.h"
#include "support/cloud_sync_fixture.h"

#include <QtTest>

class TestSettingController : public QObject {
    Q_OBJECT
    std::unique_ptr<CloudSyncFixture> f;

private Q_SLOTS:
    // init and cleanup run around every test function, so each test starts with a fresh fixture
    // and its own cloud documents.
    void init() { f = std::make_unique<CloudSyncFixture>(); }
    void cleanup() { f.reset(); }

    void followsTheRoomRangesOfTheAddressReadAtStart()
    {
        const QString a = CloudSyncFixture::address;
        runTask(f->cloud->set("roomrange/g1", {{"id", "g1"}, {"roomRange", "1-5"}, {"ipAddress", a}, {"sync", 1}}));
        runTask(f->cloud->set("roomrange/g2", {{"id", "g2"}, {"roomRange", "7"}, {"ipAddress", "10.0.0.2"}}));
        auto *controller = putController(std::make_unique<SettingController>(), true);
        QTRY_COMPARE(controller->roomRanges.size(), 1);
        QCOMPARE(controller->roomRanges.at(0).roomRange, QStringLiteral("1-5"));

        // A later change of address does not re-bind the query.
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "10.0.0.2");
        // g3 still carries the start address a and has no sync field, so it is listed even after
        // the preference changed, and its sync reads as 0.
        runTask(f->cloud->set("roomrange/g3", {{"id", "g3"}, {"roomRange", "9-10"}, {"ipAddress", a}}));
        QTRY_COMPARE(controller->roomRanges.size(), 2);
        QCOMPARE(controller->roomRanges.at(1).sync, 0);
        QCOMPARE(controller->roomRanges.at(1).ipAddress, a);
    }

    void aDocumentWithoutAddressOrSyncReadsAsEmptyAndZero()
    {
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(f->cloud->set("roomrange/g1", {{"id", "g1"}, {"roomRange", "1-5"}, {"ipAddress", ""}}));
        // This document has a numeric id and no roomRange; the count of 1 shows it is not listed.
        runTask(f->cloud->set("roomrange/bad", {{"id", 5}, {"ipAddress", ""}}));
        auto *controller = putController(std::make_unique<SettingController>(), true);
        QTRY_COMPARE(controller->roomRanges.size(), 1);
        // With the preference removed, the address matched is empty, and g1's empty ipAddress
        // comes back as an empty string.
        QCOMPARE(controller->roomRanges.at(0).ipAddress, QString());
        QCOMPARE(controller->roomRanges.at(0).sync, 0);
    }

    void clearingEmptiesTheRangeText()
    {
        auto *controller = putController(std::make_unique<SettingController>(), true);
        controller->roomRangeController = QStringLiteral("1-10");
        controller->clearAllControllers();
        QCOMPARE(controller->roomRangeController.value(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSettingController)
#include "tst_setting_controller.moc"
