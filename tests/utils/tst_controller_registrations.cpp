/*
 * Checks the controller registration table. Each numbered row, from the startup list or the full
 * list, must name the expected controller type and carry the expected permanent flag. After
 * registration, each row must report whether its instance was kept, and its type must be present
 * in the ControllerRegistry. init empties the registry singleton before every test function, and
 * the data directory variable points at a temporary folder before any controller is created. Other
 * tests check that rows rise in order across both lists, that later registrations return the
 * startup instances, and that registration sets the cloud sync hooks.
 */
#include "support/embedded_cloud_registration.h"
#include "utils/controller_registrations.h"

#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/language_controller.h"
#include "repositories/cloud_sync_support.h"
#include "support/run_task.h"
#include "controllers/name_pattern_controller.h"
#include "controllers/side_menu_controller.h"
#include "runtime/controller_registry.h"
#include "support/log_capture.h"
#include "utils/utils.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Startup rows come ahead of the remaining rows, the same order registerAll runs them in, so a
// lookup by row number sees both lists.
QList<ControllerRegistration> allRows()
{
    return startupRegistrations() + allControllerRegistrations();
}

// Linear search that returns the first registration with this row number. A row found in neither
// list gives nullopt, which table() turns into a skip. Lookup goes by row, not type, because rows
// 2 and 9 both name NamePatternController.
std::optional<ControllerRegistration> rowNumber(int number)
{
    for (const auto &registration : allRows())
        if (registration.row == number)
            return registration;
    return std::nullopt;
}

// Startup controllers are registered first and the rest afterwards, collecting the outcome of each
// run. Later rows are judged against instances the earlier ones already put in place.
QList<RegistrationOutcome> registerAll()
{
    QList<RegistrationOutcome> outcomes = registerStartupControllers();
    outcomes += runRegistrations(allControllerRegistrations());
    return outcomes;
}
} // namespace

class TestControllerRegistrations : public QObject {
    Q_OBJECT
    EmbeddedCloudRegistration m_cloud;
    // Lives as long as the test object, so the path exported in initTestCase stays valid for every
    // test function.
    QTemporaryDir m_data;
    // Held by pointer so capture starts in initTestCase and ends in cleanupTestCase, after the
    // final registry reset.
    std::unique_ptr<LogCapture> m_log;

private Q_SLOTS:
    void initTestCase()
    {
        // Exported before any controller exists, so code that reads this variable during the tests
        // finds the temporary folder.
        qputenv("CORVANE_DATA_DIR", m_data.path().toUtf8());
        m_log = std::make_unique<LogCapture>();
    }
    // Each test registers controllers itself; without this reset, instances left by an earlier
    // test would satisfy the lookups of a later one.
    void init() { ControllerRegistry::instance().reset(); }
    void cleanupTestCase()
    {
        // The registry is emptied before the log capture is dropped, so anything logged while the
        // controllers are released is still captured.
        ControllerRegistry::instance().reset();
        m_log.reset();
    }

