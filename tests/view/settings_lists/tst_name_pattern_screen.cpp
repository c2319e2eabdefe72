// The name-order list: the stored order's check mark, a tap that stores the choice in both
// stores before the mark moves, the banners, and the texts of the language active at opening.
#include "view/settings_lists/name_pattern_screen.h"

#include "controllers/name_pattern_controller.h"
#include "view/front_desk_fixture.h"

#include <QToolButton>
#include <QtTest>

namespace {
// Nothing is pushed beneath this screen here. The bar test pushes the status screen itself before
// it looks for the back button.
NamePatternScreen *open(FrontDeskFixture &desk)
{
    auto *screen = qobject_cast<NamePatternScreen *>(desk.navigator->pushNamed(QStringLiteral("/nameOrder")));
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    return screen;
}
} // namespace

class TestNamePatternScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkMarkShowsTheStoredOrder()
    {
        FrontDeskFixture desk;
        // Stores order index 1 locally before opening, so the mark is expected on the second row.
        runTask(DatabaseHelper().insertDisplayName(1, desk.address()));
        NamePatternScreen *screen = open(desk);
        QCOMPARE(screen->orders(), QStringList({"First Name, Last Name", "Last Name, First Name"}));
        // Polled, because the stored index is read after the screen opens.
        QTRY_COMPARE(screen->checkedRow(), 1);
    }

    void aTapStoresTheOrderInBothStoresThenMovesTheMark()
    {
        FrontDeskFixture desk;
        NamePatternScreen *screen = open(desk);
        // With nothing stored, the mark starts on row 0.
        QTRY_COMPARE(screen->checkedRow(), 0);
        QSignalSpy stored(screen, &NamePatternScreen::orderStored);
        QWidget *row = screen->findChild<QWidget *>(QStringLiteral("orderRow1"));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        // Waits up to five seconds for orderStored. The checks below then find index 1 in the
        // screen's mark, the controller, the local store and the single cloud document.
        QVERIFY(stored.wait(5000));
        QCOMPARE(screen->checkedRow(), 1);
        QCOMPARE(findController<NamePatternController>()->patternIndex.value(), 1);
        QCOMPARE(runTask(DatabaseHelper().getDisplayName(desk.address())), std::optional<qint64>(1));
        const auto cloud = desk.cloudDocuments(QStringLiteral("display_name"));
        QCOMPARE(cloud.size(), 1);
        QCOMPARE(cloud.first().fields.value("message").toLongLong(), 1);
    }

    void theBarIsPlainWhiteWithBlackIcons()
    {
        FrontDeskFixture desk;
        desk.navigator->pushNamed(QStringLiteral("/status_screen"));
        NamePatternScreen *screen = open(desk);
        auto *bar = screen->findChild<QWidget *>(QStringLiteral("appBar"));
        QVERIFY(bar);
        const QImage shot = bar->grab().toImage();
        // Samples the pixel four in from the bar's right edge, at half the bar's height.
        QCOMPARE(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)), QColor(Qt::white));
        auto *back = bar->findChild<QToolButton *>(QStringLiteral("backButton"));
        QVERIFY(back);
        QCOMPARE(back->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }

    void bannersFollowTheWatcher()
    {
        FrontDeskFixture desk;
        NamePatternScreen *screen = open(desk);
        QCOMPARE(screen->bannerMessage(), QString("Orvel Disconnected"));
        desk.connectivity()->isOnline = false;
        // The message switches as soon as the flag changes, with no wait in between.
        QCOMPARE(screen->bannerMessage(), QString("Internet disconnected"));
    }
};

QTEST_MAIN(TestNamePatternScreen)
#include "tst_name_pattern_screen.moc"
