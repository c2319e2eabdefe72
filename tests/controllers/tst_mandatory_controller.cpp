/*
 * Tests the mandatory-fields controller, which keeps nine guest fields, each with a tick flag and
 * a colour, and stores the ticked keys per call server. decodeMandatory turns a stored value into
 * nine flags, and applyStoredKeys marks those fields as stored. setFieldSelection ticks or unticks
 * one field, and loadSelectedFields and saveSelections read and write the list for the address in
 * the preference store. onInit must run before the per-field flags and colours exist, so each test
 * touching them calls it first. HeldDatabase and StartedTask let one test keep a save pending
 * while the store is held.
 */
#include "support/embedded_cloud_registration.h"
#include "controllers/mandatory_controller.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"
#include "support/held_database.h"
#include "support/started_task.h"
#include "runtime/app_error.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Flags = QList<bool>;
// This is the expected decode when nothing or an empty list is stored: all nine fields count as
// mandatory.
const Flags allNine(9, true);

// A fresh local store whose current call server "h1" has `stored` as its mandatory fields
// (nothing stored when absent).
struct ServerFixture : DatabaseFixture {
    // The address is set before inserting, and a row is written only when a list is given. That
    // keeps "no row" and "empty list" as distinct cases.
    explicit ServerFixture(const std::optional<QStringList> &stored = std::nullopt)
    {
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "h1");
        if (stored)
            runTask(db.insertMandatoryFields(*stored, "h1"));
    }
    // Reads the "keys" entry of the row stored for "h1", so callers expect such a row to exist.
    QStringList storedKeys() { return runTask(db.getMandatoryFields("h1"))->value("keys").toStringList(); }
};
} // namespace

