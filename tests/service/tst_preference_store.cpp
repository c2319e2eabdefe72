/*
 * These tests cover PreferenceStore, a singleton that keeps preferences in memory and writes them
 * as one JSON object file under the data folder's company and product folders. TempDataDir points
 * the data folder at a fresh directory and LogCapture collects log texts, so each test sees its
 * own file and warnings. The helpers readFile and writeFile go to the file directly, bypassing the
 * store, to check what is on disk and to plant damaged content. Because the store is shared, tests
 * call reload where they need it to read the current folder's file.
 */
#include "service/app_paths.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/log_capture.h"
#include "support/temp_data_dir.h"

#include <QtTest>

namespace {
// A missing file gives an empty object, and so does unparsable content, since a failed fromJson
// yields a null document.
QJsonObject readFile()
{
    QFile file(PreferenceStore::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
void writeFile(const QByteArray &content)
{
    // The preference folder may not exist yet in a fresh data folder, so it is created before
    // writing.
    QDir().mkpath(QFileInfo(PreferenceStore::filePath()).absolutePath());
    QFile file(PreferenceStore::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class TestPreferenceStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileLiesInTheCompanyAndProductFolderOfTheDataFolder()
    {
        TempDataDir dir;
        // While dir is alive, the data folder is its path.
        QCOMPARE(AppPaths::userDataFolder(), QDir(dir.path()).absolutePath());
        QVERIFY(PreferenceStore::filePath().startsWith(dir.path() + "/" + AppPaths::companyName() + "/" + AppPaths::productName() + "/"));
    }

    void everyChangeIsWrittenWholeUnderThePrefix()
    {
        TempDataDir dir;
        LogCapture log;
        auto &prefs = PreferenceStore::instance();
        // Each setter returns true when the value reached the file; compare the false return when
        // the folder cannot be made.
        QVERIFY(prefs.setString(PreferenceKeys::ipAddress, "10.0.0.5"));
        QVERIFY(prefs.setBool(PreferenceKeys::isFirstLaunch, true));
        QVERIFY(prefs.setString(PreferenceKeys::profile, "{\"pName\":\"a\"}"));
        QVERIFY(prefs.setStringList(PreferenceKeys::selectedFields, {"First Name", "Email"}));
        QJsonObject onDisk = readFile();
        // On disk each key carries the "corvane." prefix, and the file holds exactly the four
        // values set.
        QCOMPARE(onDisk.value("corvane.ipAddress").toString(), QStringLiteral("10.0.0.5"));
        QCOMPARE(onDisk.value("corvane.isFirstLaunch").toBool(), true);
        QCOMPARE(onDisk.size(), 4);

        // Removing a key rewrites the file without it.
        QVERIFY(prefs.remove(PreferenceKeys::ipAddress));
        onDisk = readFile();
        QVERIFY(!onDisk.contains("corvane.ipAddress"));

        prefs.reload(); // a new run reads the file back
        QVERIFY(!prefs.contains(PreferenceKeys::ipAddress));
        QCOMPARE(prefs.getBool(PreferenceKeys::isFirstLaunch), std::optional<bool>(true));
        QCOMPARE(prefs.getStringList(PreferenceKeys::selectedFields), std::optional<QStringList>(QStringList{"First Name", "Email"}));
        QCOMPARE(prefs.getString(PreferenceKeys::profile), std::optional<QString>("{\"pName\":\"a\"}"));
        // a key of another kind reads as missing
        QVERIFY(!prefs.getString(PreferenceKeys::isFirstLaunch));
        // port was never set here, so it reads as missing too.
        QVERIFY(!prefs.getString(PreferenceKeys::port));
    }

    void followsTheDataFolder()
    {
        LogCapture log;
        auto &prefs = PreferenceStore::instance();
        {
            TempDataDir first;
            // The value is written while first is the data folder; once second replaces it, the
            // store no longer reports the key.
            prefs.setString(PreferenceKeys::port, "5010");
        }
        TempDataDir second;
        QVERIFY(!prefs.contains(PreferenceKeys::port));
    }

    void invalidFileIsKeptAsideAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("{\"corvane.ipAddress\": ");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        // The binary row is built with an explicit length of 3 because its first byte is zero and
        // would end a C string.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3);
    }
    void invalidFileIsKeptAsideAndStoreStartsEmpty()
    {
        QFETCH(QByteArray, content);
        TempDataDir dir;
        LogCapture log;
        writeFile(content);
        auto &prefs = PreferenceStore::instance();
        // Reloading an invalid file leaves the store empty, logs exactly one warning and copies
        // the file aside as shared_preferences.json.corrupt-* with the same bytes.
        prefs.reload();
        QVERIFY(!prefs.contains(PreferenceKeys::ipAddress));
        QCOMPARE(log.texts(LogLevel::Warning).size(), 1);
        const QStringList backups = QDir(QFileInfo(PreferenceStore::filePath()).absolutePath())
                                        .entryList({"shared_preferences.json.corrupt-*"}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QFile backup(QFileInfo(PreferenceStore::filePath()).absolutePath() + "/" + backups.first());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), content);

        // After the bad file has been set aside, a new write produces a valid file again.
        QVERIFY(prefs.setString(PreferenceKeys::ipAddress, "h"));
        QCOMPARE(readFile().value("corvane.ipAddress").toString(), QStringLiteral("h"));
    }

    void unwritableFolderKeepsValueInMemoryAndLogs()
    {
        TempDataDir dir;
        LogCapture log;
        // The company folder is a plain file, so the preference folder cannot be made.
        QFile blocker(dir.path() + "/" + AppPaths::companyName());
        // An empty file with the company name takes the place of the folder, so the preference
        // folder cannot be created under it.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto &prefs = PreferenceStore::instance();
        // The write fails and setString returns false, yet the value stays readable in memory and
        // one warning is logged.
        QVERIFY(!prefs.setString(PreferenceKeys::ipAddress, "h"));
        QCOMPARE(prefs.getString(PreferenceKeys::ipAddress), std::optional<QString>("h"));
        QCOMPARE(log.texts(LogLevel::Warning).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "tst_preference_store.moc"
