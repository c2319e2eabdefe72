/*
 * Checks that the name pattern index is kept per call server address. A load with no stored row
 * resets it to 0. setLocalIndex writes only the current address's row and leaves patternIndex
 * unchanged until the next getLocalLang.
 */
#include "controllers/name_pattern_controller.h"

#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include <QSignalSpy>
#include <QtTest>

class TestNamePatternController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingStoredShowsNamesAsEntered()
    {
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "h1");
        NamePatternController controller;
        // Setting 1 first makes the load's reset to 0 visible.
        controller.patternIndex.set(1);
        runTask(controller.getLocalLang());
        QCOMPARE(controller.patternIndex.value(), 0);
    }

    void setChangesTheIndexOnlyAfterTheNextLoad()
    {
        DatabaseFixture f;
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, "h1");
        NamePatternController controller;
        QSignalSpy updated(&controller, &ObservableController::updated);
        runTask(controller.setLocalIndex(1));
        QCOMPARE(controller.patternIndex.value(), 0);
        QCOMPARE(updated.count(), 1);
        runTask(controller.getLocalLang());
        QCOMPARE(controller.patternIndex.value(), 1);
        QCOMPARE(runTask(f.db.getDisplayName("h1")), std::optional<qint64>(1));
        QVERIFY(!runTask(f.db.getDisplayName("h2")).has_value());
    }
};

QTEST_GUILESS_MAIN(TestNamePatternController)
#include "tst_name_pattern_controller.moc"
