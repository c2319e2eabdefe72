/*
 * Tests the home screen's side rail with three entries (Status, Wake Up, Settings) and the page
 * each one shows, reading pages by name through pageName. The selected entry is kept as a stored
 * home page index. Clicking an entry writes that index, and a HomeScreen built later opens on the
 * page it names, so every test sets the index before it constructs a HomeScreen. Each test gets a
 * fresh DeskEnvironment from init, which cleanup destroys.
 */
#include "constant/colors.h"
#include "view/desk_environment.h"
#include "view/home/home_screen.h"
#include "view/navigation/placeholder_screen.h"

#include <QtTest>

namespace {
// A placeholder reports its screenName and any other page reports its class name, so each data row
// can name the page it expects with a single string.
QString pageName(Screen *page)
{
    if (auto *placeholder = qobject_cast<PlaceholderScreen *>(page))
        return placeholder->screenName();
    return QString::fromLatin1(page->metaObject()->className());
}
} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT
    // The room-status page looks up the start-up controllers and stores it uses.
    std::optional<DeskEnvironment> m_desk;
private Q_SLOTS:
    // A new environment for each test, so controllers and stores never carry over from one test to
    // the next.
    void init() { m_desk.emplace(); }
    void cleanup() { m_desk.reset(); }

    void comesUpOnRoomStatus()
    {
        // HomeScreen picks its first page from the stored index (see
        // selectionSurvivesANewHomeScreen), and an earlier test may have left that index
        // elsewhere.
        setHomePageIndex(0);
        HomeScreen home;
        home.resize(1150, 750);
        home.show();
        QCOMPARE(home.rail()->selectedIndex(), 0);
        QCOMPARE(pageName(home.page()), QStringLiteral("RoomStatusScreen"));
        QCOMPARE(home.rail()->label(0), QStringLiteral("Status"));
        QCOMPARE(home.rail()->label(1), QStringLiteral("Wake Up"));
        QCOMPARE(home.rail()->label(2), QStringLiteral("Settings"));
    }

    void railSelectionShowsThePage_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("wake up") << 1 << "WakeUpScreen";
        QTest::newRow("settings") << 2 << "SettingsScreen";
        // The index was set to 0 just before the click, so this row clicks the entry that is
        // already selected.
        QTest::newRow("status") << 0 << "RoomStatusScreen";
    }
    void railSelectionShowsThePage()
    {
        QFETCH(int, entry);
        QFETCH(QString, page);
        setHomePageIndex(0);
        HomeScreen home;
        home.resize(1150, 750);
        home.show();
        QTest::mouseClick(home.rail(), Qt::LeftButton, {}, home.rail()->entryRect(entry).center());
        // The click also stores the index, so the next HomeScreen would open on this entry.
        QCOMPARE(homePageIndex(), entry);
        QCOMPARE(home.rail()->selectedIndex(), entry);
        QCOMPARE(pageName(home.page()), page);
    }

    void settingsThenStatusShowsStatusWithTheIndicatorOnIt()
    {
        setHomePageIndex(0);
        HomeScreen home;
        home.resize(1150, 750);
        home.show();
        QTest::mouseClick(home.rail(), Qt::LeftButton, {}, home.rail()->entryRect(2).center());
        Screen *settings = home.page();
        QTest::mouseClick(home.rail(), Qt::LeftButton, {}, home.rail()->entryRect(0).center());
        QCOMPARE(pageName(home.page()), QStringLiteral("RoomStatusScreen"));
        // Comparing the pointers shows that the page was replaced, not just renamed.
        QVERIFY(home.page() != settings);
        const QImage rail = home.rail()->grab().toImage();
        const QPoint statusIndicator(home.rail()->entryRect(0).center().x() - 22, home.rail()->entryRect(0).top() + 12);
        const QPoint settingsIndicator(home.rail()->entryRect(2).center().x() - 22, home.rail()->entryRect(2).top() + 12);
        // Both points sit at the same offset inside their own entries. Only the selected Status
        // entry may show the primary colour there.
        QCOMPARE(rail.pixelColor(statusIndicator), primaryColor);
        QCOMPARE(rail.pixelColor(settingsIndicator), QColor::fromRgba(0xFFD9D9D9));
    }

    void selectionSurvivesANewHomeScreen()
    {
        setHomePageIndex(1);
        HomeScreen home;
        home.show();
        QCOMPARE(pageName(home.page()), QStringLiteral("WakeUpScreen"));
        // Puts the index back to Status for any later HomeScreen.
        setHomePageIndex(0);
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"
