// The settings page as the clerk uses it: its rows, banners and version, the reset of the
// current call server's data with its dialog, the full re-send to tools/callserver-sim through
// its two dialogs, and About through the host's URL opener.
#include "support/fake_url_opener.h"
#include "support/scripted_cloud_store.h"
#include "view/front_desk_fixture.h"
#include "view/settings/settings_dialog.h"
#include "view/settings/settings_screen.h"
#include "widgets/banner_widget.h"
#include "widgets/custom_item_card.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Pushes a new settings screen directly rather than through a route, then shows the navigator and
// waits until it is exposed so mouse clicks reach the rows.
SettingsScreen *openSettings(FrontDeskFixture &desk)
{
    auto *screen = new SettingsScreen;
    desk.navigator->push(screen);
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    return screen;
}

// QVERIFY here returns only from this helper, not from the calling test, after recording the
// failure. The click goes to the widget's centre.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Taps the row and gives the dialog it opened.
SettingsDialog *tapForDialog(SettingsScreen *screen, const QString &row)
{
    QSignalSpy shown(screen, &SettingsScreen::dialogShown);
    tap(screen->row(row));
    return shown.isEmpty() ? nullptr : shown.first().first().value<SettingsDialog *>();
}

// Taps the reset dialog's "Yes" and gives what the reset reported; nothing when it never ended.
std::optional<bool> confirmReset(SettingsScreen *screen, SettingsDialog *dialog)
{
    // Waits up to 10 s for resetFinished. Returning nullopt lets a test tell a reset that never
    // ended apart from one that reported failure.
    QSignalSpy finished(screen, &SettingsScreen::resetFinished);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    if (finished.isEmpty() && !finished.wait(10000))
        return std::nullopt;
    return finished.first().first().toBool();
}

// Opens both re-send questions and gives them.
std::pair<QPointer<SettingsDialog>, QPointer<SettingsDialog>> openResendDialogs(SettingsScreen *screen)
{
    // Confirming the first dialog must show the second one during the click. Otherwise second is
    // null. QPointer lets callers see either dialog being deleted.
    QPointer<SettingsDialog> first = tapForDialog(screen, QStringLiteral("Overwrite Orvel Database"));
    if (!first)
        return {};
    QSignalSpy shown(screen, &SettingsScreen::dialogShown);
    QTest::mouseClick(first->confirmButton(), Qt::LeftButton);
    QPointer<SettingsDialog> second = shown.isEmpty() ? nullptr : shown.first().first().value<SettingsDialog *>();
    return {first, second};
}

