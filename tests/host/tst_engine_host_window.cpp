/*
 * Tests EngineHostWindow and runHost against the test module in CORVANE_TEST_MODULE_DIR. The
 * module records what it saw in a ModuleProbe in PluginRegistry and is steered by environment
 * variables. Each case clears the registry and those variables in init, builds a project with
 * testProject, opens the window and waits on the event loop. The module's entry runs after the
 * plug-ins are registered, and the window shows only once something is drawn into the view. Other
 * cases cover runHost's exit codes, how gatherArguments converts arguments, and where the data
 * folder lies.
 */
#include "engine_host_window.h"
#include "host_entry.h"
#include "plugin_registration.h"
#include "platform/connectivity.h"
#include "platform/display_info.h"
#include "platform/file_selector.h"
#include "platform/plugin_registry.h"
#include "platform/url_opener.h"
#include "platform/window_control.h"
#include "test_module/module_probe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestEngineHostWindow : public QObject {
    Q_OBJECT

    static EngineProject testProject(const QStringList &commandLine = {QStringLiteral("corvanedesk")})
    {
        // entryArguments are what the module's entry receives. The program-only row below shows
        // the program name is dropped.
        EngineProject project = EngineProject::forDataFolder(QStringLiteral(CORVANE_TEST_MODULE_DIR));
        project.entryArguments = gatherArguments(commandLine);
        return project;
    }
    static std::shared_ptr<ModuleProbe> probe()
    {
        // Null until the module's entry runs, because the module itself registers the probe.
        return PluginRegistry::instance().get<ModuleProbe>(ModuleProbe::pluginName);
    }