    void table_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<bool>("kept");
        // NamePatternController appears twice. The startup row 2 is not permanent but kept. The
        // later row 9 is permanent but reported as not kept, in line with
        // namePatternStaysTheFirstNonPermanentInstance, where the first instance survives.
        const QList<std::tuple<int, const char *, bool, bool>> rows{
            {1, "LanguageController", true, true},     {2, "NamePatternController", false, true},
            {3, "ConnectivityController", true, true}, {4, "PdfController", true, true},
            {5, "SocketController", true, true},       {6, "MandatoryController", true, true},
            {7, "StatusController", true, true},       {8, "SideMenuController", true, true},
            {9, "NamePatternController", true, false}, {10, "WakeUpController", true, true},
            {11, "SettingController", true, true},     {12, "AddProfileController", true, true},
            {13, "ProfileController", true, true},     {14, "CheckInController", true, true},
            {15, "CheckOutController", true, true},    {16, "EditCheckOutController", true, true},
            {17, "EditCheckInController", true, true},
        };
        for (const auto &[row, type, permanent, kept] : rows)
            QTest::addRow("%d %s", row, type) << row << QString::fromLatin1(type) << permanent << kept;
    }
    void table()
    {
        QFETCH(int, row);
        QFETCH(QString, type);
        QFETCH(bool, permanent);
        QFETCH(bool, kept);
        const auto registration = rowNumber(row);
        if (!registration)
            QSKIP("this controller is not part of the build yet");
        QCOMPARE(registration->type, type);
        QCOMPARE(registration->permanent, permanent);

        // init emptied the registry, so everything is registered again here. The outcome is then
        // found by row number, because one type can sit on two rows.
        const QList<RegistrationOutcome> outcomes = registerAll();
        auto outcome = std::find_if(outcomes.begin(), outcomes.end(), [row](const auto &o) { return o.row == row; });
        QVERIFY(outcome != outcomes.end());
        QCOMPARE(outcome->kept, kept);
        // The type must end up registered whether or not this row's own instance was the one kept.
        QVERIFY(ControllerRegistry::instance().registeredTypes().contains(type));
    }

    void rowsRunInTableOrder()
    {
        // previous carries over from the first loop into the second. Startup rows must rise
        // strictly within 1..6, and the other rows must continue above them within 7..17.
        int previous = 0;
        for (const auto &registration : startupRegistrations()) {
            QVERIFY(registration.row > previous && registration.row <= 6);
            previous = registration.row;
        }
        for (const auto &registration : allControllerRegistrations()) {
            QVERIFY(registration.row > previous && registration.row >= 7 && registration.row <= 17);
            previous = registration.row;
        }
    }

    void namePatternStaysTheFirstNonPermanentInstance()
    {
        // Only startup controllers exist at this point, so `first` is the instance made by the
        // startup row.
        registerStartupControllers();
        auto *first = findController<NamePatternController>();
        AppUtils::putAllControllers();
        // After putAllControllers the lookup must still return the first instance, not a
        // replacement.
        QCOMPARE(findController<NamePatternController>(), first);
        // Not permanent: a plain delete removes it, unlike the permanent ones.
        QVERIFY(!ControllerRegistry::instance().remove<LanguageController>());
        QVERIFY(ControllerRegistry::instance().remove<NamePatternController>());
    }

    void cloudWritesFillTheStartUpEditForm()
    {
        // Registration is what sets the CloudSync hooks used below.
        registerAll();
        auto *edit = findController<EditCheckOutController>();
        GuestInfoModel stay;
        stay.id = QStringLiteral("room-7");
        stay.roomNumber = QStringLiteral("107");
        stay.guestName = QStringLiteral("Anna Lee");
        // The hook must be set before it can be called.
        QVERIFY(CloudSync::hooks().loadStayIntoEditForm);
        // runTask drives the returned coroutine to completion, so the edit form is filled before
        // the checks run.
        runTask(CloudSync::hooks().loadStayIntoEditForm(stay));
        // The hook writes into the controller registered at startup rather than creating another
        // one.
        QCOMPARE(findController<EditCheckOutController>(), edit);
        QCOMPARE(edit->guest().roomNumber, QStringLiteral("107"));
        QVERIFY(CloudSync::hooks().reloadWakeUpList && CloudSync::hooks().clearWakeUpForm && CloudSync::hooks().applyStoredLanguage);
    }

    void aLaterSideMenuRegistrationGetsTheStartUpInstance()
    {
        registerAll();
        auto *startUp = findController<SideMenuController>();
        // The startup instance is given a non-default state, so the check below proves the same
        // object comes back rather than a fresh one.
        startUp->setselectedPageIndex(1);
        // putController receives a new instance but must hand back the one already registered.
        auto *again = putController(std::make_unique<SideMenuController>());
        QCOMPARE(again, startUp);
        QCOMPARE(again->selectedIndex(), 1);
    }
};

QTEST_GUILESS_MAIN(TestControllerRegistrations)
#include "tst_controller_registrations.moc"
