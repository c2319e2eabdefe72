/*
 * Tests the add-profile screen inside a real navigator: its default fields, how a language change
 * treats fields the clerk emptied, refusals of bad ports and addresses, and hosts that pass the
 * pattern but give no IPv4 address. It also checks that a save connects to a simulated call server
 * over TCP, stores the trimmed profile and pulls that server's rooms and language from the cloud
 * store. A last test checks that an unreachable server is reported and then retried until it
 * appears. A scaled timer service is installed for the whole class. Each test resets preferences,
 * the controller registry and the socket manager singleton, and installs an in-memory queued
 * message store.
 */
#include "app_localiazation/app_translation.h"
#include "controllers/connectivity_controller.h"
#include "controllers/data_handler_controller.h"
#include "controllers/language_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "controllers/socket_controller.h"
#include "link/queued_message_store.h"
#include "runtime/controller_registry.h"
#include "server_manager.h"
#include "service/database_helper.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "socket_managers.h"
#include "support/callserver_sim_process.h"
#include "support/embedded_cloud_registration.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/memory_queued_message_store.h"
#include "support/temp_data_dir.h"
#include "view/app_routes.h"
#include "view/navigation/navigator.h"
#include "view/profile/add_profile_screen.h"
#include "view/profile/profile_detail_cell.h"
#include "utils/controller_registrations.h"
#include "widgets/snack_bar.h"

#include <QProcess>
#include <QTcpServer>
#include <QRegularExpression>
#include <QtTest>