class TestMandatoryController : public QObject {
    Q_OBJECT
    EmbeddedCloudRegistration m_cloud;
    // Loads started by the controllers never reach the user's own data folder.
    TempDataDir m_data;
private Q_SLOTS:
    // Whenever the stored list is non-empty, First Name and Last Name come back true, even when it
    // holds only an unknown key. For example, {"Email", "Check-out Time"} sets positions 0, 1, 3
    // and 7. A QStringList decodes just like a QVariantList of texts.
    void decode_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Flags>("expected");
        //                                                              F     L     Ph     Em     CiD    CoD    CiT    CoT    N
        QTest::newRow("nothing stored") << QVariant() << allNine;
        QTest::newRow("empty list") << QVariant(QVariantList{}) << allNine;
        QTest::newRow("phone") << QVariant(QVariantList{"Phone"}) << Flags{true, true, true, false, false, false, false, false, false};
        QTest::newRow("names implied") << QVariant(QVariantList{"Email", "Check-out Time"})
                                       << Flags{true, true, false, true, false, false, false, true, false};
        QTest::newRow("string list") << QVariant(QStringList{"Number of Guests"})
                                     << Flags{true, true, false, false, false, false, false, false, true};
        QTest::newRow("unknown key only") << QVariant(QVariantList{"Fax"})
                                          << Flags{true, true, false, false, false, false, false, false, false};
        QTest::newRow("all listed") << QVariant(QVariantList{"First Name", "Last Name", "Phone", "Email", "Check-in Date",
                                                             "Check-out Date", "Check-in Time", "Check-out Time", "Number of Guests"})
                                    << allNine;
    }
    void decode()
    {
        QFETCH(QVariant, stored);
        QFETCH(Flags, expected);
        QCOMPARE(MandatoryController::decodeMandatory(stored), expected);
    }

    // Only lists of texts decode. A plain string, a number, a list of numbers or a map must each
    // throw TypeError.
    void decodeRejectsWhatIsNotAListOfTexts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("undecodable text") << QVariant(QString("First Name"));
        QTest::newRow("number") << QVariant(5);
        QTest::newRow("list of numbers") << QVariant(QVariantList{1, 2});
        QTest::newRow("object") << QVariant(QVariantMap{{"Phone", true}});
    }
    void decodeRejectsWhatIsNotAListOfTexts()
    {
        QFETCH(QVariant, stored);
        MandatoryController controller;
        controller.onInit();
        // Email (index 3) is ticked first, so the check after the throw shows the controller kept
        // its earlier state.
        controller.setFieldSelection(3, true);
        QVERIFY_THROWS_EXCEPTION(TypeError, controller.applyStoredKeys(stored));
        // Nothing changed before the error.
        QCOMPARE(controller.selectedKeys(), QStringList{"Email"});
    }

    // fieldKeys is filled at construction, but selectedFlags stays empty until onInit builds nine
    // flags and colours. Every label equals its key.
    void startsWithNineUntickedFieldsLabelledByTheirKeys()
    {
        MandatoryController controller;
        QCOMPARE(controller.fieldKeys.size(), 9);
        QVERIFY(controller.selectedFlags.isEmpty());
        controller.onInit();
        QCOMPARE(controller.selectedFlags.size(), 9);
        QCOMPARE(controller.fieldColors.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QVERIFY(!controller.selectedFlags.at(i)->value());
            QCOMPARE(controller.fieldColors.at(i)->value(), MandatoryController::untickedColor);
            QCOMPARE(controller.getFieldLabel(i), controller.fieldKeys.at(i));
        }
        QCOMPARE(controller.getFieldLabel(4), QString("Check-in Date"));
    }

    // tickedColor marks a tick not yet stored, storedColor a field in the stored list, and
    // untickedColor the rest. Applying {"Phone"} stores the name fields and Phone while the
    // earlier tick on Number of Guests keeps tickedColor.
    void storedFieldsAreBlackOthersKeepTheirState()
    {
        MandatoryController controller;
        controller.onInit();
        controller.setFieldSelection(8, true);
        QCOMPARE(controller.fieldColors.at(8)->value(), MandatoryController::tickedColor);
        controller.applyStoredKeys(QVariantList{"Phone"});
        QCOMPARE(controller.selectedKeys(), (QStringList{"First Name", "Last Name", "Phone", "Number of Guests"}));
        QCOMPARE(controller.fieldColors.at(2)->value(), MandatoryController::storedColor);
        QCOMPARE(controller.fieldColors.at(8)->value(), MandatoryController::tickedColor);
        QCOMPARE(controller.fieldColors.at(3)->value(), MandatoryController::untickedColor);
    }

    // Each setFieldSelection call emits updated once, so a tick followed by an untick gives a
    // count of 2.
    void untickingRestoresThePrimaryColour()
    {
        MandatoryController controller;
        controller.onInit();
        QSignalSpy updated(&controller, &ObservableController::updated);
        controller.setFieldSelection(2, true);
        controller.setFieldSelection(2, false);
        QVERIFY(!controller.selectedFlags.at(2)->value());
        QCOMPARE(controller.fieldColors.at(2)->value(), MandatoryController::untickedColor);
        QCOMPARE(updated.count(), 2);
    }

    // Loading mirrors decoding: no row and an empty list both select all nine keys, while
    // {"Phone"} gives the two name fields plus Phone.
    void loadMarksStoredFields_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing stored") << QStringList{} << false << MandatoryController::allFieldKeys();
        QTest::newRow("empty list") << QStringList{} << true << MandatoryController::allFieldKeys();
        QTest::newRow("phone") << QStringList{"Phone"} << true << QStringList{"First Name", "Last Name", "Phone"};
    }
    void loadMarksStoredFields()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, store);
        QFETCH(QStringList, expected);
        ServerFixture f(store ? std::optional(stored) : std::nullopt);
        MandatoryController controller;
        controller.onInit();
        runTask(controller.loadSelectedFields());
        QCOMPARE(controller.selectedKeys(), expected);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(controller.fieldColors.at(i)->value(),
                     expected.contains(controller.fieldKeys.at(i)) ? MandatoryController::storedColor : MandatoryController::untickedColor);
    }

    // Saving turns the new Email tick from tickedColor to storedColor. The stored list holds the
    // loaded fields plus Email, in field order.
    void saveStoresTheTickedFields()
    {
        ServerFixture f(QStringList{"Phone"});
        MandatoryController controller;
        controller.onInit();
        runTask(controller.loadSelectedFields());
        controller.setFieldSelection(3, true);
        QCOMPARE(controller.fieldColors.at(3)->value(), MandatoryController::tickedColor);
        runTask(controller.saveSelections());
        QCOMPARE(controller.fieldColors.at(3)->value(), MandatoryController::storedColor);
        QCOMPARE(f.storedKeys(), (QStringList{"First Name", "Last Name", "Phone", "Email"}));
    }

    // A save that comes while a load still reads the local store stores the loaded selection
    // with the clerk's ticks on top, never the blank flags the load has not filled yet.
    void saveWaitsForTheLoadUnderWay_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("as loaded") << true << QStringList{"Email"} << -1 << QStringList{"First Name", "Last Name", "Email"};
        QTest::newRow("phone ticked before the load ended")
            << true << QStringList{"Email"} << 2 << QStringList{"First Name", "Last Name", "Phone", "Email"};
        QTest::newRow("nothing stored") << false << QStringList{} << 2 << MandatoryController::allFieldKeys();
    }
    void saveWaitsForTheLoadUnderWay()
    {
        QFETCH(bool, store);
        QFETCH(QStringList, stored);
        QFETCH(int, ticked);
        QFETCH(QStringList, expected);
        ServerFixture f(store ? std::optional(stored) : std::nullopt);
        MandatoryController controller;
        // The optional lets the save be created inside the inner block and finished after
        // HeldDatabase is gone.
        std::optional<StartedTask> save;
        {
            // onInit and the save both run while held is alive, and the save must still be pending
            // after the event loop has run once.
            HeldDatabase held;
            controller.onInit();
            if (ticked >= 0)
                controller.setFieldSelection(ticked, true);
            save.emplace(controller.saveSelections());
            QCoreApplication::processEvents();
            QVERIFY(!save->done());
        }
        // finish runs the save to its end once the hold is released. For "nothing stored", all
        // nine keys were loaded, so the Phone tick adds nothing.
        QVERIFY(save->finish());
        QCOMPARE(f.storedKeys(), expected);
        QCOMPARE(controller.selectedKeys(), expected);
    }

    // resetFlags clears every tick, yet saving with only Phone ticked still stores both name
    // fields and sets their flags and storedColor.
    void nameRowsAreAlwaysStored()
    {
        ServerFixture f;
        MandatoryController controller;
        controller.onInit();
        runTask(controller.loadSelectedFields());
        controller.resetFlags();
        controller.setFieldSelection(2, true);
        runTask(controller.saveSelections());
        QCOMPARE(f.storedKeys(), (QStringList{"First Name", "Last Name", "Phone"}));
        QVERIFY(controller.selectedFlags.at(0)->value() && controller.selectedFlags.at(1)->value());
        QCOMPARE(controller.fieldColors.at(0)->value(), MandatoryController::storedColor);
    }

    void undecodableStoredTextEndsTheLoad()
    {
        ServerFixture f;
        // This bypasses insertMandatoryFields to put a bare string in the keys column. The load
        // must then throw TypeError and leave no keys selected.
        runTask(f.db.rawQuery("INSERT INTO mandatory_fields (keys, ipAddress) VALUES (?, ?)", {"First Name", "h1"}));
        MandatoryController controller;
        controller.onInit();
        QVERIFY_THROWS_EXCEPTION(TypeError, runTask(controller.loadSelectedFields()));
        QVERIFY(controller.selectedKeys().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMandatoryController)
#include "tst_mandatory_controller.moc"