// Collects the document paths of one cloud collection, so tests can check exactly which documents
// remain.
QStringList cloudPaths(FrontDeskFixture &desk, const QString &collection)
{
    QStringList paths;
    for (const CloudDocument &doc : desk.cloudDocuments(collection))
        paths << doc.path;
    return paths;
}
} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // SettingsDialog* must be registered so QSignalSpy can store it in a QVariant and value<>()
    // can read it back.
    void initTestCase() { qRegisterMetaType<SettingsDialog *>(); }
    // Runs after every test function. It restores the application version, unsets the
    // documentation URL variable and removes any registered URL opener, so no test's setup leaks
    // into the next.
    void cleanup()
    {
        QCoreApplication::setApplicationVersion(QString());
        qunsetenv("CORVANE_DOCS_URL");
        PluginRegistry::instance().remove(QString::fromLatin1(UrlOpener::pluginName));
    }

    // Exactly one trailing ".0" is dropped: "1.0.0" becomes "1.0" and "2.0" becomes "2". "1.10"
    // stays as it is, because its last piece is 10, not 0.
    void versionDropsOneTrailingZero_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3.1.0") << "3.1.0" << "3.1";
        QTest::newRow("3.1.2") << "3.1.2" << "3.1.2";
        QTest::newRow("1.2.0") << "1.2.0" << "1.2";
        QTest::newRow("2.0") << "2.0" << "2";
        QTest::newRow("1.0.0") << "1.0.0" << "1.0";
        QTest::newRow("1.10") << "1.10" << "1.10";
    }
    void versionDropsOneTrailingZero()
    {
        QFETCH(QString, product);
        QFETCH(QString, shown);
        QCOMPARE(SettingsScreen::displayVersion(product), shown);
    }

    // The version is set before the screen is built, since the Version row reads it then. Tapping
    // that row leaves the navigator's depth unchanged.
    void showsTheTwelveRowsInOrderAndTheVersion()
    {
        FrontDeskFixture desk;
        QCoreApplication::setApplicationVersion(QStringLiteral("3.1.0"));
        SettingsScreen *screen = openSettings(desk);
        QCOMPARE(screen->rowTitles(),
                 (QStringList{"App Configuration", "Profile Manager", "Room Range", "Display Name Order", "Search",
                              "Mandatory Fields", "Preferences", "Language", "Reset Settings", "About",
                              "Overwrite Orvel Database", "Version"}));
        auto *version = screen->row(QStringLiteral("Version"))->findChild<QLabel *>(QStringLiteral("versionText"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("3.1"));
        // The Version row leads nowhere.
        const int depth = desk.navigator->depth();
        tap(screen->row(QStringLiteral("Version")));
        QCOMPARE(desk.navigator->depth(), depth);
    }

    // Each row pushes its route with no arguments.
    void routeRowsOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("route");
        QTest::newRow("profile") << "Profile Manager" << "/addProfile";
        QTest::newRow("room range") << "Room Range" << "/roomRange";
        QTest::newRow("name order") << "Display Name Order" << "/nameOrder";
        QTest::newRow("search") << "Search" << "/searchProfile";
        QTest::newRow("mandatory") << "Mandatory Fields" << "/mandatory";
        QTest::newRow("language") << "Language" << "/language";
    }
    void routeRowsOpenTheirScreens()
    {
        QFETCH(QString, row);
        QFETCH(QString, route);
        FrontDeskFixture desk;
        SettingsScreen *screen = openSettings(desk);
        tap(screen->row(row));
        QCOMPARE(desk.topRoute(), route);
        QVERIFY(desk.topArguments().isEmpty());
    }

    // The banner follows the connectivity flags with no explicit rebuild. Online without the link
    // shows the link message, offline shows the internet message, and online with the link up
    // removes the banner. The twelve rows stay after each change.
    void bannersFollowTheWatcher()
    {
        FrontDeskFixture desk;
        SettingsScreen *screen = openSettings(desk);
        const auto shownBanner = [screen] {
            auto *banner = screen->content()->findChild<BannerWidget *>();
            return banner ? banner->message() : QString();
        };
        QCOMPARE(shownBanner(), QStringLiteral("Orvel Disconnected"));
        desk.connectivity()->isOnline = false;
        QCOMPARE(shownBanner(), QStringLiteral("Internet disconnected"));
        desk.connectivity()->isOnline = true;
        desk.connectivity()->connectionEstablished = true;
        QCOMPARE(shownBanner(), QString());
        QCOMPARE(screen->rowTitles().size(), 12);
    }

    // Rooms 101 (occupied) and 102 and range r1 belong to the current address. One room and one
    // range belong to another address. After a confirmed reset only the other address's documents
    // remain, and both the local rooms and the status list are empty.
    void resetDeletesTheCurrentServersDataAndClosesTheDialog()
    {
        FrontDeskFixture desk;
        desk.addRoom("101", "Ann Lee", "2026-03-07", "2026-03-09");
        desk.addGuest("101", "Ann Lee");
        desk.addRoom("102");
        runTask(desk.cloud->set(QStringLiteral("roomrange/r1"), {{"roomRange", "101-102"}, {"ipAddress", desk.address()}}));
        runTask(desk.cloud->set(QStringLiteral("rooms/other"), {{"roomNumber", "101"}, {"ipAddress", "10.9.9.9"}}));
        runTask(desk.cloud->set(QStringLiteral("roomrange/other"), {{"roomRange", "1-5"}, {"ipAddress", "10.9.9.9"}}));
        runTask(findController<StatusController>()->getIpAndSetRoomData());
        QCOMPARE(findController<StatusController>()->statusData.value().size(), 2);
        SettingsScreen *screen = openSettings(desk);

        QPointer<SettingsDialog> dialog = tapForDialog(screen, QStringLiteral("Reset Settings"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Reset Orvel Data Confirmation"));
        QCOMPARE(dialog->text(), QStringLiteral("Are you sure you want to delete all the records"));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Yes"));
        QCOMPARE(dialog->closeButton()->text(), QStringLiteral("No"));

        QCOMPARE(confirmReset(screen, dialog), std::optional<bool>(true));
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(cloudPaths(desk, "rooms"), QStringList{"rooms/other"});
        QCOMPARE(cloudPaths(desk, "roomrange"), QStringList{"roomrange/other"});
        // The current server's rows are gone, and the room list shows it.
        QVERIFY(desk.localRooms().isEmpty());
        QVERIFY(findController<StatusController>()->statusData.value().isEmpty());
    }

    // "No" deletes the dialog, so the QPointer becomes null, and after settling both stores still
    // hold room 101.
    void noKeepsEverything()
    {
        FrontDeskFixture desk;
        desk.addRoom("101");
        SettingsScreen *screen = openSettings(desk);
        QPointer<SettingsDialog> dialog = tapForDialog(screen, QStringLiteral("Reset Settings"));
        QVERIFY(dialog);
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        desk.settle();
        QCOMPARE(desk.cloudDocuments("rooms").size(), 1);
        QCOMPARE(desk.localRoomNumbers(), QStringList{"101"});
    }

    // The scripted store wraps the real cloud and refuses writes under "rooms/". Registering it as
    // the cloud plugin makes the screen use it. The reset reports false, the dialog stays visible
    // and not busy with the store's message, and the local room is kept too.
    void aFailedResetKeepsTheDialogOpenWithItsError()
    {
        FrontDeskFixture desk;
        desk.addRoom("101");
        auto scripted = std::make_shared<ScriptedCloudStore>(desk.cloud);
        scripted->failWritesTo = QStringLiteral("rooms/");
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, scripted);
        SettingsScreen *screen = openSettings(desk);
        QPointer<SettingsDialog> dialog = tapForDialog(screen, QStringLiteral("Reset Settings"));
        QVERIFY(dialog);

        QCOMPARE(confirmReset(screen, dialog), std::optional<bool>(false));
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY2(dialog->errorText().startsWith(QStringLiteral("Reset failed: ")), qPrintable(dialog->errorText()));
        QVERIFY(dialog->errorText().contains(QStringLiteral("write refused")));
        QVERIFY(!dialog->isBusy());
        QCOMPARE(desk.localRoomNumbers(), QStringList{"101"});
        QCOMPARE(desk.cloudDocuments("rooms").size(), 1);
    }

    // Offline, the reset reports false and the dialog closes. The reason appears as a snack bar on
    // the page, and neither store loses its room.
    void withoutTheCloudTheResetIsRefusedOnThePage()
    {
        FrontDeskFixture desk;
        desk.addRoom("101");
        desk.connectivity()->isOnline = false;
        SettingsScreen *screen = openSettings(desk);
        QPointer<SettingsDialog> dialog = tapForDialog(screen, QStringLiteral("Reset Settings"));
        QVERIFY(dialog);

        QCOMPARE(confirmReset(screen, dialog), std::optional<bool>(false));
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(desk.snackBars(), QStringList{"The cloud cannot be reached, so nothing was deleted. Try the reset again when the desk is online"});
        QCOMPARE(desk.localRoomNumbers(), QStringList{"101"});
        QCOMPARE(desk.cloudDocuments("rooms").size(), 1);
    }

    // An empty address gives a fixture with no current call server. The reset reports false and
    // the dialog stays with that reason. The cloud document and the local database file are left
    // in place.
    void withoutACurrentServerTheResetSaysSo()
    {
        FrontDeskFixture desk{QString()};
        runTask(desk.cloud->set(QStringLiteral("rooms/a"), {{"roomNumber", "101"}, {"ipAddress", "10.0.0.1"}}));
        SettingsScreen *screen = openSettings(desk);
        QPointer<SettingsDialog> dialog = tapForDialog(screen, QStringLiteral("Reset Settings"));
        QVERIFY(dialog);
        QCOMPARE(confirmReset(screen, dialog), std::optional<bool>(false));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->errorText(), QStringLiteral("No call server profile is saved, so nothing was deleted"));
        QCOMPARE(desk.cloudDocuments("rooms").size(), 1);
        QVERIFY(QFile::exists(DatabaseHelper::databasePath()));
    }

    // Three rooms are stored: 101 occupied, 102 vacant, 007 occupied. With the link connected,
    // both questions are checked, and then the second one is confirmed.
    void resendSendsEveryRoomToTheCallServer()
    {
        FrontDeskFixture desk;
        desk.addRoom("101", "Ann Lee", "2026-03-07", "2026-03-09");
        desk.addRoom("102");
        desk.addRoom("007", "Maria de la Cruz", "2026-03-07", "2026-03-08");
        QVERIFY(desk.connectLink());
        SettingsScreen *screen = openSettings(desk);

        auto [first, second] = openResendDialogs(screen);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Confirm Deletion"));
        QVERIFY(first->text().startsWith(QStringLiteral("This action will send all information about the Checked-in state")));
        QCOMPARE(first->confirmButton()->text(), QStringLiteral("Continue"));
        QCOMPARE(first->closeButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(second);
        QCOMPARE(second->windowTitle(), QStringLiteral("Are you sure?"));
        QCOMPARE(second->confirmButton()->text(), QStringLiteral("Yes"));
        QCOMPARE(second->closeButton()->text(), QStringLiteral("Cancel"));

        QSignalSpy done(screen, &SettingsScreen::resendFinished);
        QTest::mouseClick(second->confirmButton(), Qt::LeftButton);
        // Both QPointers being null means both dialogs were deleted after the final confirm.
        QTRY_VERIFY(!first && !second);
        QVERIFY(!done.isEmpty() || done.wait(10000));
        // After the seven expected records arrive, settling for 300 ms gives any extra record time
        // to show up before the exact comparison. An occupied room sends two records and the
        // vacant one sends one, all framed by a first and a last record.
        QVERIFY(desk.waitForRecords(7));
        desk.settle(300);
        // In the order the rooms are stored; paddings byte-exact.
        const QStringList rooms = [&] {
            QStringList numbers;
            for (const RoomModel &room : runTask(DatabaseHelper().getAllRoomsGuestNames()))
                numbers << room.roomNumber;
            return numbers;
        }();
        QCOMPARE(rooms, (QStringList{"101", "102", "007"}));
        QCOMPARE(desk.sim.records(), (QStringList{"GRS       ", "CHK0   101", "NAM1 Ann Lee              101", "CHK1 102",
                                                  "CHK0   007", "NAM1 Maria de la Cruz     007", "END       "}));
    }

    void cancellingEitherResendQuestionSendsNothing_data()
    {
        QTest::addColumn<bool>("inSecond");
        QTest::newRow("first") << false;
        QTest::newRow("second") << true;
    }
    // Cancelling in the first question (the second is never opened, so it stays null) or in the
    // second sends nothing. The queued_message table is also empty, so nothing is held back for
    // later either.
    void cancellingEitherResendQuestionSendsNothing()
    {
        QFETCH(bool, inSecond);
        FrontDeskFixture desk;
        desk.addRoom("101", "Ann Lee");
        QVERIFY(desk.connectLink());
        SettingsScreen *screen = openSettings(desk);
        QPointer<SettingsDialog> first;
        QPointer<SettingsDialog> second;
        if (inSecond) {
            std::tie(first, second) = openResendDialogs(screen);
            QVERIFY(second);
            QTest::mouseClick(second->closeButton(), Qt::LeftButton);
        } else {
            first = tapForDialog(screen, QStringLiteral("Overwrite Orvel Database"));
            QVERIFY(first);
            QTest::mouseClick(first->closeButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(!first && !second);
        desk.settle(300);
        QCOMPARE(desk.sim.records(), QStringList());
        QCOMPARE(runTask(DatabaseHelper().rawTexts(QStringLiteral("SELECT message FROM queued_message"), {})), QStringList());
    }

    // The empty row uses the built-in address; the other row sets the variable.
    void aboutOpensTheDocumentationPage_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::newRow("built-in address") << QString();
        QTest::newRow("configured address") << "https://docs.example.org/desk";
    }
    // The variable is set before the fixture and screen exist, so it is in place when the URL is
    // read. The fake opener records each URL, and exactly one https URL equal to
    // documentationUrl() is expected.
    void aboutOpensTheDocumentationPage()
    {
        QFETCH(QString, configured);
        if (!configured.isEmpty())
            qputenv("CORVANE_DOCS_URL", configured.toUtf8());
        FrontDeskFixture desk;
        auto opener = std::make_shared<FakeUrlOpener>();
        PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
        SettingsScreen *screen = openSettings(desk);
        tap(screen->row(QStringLiteral("About")));
        QTRY_COMPARE(opener->opened.size(), 1);
        QCOMPARE(opener->opened.first(), SettingsScreen::documentationUrl());
        QVERIFY(opener->opened.first().scheme() == QLatin1String("https"));
        if (!configured.isEmpty())
            QCOMPARE(opener->opened.first(), QUrl(configured));
    }

    // One row registers an opener that refuses; the other registers none at all. Either way
    // openAbout() throws "Could not launch " followed by the URL.
    void aboutThatCannotOpenSaysCouldNotLaunch_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("opener refuses") << true;
        QTest::newRow("no opener") << false;
    }
    void aboutThatCannotOpenSaysCouldNotLaunch()
    {
        QFETCH(bool, registered);
        FrontDeskFixture desk;
        auto opener = std::make_shared<FakeUrlOpener>();
        opener->openable = false;
        if (registered)
            PluginRegistry::instance().add<UrlOpener>(QString::fromLatin1(UrlOpener::pluginName), opener);
        SettingsScreen *screen = openSettings(desk);
        QString error;
        try {
            // runTask passes the task's exception on here. If nothing is thrown, error stays empty
            // and the comparison that follows fails.
            runTask(screen->openAbout());
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("Could not launch ") + SettingsScreen::documentationUrl().toString());
        QVERIFY(opener->opened.isEmpty());
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