// Every wait of the link runs twenty times faster; the call server is real, over TCP.
class TestAddProfileScreen : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempDataDir> m_data;
    std::unique_ptr<EmbeddedCloudRegistration> m_cloud;
    std::unique_ptr<LogCapture> m_log;
    // Installed in initTestCase. m_previousTime keeps the service it replaced so cleanupTestCase
    // can put it back.
    QtTimerService m_fastTime{0.05};
    TimerService *m_previousTime = nullptr;
    std::unique_ptr<Navigator> m_nav;

    // Pushes /aboutUs first so a screen lies under the add-profile screen for a save to return to.
    // Snack bars are rooted at the navigator so titledSnackBar can find them among its children.
    AddProfileScreen *open()
    {
        m_nav = std::make_unique<Navigator>();
        m_nav->setRoutes(AppRoutes::appRoutes());
        m_nav->resize(1150, 750);
        m_nav->show();
        SnackBar::setRootWindow(m_nav.get());
        m_nav->pushNamed(QStringLiteral("/aboutUs"));
        auto *screen = qobject_cast<AddProfileScreen *>(m_nav->pushNamed(QStringLiteral("/addProfile")));
        return screen;
    }
    // Cells 0, 1 and 2 hold the name, address and port. Select-all and delete clear the default
    // first, so an empty string leaves the field empty rather than keeping "Default Profile" or
    // "5010".
    static void fill(AddProfileScreen *screen, const QString &name, const QString &address, const QString &port)
    {
        const QStringList texts = {name, address, port};
        for (int i = 0; i < 3; ++i) {
            QLineEdit *edit = screen->cell(i)->field()->lineEdit();
            edit->selectAll();
            edit->del();
            QTest::keyClicks(edit, texts.at(i));
        }
    }
    // Untitled snack bars are ignored. The first titled one found is returned, or null when there
    // is none.
    SnackBar *titledSnackBar() const
    {
        for (auto *bar : m_nav->findChildren<SnackBar *>())
            if (bar->isTitled())
                return bar;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_previousTime = TimerService::install(&m_fastTime);
        // Forces English so the error and snack-bar texts below compare as written.
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("en_US")));
    }
    void cleanupTestCase() { TimerService::install(m_previousTime); }

    void init()
    {
        m_data = std::make_unique<TempDataDir>();
        m_cloud = std::make_unique<EmbeddedCloudRegistration>();
        m_log = std::make_unique<LogCapture>();
        PreferenceStore::instance().reload();
        ControllerRegistry::instance().reset();
        // A connection left by the previous test would otherwise carry into this one through the
        // singleton.
        SocketManager::resetInstance();
        // Queued messages go to memory for this test. Cleanup installs null again.
        QueuedMessageStore::install(std::make_shared<MemoryQueuedMessageStore>());
        putController(std::make_unique<ConnectivityController>(), true);
        putController(std::make_unique<ProfileController>(), true);
    }
    void cleanup()
    {
        // The navigator and its screens go first. The 50 ms wait lets deferred deletions and
        // pending events run before the registry and socket manager are reset.
        m_nav.reset();
        QTest::qWait(50);
        ControllerRegistry::instance().reset();
        SocketManager::resetInstance();
        QueuedMessageStore::install(nullptr);
        m_log.reset();
        m_cloud.reset();
        m_data.reset();
    }

    void firstOpeningShowsTheDefaults()
    {
        AddProfileScreen *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->cell(0)->text(), QStringLiteral("Default Profile"));
        QCOMPARE(screen->cell(1)->text(), QString());
        QCOMPARE(screen->cell(2)->text(), QStringLiteral("5010"));
    }

    void aLanguageChangeKeepsWhatTheClerkEmptied()
    {
        AddProfileScreen *screen = open();
        // Empties the name and port and types an address, then switches the locale.
        fill(screen, QString(), QStringLiteral("127.0.0.1"), QString());
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("de_DE")));
        // After the switch to German the emptied name and port stay empty and are not refilled
        // with the defaults.
        QCOMPARE(screen->cell(0)->text(), QString());
        QCOMPARE(screen->cell(1)->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(screen->cell(2)->text(), QString());
        Translations::instance().setLocale(UiLocale::fromCode(QStringLiteral("en_US")));
    }

    void refusedFieldsStoreNothingAndKeepTheScreen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("message");
        // Each row names the cell that should carry the error. 65536 is one past the largest
        // 16-bit port.
        QTest::newRow("empty port") << "127.0.0.1" << "" << 2 << "Valid Port";
        QTest::newRow("port 65536") << "127.0.0.1" << "65536" << 2 << "Valid Port";
        QTest::newRow("empty address") << "" << "5010" << 1 << "Please Enter IP Address";
        QTest::newRow("host name followed by other characters") << "pbx.hotel.com%x" << "5010" << 1 << "Invalid IP";
    }
    void refusedFieldsStoreNothingAndKeepTheScreen()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(int, cell);
        QFETCH(QString, message);
        AddProfileScreen *screen = open();
        fill(screen, QStringLiteral("Desk"), address, port);
        // Calls the save slot directly instead of pressing a button.
        screen->_saveProfile();
        QCOMPARE(screen->cell(cell)->field()->errorText(), message);
        QCOMPARE(m_nav->top(), screen);
        QVERIFY(!PreferenceStore::instance().contains(PreferenceKeys::profile));
        // Without a stored profile the reconnection stops at the empty port, silently.
        QTest::qWait(100);
        QVERIFY(!titledSnackBar());
    }

    void unusableHostStoresNothingAndSaysSo_data()
    {
        QTest::addColumn<QString>("address");
        // Accepted by the address pattern, but no IPv4 address comes of it.
        QTest::newRow("IPv4 behind www") << "http://www.10.0.0.6";
        QTest::newRow("IPv4 behind https www") << "https://www.10.0.0.6";
    }
    void unusableHostStoresNothingAndSaysSo()
    {
        QFETCH(QString, address);
        // A stored address is set beforehand so the test can show that a refused save leaves it
        // unchanged.
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, QStringLiteral("10.0.0.5"));
        AddProfileScreen *screen = open();
        fill(screen, QStringLiteral("Desk"), address, QStringLiteral("5010"));
        screen->_saveProfile();
        // Polled, because this error may be set only after _saveProfile returns, unlike the
        // refusals above.
        QTRY_COMPARE(screen->cell(1)->field()->errorText(), QStringLiteral("Invalid IP"));
        QCOMPARE(m_nav->top(), screen);
        QVERIFY(!PreferenceStore::instance().contains(PreferenceKeys::profile));
        QCOMPARE(PreferenceStore::instance().getString(PreferenceKeys::ipAddress), std::optional<QString>(QStringLiteral("10.0.0.5")));
        QTest::qWait(100);
        QVERIFY(!titledSnackBar());
    }

    void saveConnectsToTheCallServer_data()
    {
        // "%1" is the simulator's port.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::newRow("as typed") << "127.0.0.1" << "%1";
        QTest::newRow("blanks around address and port") << " 127.0.0.1 " << "%1 ";
    }
    void saveConnectsToTheCallServer()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        // Port 0 lets the system choose a free port. The simulator prints a LISTENING line, and
        // the regex takes its last field as that port.
        QProcess sim;
        sim.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/callserver-sim"));
        sim.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("0")});
        sim.start();
        QVERIFY(sim.waitForStarted());
        QByteArray out;
        // The comma expression adds new output on every poll before testing it, so a line split
        // across reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((out += sim.readAllStandardOutput(), out.contains("LISTENING")), 5000);
        const auto match = QRegularExpression(QStringLiteral("LISTENING \\S+ (\\d+)")).match(QString::fromUtf8(out));
        QVERIFY2(match.hasMatch(), out.constData());
        const QString simPort = match.captured(1);

        // What another desk of this call server left in the cloud: a checked-in room and German.
        installCloudSyncHooks();
        putController(std::make_unique<LanguageController>(), true);
        runTask(m_cloud->store().set(QStringLiteral("rooms/r101"),
                                     {{"id", "r101"}, {"roomNumber", "101"}, {"guestName", "Ada Lee"}, {"ipAddress", "127.0.0.1"},
                                      {"checkInDate", "2026-03-07"}, {"checkOutDate", "2026-03-09"}, {"sync", 1}}));
        runTask(m_cloud->store().add(QStringLiteral("language_index"), {{"language", 4}, {"ipAddress", "127.0.0.1"}}));

        AddProfileScreen *screen = open();
        // port.arg fills in the simulator's port. In the second row "%1 " becomes, for example,
        // "40123 " with its trailing blank.
        fill(screen, QStringLiteral("Front desk"), address, port.arg(simPort));
        screen->_saveProfile();
        // The screen closes at once; the reconnection goes on without it.
        QVERIFY(!qobject_cast<AddProfileScreen *>(m_nav->top()));
        QTRY_VERIFY_WITH_TIMEOUT(titledSnackBar(), 10000);
        QCOMPARE(titledSnackBar()->title(), QStringLiteral("Connection Established"));
        QCOMPARE(titledSnackBar()->message(), QStringLiteral("Connection Successfully Established"));
        QVERIFY(findController<ConnectivityController>()->connectionEstablished.value());
        QCOMPARE(ServerManager::instance().host, QStringLiteral("127.0.0.1"));
        QCOMPARE(ServerManager::instance().port, simPort.toInt());
        // Stored without the blanks around them: the address is the current call server's key.
        const QString stored = PreferenceStore::instance().getString(PreferenceKeys::profile).value_or(QString());
        // The stored profile text is searched for the s1Port and s1Ip entries with the blanks
        // removed.
        QVERIFY2(stored.contains(QStringLiteral("\"s1Port\":\"%1\"").arg(simPort)), qPrintable(stored));
        QVERIFY2(stored.contains(QStringLiteral("\"s1Ip\":\"127.0.0.1\"")), qPrintable(stored));
        QCOMPARE(PreferenceStore::instance().getString(PreferenceKeys::ipAddress), std::optional<QString>(QStringLiteral("127.0.0.1")));
        out += sim.readAllStandardOutput();
        // The simulator's output must show ENQ by the time the connection is reported.
        QVERIFY2(out.contains("ENQ"), out.constData());
        // Then the call server's data comes down from the cloud store, language included.
        QVERIFY(ControllerRegistry::instance().isRegistered<DataHandlerController>());
        // Rooms are read by the saved address, and the wait allows up to 5 s for the cloud data to
        // arrive.
        QTRY_COMPARE_WITH_TIMEOUT(runTask(DatabaseHelper().getRooms(QStringLiteral("127.0.0.1"))).size(), 1, 5000);
        QCOMPARE(runTask(DatabaseHelper().getRooms(QStringLiteral("127.0.0.1"))).first().guestName, QStringLiteral("Ada Lee"));
        QTRY_COMPARE(findController<LanguageController>()->languageIndex.value(), 4);
        QTRY_VERIFY(!findController<DataHandlerController>()->getLoading());

        // The socket is closed before the simulator is killed.
        SocketManager::instance().close();
        sim.kill();
        sim.waitForFinished();
    }

    void unreachableCallServerIsReportedAndTriedAgainEvery60s()
    {
        // Faster still here: the call server comes up two minutes after the save.
        QtTimerService fasterTime{0.02};
        // The destructor runs when the test leaves its scope, including on an early return from a
        // failed QVERIFY. It closes the link first and only then reinstalls the previous service,
        // m_fastTime.
        struct Restore {
            TimerService *previous;
            ~Restore()
            {
                // The link's own waits run on this test's timers: nothing of it may outlive them.
                runTask(SocketManager::instance().close());
                TimerService::install(previous);
            }
        } restore{TimerService::install(&fasterTime)};

        // A port nobody listens on: the attempts fail, and 3 s after them the clerk is told.
        QTcpServer probe;
        // Binding to port 0 on localhost and closing at once yields a port that is free and now
        // has no listener.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();

        AddProfileScreen *screen = open();
        fill(screen, QStringLiteral("Front desk"), QStringLiteral("127.0.0.1"), QString::number(port));
        screen->_saveProfile();
        QTRY_VERIFY_WITH_TIMEOUT(titledSnackBar(), 20000);
        QCOMPARE(titledSnackBar()->title(), QStringLiteral("Connection Failed"));
        QCOMPARE(titledSnackBar()->message(), QStringLiteral("Please Enter Correct IP"));
        QVERIFY(!findController<ConnectivityController>()->connectionEstablished.value());
        // A failed connection leaves the manager without a socket.
        QVERIFY(!SocketManager::instance().socket());

        // The saved address stays current: a check-in made now waits for its call server, and
        // the link goes on trying every 60 s.
        SocketController sender;
        runTask(sender.sendMessage(QStringLiteral("CHK0   101")));
        const QString attempt = QStringLiteral("Attempting to connect to 127.0.0.1..%1.").arg(port);
        // Counts the attempts logged so far, so the wait below passes only on a new attempt made
        // after the message was sent.
        const auto attempts = m_log->all().count(attempt);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->all().count(attempt) > attempts, 20000);

        // More than two minutes after the save the call server is back, and the record arrives.
        CallServerSimProcess sim;
        // The simulator listens on the same port that the profile saved.
        QVERIFY(sim.start({}, port));
        // The only record received is the check-in that was sent while the link was down.
        QTRY_COMPARE_WITH_TIMEOUT(sim.records(), QStringList{QStringLiteral("CHK0   101")}, 20000);
        QTRY_VERIFY(findController<ConnectivityController>()->connectionEstablished.value());
    }
};

QTEST_MAIN(TestAddProfileScreen)
#include "tst_add_profile_screen.moc"
