/*
 * Checks how createCloudStore picks a backend from a settings file in the data directory named by
 * CORVANE_DATA_DIR: with no file, or a file without a project, it opens the embedded store as
 * cloud_store.db there; a file with a project gives Firestore; and a file that cannot be parsed
 * throws AppError. CORVANE_CLOUD_SETTINGS moves the settings path elsewhere. init resets both
 * variables and deletes the file before every test, so no test depends on the order they run in.
 */
#include "cloud/cloud_options.h"
#include "cloud/cloud_store_factory.h"
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCloudStoreFactory : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The file closes when the helper returns, so the settings are on disk before the test reads
    // them.
    void writeSettings(const QByteArray &json)
    {
        QFile file(m_dir.filePath("cloud_settings.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

private Q_SLOTS:
    void init()
    {
        // Points the data directory at this test's temporary directory and clears any settings
        // path override.
        qputenv("CORVANE_DATA_DIR", m_dir.path().toUtf8());
        qunsetenv("CORVANE_CLOUD_SETTINGS");
        QFile::remove(m_dir.filePath("cloud_settings.json"));
    }

    void withoutSettingsTheEmbeddedStoreIsUsed()
    {
        auto store = createCloudStore();
        QVERIFY(dynamic_cast<EmbeddedCloudStore *>(store.get()));
        QVERIFY(QFile::exists(m_dir.filePath("cloud_store.db")));
    }

    void settingsWithoutAProjectKeepTheEmbeddedStore()
    {
        writeSettings(R"({"apiKey": "k"})");
        QVERIFY(dynamic_cast<EmbeddedCloudStore *>(createCloudStore().get()));
    }

    void aConfiguredProjectSelectsFirestore()
    {
        writeSettings(R"({"apiKey": "k", "appId": "1:2:web:3", "projectId": "hotel-desk", "messagingSenderId": "42",
                          "authDomain": "hotel-desk.example", "storageBucket": "b", "measurementId": "G-1",
                          "emulatorHost": "127.0.0.1:9", "email": "desk@hotel.test", "password": "pw", "pollIntervalMs": 250})");
        const auto options = CloudOptions::loadFile(CloudOptions::settingsPath());
        QVERIFY(options.has_value());
        QCOMPARE(options->projectId, QStringLiteral("hotel-desk"));
        QCOMPARE(options->messagingSenderId, QStringLiteral("42"));
        QCOMPARE(options->measurementId, QStringLiteral("G-1"));
        QCOMPARE(options->emulatorHost, QStringLiteral("127.0.0.1:9"));
        QVERIFY(options->hasCredentials());
        QCOMPARE(options->pollIntervalMs, 250);
        QVERIFY(dynamic_cast<FirestoreCloudStore *>(createCloudStore().get()));
    }

    void settingsPathFromTheEnvironment()
    {
        const QString elsewhere = m_dir.filePath("elsewhere.json");
        qputenv("CORVANE_CLOUD_SETTINGS", elsewhere.toUtf8());
        QCOMPARE(CloudOptions::settingsPath(), elsewhere);
        // A settings file that does not exist yields an empty optional, not an error.
        QVERIFY(!CloudOptions::loadFile(elsewhere).has_value());
    }

    void aBrokenSettingsFileIsAnError()
    {
        // Unparsable settings throw instead of falling back to the embedded store.
        writeSettings("projectId = x");
        QVERIFY_THROWS_EXCEPTION(AppError, createCloudStore());
    }
};

QTEST_GUILESS_MAIN(TestCloudStoreFactory)
#include "tst_cloud_store_factory.moc"
