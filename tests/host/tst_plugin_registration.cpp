/*
 * Checks that registerNativePlugins only records the cloud store plug-in and that
 * defaultCloudStore opens the store when it is first called. Settings JSON that is bad throws
 * AppError at that call. A data folder that cannot be created also throws there. A usable folder
 * gets cloud_store.db only at the first call, and later calls return the same store. init and
 * cleanup clear the process-wide PluginRegistry so no registration from one test carries into the
 * next.
 */
#include "cloud/cloud_store.h"
#include "engine/view_controller.h"
#include "plugin_registration.h"
#include "platform/plugin_registry.h"
#include "runtime/app_error.h"
#include "support/temp_data_dir.h"

#include <QFile>
#include <QtTest>

// The host registers the plug-ins without opening the cloud store: a bad cloud settings file or
// data folder fails where the module connects its cloud client, inside its guarded zone.
class TestPluginRegistration : public QObject {
    Q_OBJECT

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        // On failure QVERIFY returns only from this helper; the failure is recorded but the test
        // body goes on running.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void init() { PluginRegistry::instance().clear(); }
    void cleanup()
    {
        PluginRegistry::instance().clear();
        qunsetenv("CORVANE_CLOUD_SETTINGS");
    }

    void badCloudSettingsFailAtTheFirstUseNotAtRegistration_data()
    {
        QTest::addColumn<QByteArray>("settings");
        // Cut short, this text cannot be parsed at all.
        QTest::newRow("cut short") << QByteArray("[1,2");
        // This text parses, but as an array where an object is needed, so the row reaches the
        // shape check rather than the parser.
        QTest::newRow("not an object") << QByteArray("[1,2]");
    }
    void badCloudSettingsFailAtTheFirstUseNotAtRegistration()
    {
        QFETCH(QByteArray, settings);
        TempDataDir data;
        writeFile(data.path() + QStringLiteral("/cloud_settings.json"), settings);
        Engine engine(EngineProject::forDataFolder(data.path()));
        registerNativePlugins(engine);
        // Registration succeeds even with the bad file, so the failure can only come from the call
        // below.
        QVERIFY(PluginRegistry::instance().contains(kCloudStorePlugin));
        QVERIFY_THROWS_EXCEPTION(AppError, defaultCloudStore());
    }

    void aDataFolderThatCannotBeWrittenFailsAtTheFirstUse()
    {
        TempDataDir data;
        writeFile(data.path() + QStringLiteral("/file"), "x");
        // The data folder is pointed below a regular file, so no folder can ever be created at
        // that path.
        qputenv("CORVANE_DATA_DIR", (data.path() + QStringLiteral("/file/data")).toUtf8());
        Engine engine(EngineProject::forDataFolder(data.path()));
        registerNativePlugins(engine);
        bool failed = false;
        try {
            defaultCloudStore();
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
    }

    void theEmbeddedStoreOpensAtTheFirstUse()
    {
        TempDataDir data;
        Engine engine(EngineProject::forDataFolder(data.path()));
        registerNativePlugins(engine);
        // Registration alone must not have created the database file.
        QVERIFY(!QFile::exists(data.path() + QStringLiteral("/cloud_store.db")));
        const auto store = defaultCloudStore();
        QVERIFY(store);
        // A second call returns the same store rather than opening another one.
        QCOMPARE(defaultCloudStore(), store);
        QVERIFY(QFile::exists(data.path() + QStringLiteral("/cloud_store.db")));
    }
};

QTEST_MAIN(TestPluginRegistration)
#include "tst_plugin_registration.moc"