private Q_SLOTS:
    void init()
    {
        // Removing the probe makes a null probe() mean the module has not entered yet in this
        // case.
        PluginRegistry::instance().clear();
        qunsetenv("CORVANE_TEST_MODULE_RESULT");
        qunsetenv("CORVANE_TEST_MODULE_DRAW");
        qunsetenv("CORVANE_TEST_MODULE_FAIL_LATER");
    }

    void staysHiddenUntilTheFirstFrame()
    {
        EngineHostWindow window(testProject());
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QVERIFY(!window.isVisible());
        QVERIFY(!probe()); // the module runs on the event loop, after the plug-ins are in place
        QTRY_VERIFY(window.isVisible());
        // The entry ran exactly once for one openWindow.
        QCOMPARE(probe()->entries, 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("corvanedesk"));
        QCOMPARE(window.pos(), QPoint(10, 10));
        QCOMPARE(window.size(), QSize(1280, 720));
    }

    // A module whose start-up has not built anything yet (or failed before its root) leaves the
    // view empty: there is no frame, and the window stays hidden.
    void staysHiddenWhileTheModuleHasDrawnNothing()
    {
        qputenv("CORVANE_TEST_MODULE_DRAW", "never");
        EngineHostWindow window(testProject());
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QTRY_VERIFY(probe());
        QTest::qWait(50); // the turns in which a frame would be drawn
        QVERIFY(!window.isVisible());
    }

    void showsWhenTheModuleDrawsAfterItsEntry()
    {
        qputenv("CORVANE_TEST_MODULE_DRAW", "later");
        EngineHostWindow window(testProject());
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QTRY_VERIFY(probe());
        // One pass of events just after the entry: the label comes 50 ms later, so the window must
        // still be hidden here.
        QCoreApplication::processEvents();
        QVERIFY(!window.isVisible());
        QTRY_VERIFY(window.isVisible());
        QVERIFY(window.viewController()->view()->findChild<QLabel *>());
    }

    void aStartThatFailsAfterTheEntryEndsTheProgramWithOne()
    {
        qputenv("CORVANE_TEST_MODULE_DRAW", "never");
        // The entry itself returns 0, then sets the start-failed property to 2 on a later turn.
        // runHost must still end with 1, not 2.
        qputenv("CORVANE_TEST_MODULE_FAIL_LATER", "2");
        // Were the failure missed, a close would end the program with 0 instead of it running on.
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, this, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (qobject_cast<EngineHostWindow *>(widget))
                    widget->close();
        });
        // A long fallback, so a missed failure ends the run with 0 instead of hanging.
        closer.start(10000);
        QCOMPARE(runHost(testProject()), 1);
        QCOMPARE(probe()->entries, 1);
    }

    void viewFillsTheClientArea()
    {
        EngineHostWindow window(testProject());
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QTRY_VERIFY(window.isVisible());
        QWidget *view = window.viewController()->view();
        // The module was handed the same widget the window's view controller holds, and it is the
        // window's child.
        QCOMPARE(probe()->view.data(), view);
        QCOMPARE(view->parentWidget(), &window);
        QCOMPARE(view->geometry(), window.rect());
        window.resize(900, 650);
        // The view follows the window after a resize as well.
        QTRY_COMPARE(view->geometry(), window.rect());
    }

    void pluginsAreRegisteredInOrderBeforeTheModuleStarts()
    {
        EngineHostWindow window(testProject());
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QTRY_VERIFY(probe());
        // The same list must match both what the module saw at entry and nativePluginOrder().
        const QStringList expected{"cloud_firestore", "network_connectivity", "file_selector", "cloud_auth", "cloud_app", "cloud_storage",
                                   "localisation", "display_info", "sharing", "url_opener", "window_control"};
        QCOMPARE(probe()->pluginsAtEntry, expected);
        QCOMPARE(nativePluginOrder(), expected);
        auto &registry = PluginRegistry::instance();
        QVERIFY(registry.get<NetworkConnectivity>(QString::fromLatin1(kNetworkConnectivityPlugin)));
        QVERIFY(registry.get<FileSelector>(FileSelector::pluginName));
        QVERIFY(registry.get<DisplayInfo>(DisplayInfo::pluginName));
        QVERIFY(registry.get<UrlOpener>(UrlOpener::pluginName));
        auto control = registry.get<WindowControl>(WindowControl::pluginName);
        QVERIFY(control);
        // setTitle is a coroutine; waitFor runs it to the end before the title is checked.
        QCoro::waitFor(control->setTitle(QStringLiteral("Tessavane")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tessavane")); // controls the host's main window
    }

    void argumentsReachTheModuleAsUtf8_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("program only") << QStringList{"corvanedesk"} << QStringList{};
        QTest::newRow("accents and blanks") << QStringList{"corvanedesk", QString::fromUtf8("Zoë"), "a b", ""}
                                            << QStringList{QString::fromUtf8("Zoë"), "a b", ""};
    }
    void argumentsReachTheModuleAsUtf8()
    {
        QFETCH(QStringList, commandLine);
        QFETCH(QStringList, expected);
        EngineHostWindow window(testProject(commandLine));
        QVERIFY(window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        QTRY_VERIFY(probe());
        QCOMPARE(probe()->arguments, expected);
    }

    void processArgumentsAsGiven_data()
    {
        QTest::addColumn<QByteArrayList>("argv");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("program only") << QByteArrayList{"corvanedesk"} << QByteArrayList{};
        // Options Qt itself understands, such as -reverse, are passed through to the module
        // untouched.
        QTest::newRow("Qt's own options are the module's") << QByteArrayList{"corvanedesk", "-reverse", "-style", "fusion"}
                                                           << QByteArrayList{"-reverse", "-style", "fusion"};
        QTest::newRow("UTF-8 kept") << QByteArrayList{"corvanedesk", "Zo\xc3\xab", ""} << QByteArrayList{"Zo\xc3\xab", ""};
        // Each malformed argument becomes empty instead of being dropped, so "ok" keeps its fourth
        // place.
        QTest::newRow("invalid UTF-8 is empty") << QByteArrayList{"corvanedesk", "a\xff", "\xc3", "\xed\xa0\x80", "ok"}
                                                << QByteArrayList{"", "", "", "ok"};
    }
    void processArgumentsAsGiven()
    {
        QFETCH(QByteArrayList, argv);
        QFETCH(QByteArrayList, expected);
        // Pointers into argv's byte arrays, valid while argv lives in this scope.
        std::vector<const char *> raw;
        for (const QByteArray &argument : argv)
            raw.push_back(argument.constData());
        QCOMPARE(gatherArguments(int(raw.size()), raw.data()), expected);
    }

    void failsWithoutAUsableModule_data()
    {
        QTest::addColumn<QString>("moduleContent");
        QTest::newRow("missing") << QString();
        QTest::newRow("not a library") << QStringLiteral("garbage");
    }
    void failsWithoutAUsableModule()
    {
        QFETCH(QString, moduleContent);
        QTemporaryDir data;
        // A null string means no app.so at all; otherwise app.so is a file whose content is not a
        // library.
        if (!moduleContent.isNull()) {
            QFile module(data.filePath(QStringLiteral("app.so")));
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(moduleContent.toUtf8());
        }
        EngineHostWindow window(EngineProject::forDataFolder(data.path()));
        QVERIFY(!window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
        // No view controller exists when the module cannot be loaded, and runHost reports the
        // failure with 1.
        QVERIFY(!window.viewController());
        QCOMPARE(runHost(EngineProject::forDataFolder(data.path())), 1);
    }

    void failsWhenTheModuleLacksItsEntry()
    {
        QTemporaryDir data;
        // A real shared library that is not an application module.
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_TEST_MODULE_DIR "/../../bin/data/libcorvane_core.so"),
                            data.filePath(QStringLiteral("app.so"))));
        EngineHostWindow window(EngineProject::forDataFolder(data.path()));
        QVERIFY(!window.openWindow(QStringLiteral("corvanedesk"), QPoint(10, 10), QSize(1280, 720)));
    }

    void aModuleThatCannotStartEndsTheProgramWithOne()
    {
        // The entry returns 3, yet runHost ends with 1.
        qputenv("CORVANE_TEST_MODULE_RESULT", "3");
        QCOMPARE(runHost(testProject()), 1);
    }

    void closingTheWindowEndsTheProgramWithZero()
    {
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && qobject_cast<EngineHostWindow *>(widget))
                    widget->close();
        });
        // Every 10 ms the timer closes any visible host window, so the run ends soon after the
        // window shows.
        closer.start(10);
        QCOMPARE(runHost(testProject()), 0);
        QVERIFY(probe());
        // The QPointer was cleared when the window destroyed the view.
        QVERIFY(!probe()->view); // the view went with the window
    }

    void dataFolderIsBesideTheExecutableWhateverTheWorkingDirectory()
    {
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // The working directory is moved to show the folder follows applicationDirPath, not the
        // current path. It is restored at once so later cases are unaffected.
        QDir::setCurrent(elsewhere.path());
        const QString folder = EngineProject::dataFolderBesideExecutable();
        QDir::setCurrent(before);
        QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
        const EngineProject project = EngineProject::forDataFolder(folder);
        // The module and the assets both sit inside that data folder.
        QCOMPARE(project.modulePath, folder + QStringLiteral("/app.so"));
        QCOMPARE(project.assetsPath, folder + QStringLiteral("/assets"));
    }
};

QTEST_MAIN(TestEngineHostWindow)
#include "tst_engine_host_window.moc"
