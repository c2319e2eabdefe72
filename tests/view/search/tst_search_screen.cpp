// The guest search as the clerk uses it: the suggestions under the field, the keyboard, the
// trimmed search, and the read-only result grid ordered by room number.
#include "controllers/search_by_data_controller.h"
#include "support/click_button.h"
#include "view/front_desk_fixture.h"
#include "view/search/search_screen.h"
#include "view/search/search_status_data_source.h"
#include "widgets/banner_widget.h"
#include "widgets/suggestion_field.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Pushes the status screen first so cancel has somewhere to return to, then pushes the search
// route. The navigator is shown and exposed so key and mouse events reach the widgets. Returns
// null if the route does not give a SearchScreen.
SearchScreen *openSearch(FrontDeskFixture &desk)
{
    desk.navigator->pushNamed(QStringLiteral("/status_screen"));
    auto *screen = qobject_cast<SearchScreen *>(desk.navigator->pushNamed(QStringLiteral("/searchProfile")));
    desk.navigator->show();
    QTest::qWaitForWindowExposed(desk.navigator.get());
    return screen;
}

// Adds an occupied room and a guest with the same number and name. Every stay gets the same dates,
// so the check-out column is identical in every row.
void stay(FrontDeskFixture &desk, const QString &number, const QString &name)
{
    desk.addRoom(number, name, QStringLiteral("2026-03-07"), QStringLiteral("2026-03-09"));
    desk.addGuest(number, name);
}

// The line edit is focused first, so key clicks reach the field's own handling, which filters and
// drives the suggestions.
void type(SearchScreen *screen, const QString &text)
{
    screen->field()->lineEdit()->setFocus();
    QTest::keyClicks(screen->field()->lineEdit(), text);
}

// Waits until the suggestions for the field's text have arrived and are offered.
bool offerSettles(SearchScreen *screen, const QString &expectedFirst)
{
    // Suggestions arrive asynchronously. This polls for up to 5 s until the first offered entry
    // equals the expected one, then reports whether that happened.
    return QTest::qWaitFor([&] { return screen->field()->offered().value(0) == expectedFirst; }, 5000);
}

// Reads one column's display text row by row from the screen's data source. A missing data source
// gives an empty list.
QStringList column(SearchScreen *screen, int col)
{
    QStringList out;
    auto *source = screen->dataSource();
    for (int row = 0; source && row < source->rowCount(); ++row)
        out << source->index(row, col).data().toString();
    return out;
}

// The spy is attached before the search is spawned, so a searchFinished emitted during spawn is
// still caught. Otherwise it waits up to 5 s, and the result says whether the search finished at
// all.
bool search(SearchScreen *screen)
{
    QSignalSpy done(screen, &SearchScreen::searchFinished);
    spawn(screen->search());
    return !done.isEmpty() || done.wait(5000);
}
} // namespace

class TestSearchScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The grid exists only when there are results. A fresh screen and a search with no match both
    // leave it absent, with the controller's results empty.
    void startsEmptyAndStaysEmptyWhenNothingIsFound()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        SearchScreen *screen = openSearch(desk);
        QVERIFY(screen);
        QCOMPARE(screen->field()->text(), QString());
        QVERIFY(!screen->grid());
        type(screen, QStringLiteral("Nobody"));
        QVERIFY(search(screen));
        QVERIFY(!screen->grid());
        QVERIFY(screen->controller()->results.isEmpty());
    }

    // Rooms "10", "007" and "9" come back as 7, 9, 10. Sorting is by numeric value and the display
    // drops leading zeros; plain string order would put "10" before "9". The names follow their
    // rooms, and the grid has four header sections.
    void resultsAreOrderedByRoomNumberWithoutLeadingZeros()
    {
        FrontDeskFixture desk;
        stay(desk, "10", "Ann Lee");
        stay(desk, "007", "Ann Berg");
        stay(desk, "9", "Ann Novak");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Ann"));
        QVERIFY(search(screen));
        QVERIFY(screen->grid());
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), (QStringList{"7", "9", "10"}));
        QCOMPARE(column(screen, SearchStatusDataSource::GuestNameColumn), (QStringList{"Ann Berg", "Ann Novak", "Ann Lee"}));
        QCOMPARE(column(screen, SearchStatusDataSource::CheckOutDateColumn), (QStringList{"2026-03-09", "2026-03-09", "2026-03-09"}));
        QCOMPARE(screen->dataSource()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Room Number"));
        QCOMPARE(screen->grid()->horizontalHeader()->count(), 4);
    }

    // A room with an empty number sorts after every numbered room and is shown as an empty cell.
    void aRoomWithoutANumberIsShownLast()
    {
        FrontDeskFixture desk;
        stay(desk, "", "Ann Empty");
        stay(desk, "3", "Ann Three");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Ann"));
        QVERIFY(search(screen));
        QVERIFY(screen->grid());
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), (QStringList{"3", ""}));
        QCOMPARE(column(screen, SearchStatusDataSource::GuestNameColumn), (QStringList{"Ann Three", "Ann Empty"}));
    }

    // Name order 0 shows the name as entered. Order 1 reverses the words, so "Anna Maria Smith"
    // becomes "Smith Maria Anna".
    void nameOrderOneShowsTheWordsReversed_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as entered") << 0 << "Anna Maria Smith";
        QTest::newRow("last name first") << 1 << "Smith Maria Anna";
    }
    void nameOrderOneShowsTheWordsReversed()
    {
        QFETCH(int, order);
        QFETCH(QString, shown);
        FrontDeskFixture desk;
        desk.setNameOrder(order);
        stay(desk, "201", "Anna Maria Smith");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Smith"));
        QVERIFY(search(screen));
        QCOMPARE(column(screen, SearchStatusDataSource::GuestNameColumn), QStringList{shown});
    }

    // "vaca" offers "vacant" first. Picking it runs a search without the Search button and lists
    // only the rooms without a guest, 102 and 103, with "vacant" in the name column. The occupied
    // room 101 is left out.
    void pickingVacantListsTheFreeRooms()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        desk.addRoom("102");
        desk.addRoom("103");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("vaca"));
        QVERIFY(offerSettles(screen, QStringLiteral("vacant")));
        QVERIFY(screen->field()->isOfferShown());
        QSignalSpy shown(screen, &SearchScreen::resultsShown);
        screen->field()->pick(0);
        QCOMPARE(screen->field()->text(), QStringLiteral("vacant"));
        QVERIFY(shown.wait(5000));
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), (QStringList{"102", "103"}));
        QCOMPARE(column(screen, SearchStatusDataSource::GuestNameColumn), (QStringList{"vacant", "vacant"}));
    }

    // "ann" matches "Ann Lee" and "Annika Berg" but not "Bo Lee", so matching ignores case. Here
    // the first match is highlighted at once. Down moves to row 1, and Return picks "Annika Berg"
    // and searches it, leaving only room 102.
    void keyboardMovesTheHighlightAndEnterPicks()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        stay(desk, "102", "Annika Berg");
        stay(desk, "103", "Bo Lee");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("ann"));
        QVERIFY(offerSettles(screen, QStringLiteral("Ann Lee")));
        QCOMPARE(screen->field()->offered(), (QStringList{"Ann Lee", "Annika Berg"}));
        // The first match is highlighted; Down moves on, Up moves back.
        QCOMPARE(screen->field()->highlightedRow(), 0);
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Down);
        QCOMPARE(screen->field()->highlightedRow(), 1);
        QSignalSpy shown(screen, &SearchScreen::resultsShown);
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Return);
        QCOMPARE(screen->field()->text(), QStringLiteral("Annika Berg"));
        QVERIFY(shown.wait(5000));
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), QStringList{"102"});
    }

    // Clicking Search while the list is open searches the typed "an", not the highlighted "Jan de
    // Vries". All three names contain "an" in some case, so all three rows appear in room order.
    // After settling the list is closed.
    void aClickOnSearchWithTheListOpenSearchesTheTypedText()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Jan de Vries");
        stay(desk, "102", "Hanna Berg");
        stay(desk, "103", "Anton Meyer");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("an"));
        QVERIFY(offerSettles(screen, QStringLiteral("Jan de Vries")));
        QVERIFY(screen->field()->isOfferShown());
        QSignalSpy done(screen, &SearchScreen::searchFinished);
        QVERIFY(clickButton(screen, QStringLiteral("Search")));
        QVERIFY(!done.isEmpty() || done.wait(5000));
        QCOMPARE(screen->field()->text(), QStringLiteral("an"));
        QCOMPARE(column(screen, SearchStatusDataSource::GuestNameColumn), (QStringList{"Jan de Vries", "Hanna Berg", "Anton Meyer"}));
        desk.settle(200);
        QVERIFY(!screen->field()->isOfferShown());
    }

    // "Zed" matches nothing, so no row is highlighted. Return then neither changes the text nor
    // starts a search, and no grid is built.
    void enterWithNothingHighlightedDoesNothing()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Zed"));
        desk.settle(200);
        QCOMPARE(screen->field()->offered(), QStringList());
        QCOMPARE(screen->field()->highlightedRow(), -1);
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Return);
        desk.settle(200);
        QCOMPARE(screen->field()->text(), QStringLiteral("Zed"));
        QVERIFY(!screen->grid());
        QVERIFY(screen->controller()->results.isEmpty());
    }

    // The surrounding spaces are removed from both the field and the controller's query before
    // matching, and the result is room 101.
    void searchTrimsTheText()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("  Ann Lee  "));
        QVERIFY(search(screen));
        QCOMPARE(screen->field()->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(screen->controller()->queryController.text(), QStringLiteral("Ann Lee"));
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), QStringList{"101"});
    }

    // The header sections are not clickable, so a click leaves the numeric order unchanged. The
    // grid allows neither selection nor editing.
    void headerTapsChangeNothing()
    {
        FrontDeskFixture desk;
        stay(desk, "2", "Ann Bee");
        stay(desk, "1", "Ann Cee");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Ann"));
        QVERIFY(search(screen));
        QHeaderView *header = screen->grid()->horizontalHeader();
        QVERIFY(!header->sectionsClickable());
        // The click lands 10 px into section 1, so it hits that section rather than an edge.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 10));
        QCOMPARE(column(screen, SearchStatusDataSource::RoomNumberColumn), (QStringList{"1", "2"}));
        QCOMPARE(screen->grid()->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(screen->grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Offline shows the internet message. Online but with no call server link shows the link
    // message. The banner is read both from bannerMessage() and from the built widget.
    void bannerFollowsTheFlagsWhenBuilt_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("banner");
        QTest::newRow("offline") << false << "Internet disconnected";
        QTest::newRow("no call server link") << true << "Orvel Disconnected";
    }
    void bannerFollowsTheFlagsWhenBuilt()
    {
        QFETCH(bool, online);
        QFETCH(QString, banner);
        FrontDeskFixture desk;
        desk.connectivity()->isOnline = online;
        SearchScreen *screen = openSearch(desk);
        QCOMPARE(screen->bannerMessage(), banner);
        auto *shown = screen->content()->findChild<BannerWidget *>();
        QVERIFY(shown);
        QCOMPARE(shown->message(), banner);
    }

    // Cancel returns to the status screen and unregisters the search controller. The next visit
    // therefore gets a new controller, with an empty field, no grid and no results.
    void cancelGoesBackAndAVisitStartsEmpty()
    {
        FrontDeskFixture desk;
        stay(desk, "101", "Ann Lee");
        SearchScreen *screen = openSearch(desk);
        type(screen, QStringLiteral("Ann"));
        QVERIFY(search(screen));
        QVERIFY(screen->grid());
        screen->cancel();
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QVERIFY(!ControllerRegistry::instance().isRegistered<SearchByDataController>());
        auto *again = qobject_cast<SearchScreen *>(desk.navigator->pushNamed(QStringLiteral("/searchProfile")));
        QVERIFY(again);
        QCOMPARE(again->field()->text(), QString());
        QVERIFY(!again->grid());
        QVERIFY(again->controller()->results.isEmpty());
    }
};

QTEST_MAIN(TestSearchScreen)
#include "tst_search_screen.moc"
