// The room-range screen: the filtered field with the stored ranges as suggestions, the Enter
// rule, the duplicate check, and a save that creates the named rooms and shows the status page.
#include "controllers/setting_controller.h"
#include "support/click_button.h"
#include "view/front_desk_fixture.h"
#include "view/home/home_screen.h"
#include "view/room_range/room_range_screen.h"
#include "widgets/banner_widget.h"
#include "widgets/suggestion_field.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a stored range row whose id comes from its text, so distinct texts never share an id; for
// example, "1-10" gets the id "range-1-10". The remaining fields are fixed.
RoomRangeModel range(const QString &text)
{
    RoomRangeModel r;
    r.id = QStringLiteral("range-") + text;
    r.roomRange = text;
    r.ipAddress = QStringLiteral("127.0.0.1");
    r.sync = 1;
    return r;
}

// The status page with the room-range screen over it, its stored ranges read.
RoomRangeScreen *openRoomRange(FrontDeskFixture &desk, const QStringList &stored = {})
{
    // Each range is written to the database before the screen is pushed, so the screen's first
    // load can read it. runTask blocks until each insert has finished.
    for (const QString &text : stored)
        runTask(DatabaseHelper().insertRoomRange(range(text)));
    // The status screen goes underneath first. Save and cancel then return to "/status_screen",
    // which several tests check with topRoute().
    desk.openStatusScreen();
    // The cast gives null if the route does not build a RoomRangeScreen. Callers that use the
    // result go on to QVERIFY it or dereference it.
    auto *screen = qobject_cast<RoomRangeScreen *>(desk.navigator->pushNamed(QStringLiteral("/roomRange")));
    // The ranges load asynchronously. The helper waits for rangesLoaded, up to 5 s, only while the
    // loaded count differs from the stored count. With nothing stored and nothing loaded, it
    // returns at once.
    if (screen && screen->storedRanges().size() != stored.size()) {
        QSignalSpy loaded(screen, &RoomRangeScreen::rangesLoaded);
        loaded.wait(5000);
    }
    return screen;
}

// The line edit gets focus first, so the key clicks go through the field's own key handling and
// its character filter. Setting the text directly would skip that filter.
void type(RoomRangeScreen *screen, const QString &text)
{
    screen->field()->lineEdit()->setFocus();
    QTest::keyClicks(screen->field()->lineEdit(), text);
}

// Searches every descendant of the window and returns the first snack bar that has a title.
// Returns null when there is none, so a missing error bar fails the QVERIFY that follows.
SnackBar *titledSnackBar(QWidget *window)
{
    for (SnackBar *bar : window->findChildren<SnackBar *>())
        if (bar->isTitled())
            return bar;
    return nullptr;
}
} // namespace

class TestRoomRangeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the stored ranges, the text to check, and the expected answer. "5" lies
    // inside "1-10" yet is not a duplicate. "10-20" is a duplicate because it shares the piece
    // "10" with "1-10". The fourth row shows that every stored range is checked, not only the
    // first.
    void duplicateCheckComparesPiecesAtHyphens_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("shared end") << QStringList{"1-10"} << "10-20" << true;
        QTest::newRow("inside, no shared piece") << QStringList{"1-10"} << "5" << false;
        QTest::newRow("same list") << QStringList{"1,5"} << "1,5" << true;
        QTest::newRow("second stored range") << QStringList{"1-3", "20-30"} << "30-40" << true;
        QTest::newRow("nothing stored") << QStringList{} << "1-10" << false;
    }
    // Calls the static check directly on models built by range(), with no screen or database
    // involved.
    void duplicateCheckComparesPiecesAtHyphens()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, text);
        QFETCH(bool, duplicate);
        QList<RoomRangeModel> ranges;
        for (const QString &t : stored)
            ranges << range(t);
        QCOMPARE(RoomRangeScreen::isDuplicate(ranges, text), duplicate);
    }

    // Typing "12a-1x4" one key at a time drops the letters and keeps the digits and the hyphen,
    // leaving "12-14". The setting controller mirrors the field's text.
    void typedCharactersAreFiltered()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk);
        QVERIFY(screen);
        type(screen, QStringLiteral("12a-1x4"));
        QCOMPARE(screen->field()->text(), QStringLiteral("12-14"));
        QCOMPARE(findController<SettingController>()->roomRangeController.value(), QStringLiteral("12-14"));
    }

    // The stored ranges become the suggestions in their stored order. Typing "2" narrows the offer
    // to "20,22", because "1-10" contains no "2".
    void storedRangesAreTheSuggestions()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk, {"1-10", "20,22"});
        QVERIFY(screen);
        QCOMPARE(screen->field()->suggestions(), (QStringList{"1-10", "20,22"}));
        type(screen, QStringLiteral("2"));
        QCOMPARE(screen->field()->offered(), QStringList{"20,22"});
        // Nothing is highlighted until the clerk moves there.
        QCOMPARE(screen->field()->highlightedRow(), -1);
        // Down moves the highlight from -1 to row 0. Return then puts the highlighted suggestion
        // into both the field and the controller, replacing the typed "2".
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Down);
        QCOMPARE(screen->field()->highlightedRow(), 0);
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Return);
        QCOMPARE(screen->field()->text(), QStringLiteral("20,22"));
        QCOMPARE(findController<SettingController>()->roomRangeController.value(), QStringLiteral("20,22"));
    }

    // Each row gives the typed text and what is left after Enter. "12-14" and "7" survive
    // unchanged. "1,5" is emptied entirely rather than losing only its comma.
    void enterKeepsOnlyDigitsAndHyphens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("range") << "12-14" << "12-14";
        QTest::newRow("number") << "7" << "7";
        QTest::newRow("list") << "1,5" << "";
    }
    // Nothing is stored here, so there are no suggestions and nothing is highlighted. Enter acts
    // on the typed text alone, and the field and controller must end up agreeing.
    void enterKeepsOnlyDigitsAndHyphens()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk);
        type(screen, typed);
        QTest::keyClick(screen->field()->lineEdit(), Qt::Key_Return);
        QCOMPARE(screen->field()->text(), after);
        QCOMPARE(findController<SettingController>()->roomRangeController.value(), after);
    }

    // Room "102" exists beforehand, and home page index 2 lets the test see save reset it to 0.
    // "101-103,1,,3" expands to 101, 102 and 103 plus 1 and 3. The empty piece between the two
    // commas makes no room, and 102 is not added twice, so each store holds five rooms.
    void saveCreatesTheRoomsAndShowsTheStatusPage()
    {
        FrontDeskFixture desk;
        desk.addRoom("102");
        setHomePageIndex(2);
        RoomRangeScreen *screen = openRoomRange(desk);
        type(screen, QStringLiteral("101-103,1,,3"));
        // save() is called directly. The route change is checked at once, but the rooms are
        // written later, hence the 10 s QTRY.
        screen->save();
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QCOMPARE(homePageIndex(), 0);
        // After a save the controller is emptied, so the next visit starts blank.
        QCOMPARE(findController<SettingController>()->roomRangeController.value(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(desk.localRoomNumbers(), (QStringList{"1", "3", "101", "102", "103"}), 10000);
        QTRY_COMPARE(desk.cloudDocuments("rooms").size(), 5);
        const auto ranges = runTask(DatabaseHelper().getRoomRange(desk.address()));
        QCOMPARE(ranges.size(), 1);
        // The range row keeps the text exactly as typed, double comma included.
        QCOMPARE(ranges.first().roomRange, QStringLiteral("101-103,1,,3"));
        // No room without a number, in either store.
        QVERIFY(!desk.localRoom(QString()));
        QVERIFY(!desk.cloudRoom(QString()));
    }

    // With the suggestion list open, clicking Save must save the typed "1", not a suggestion. Both
    // stored ranges are offered because each contains a "1". The stored ranges were only inserted
    // into the database, so the only room created is "1".
    void aClickOnSaveWithTheListOpenSavesTheTypedText()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk, {"100-110", "9,10"});
        type(screen, QStringLiteral("1"));
        QVERIFY(screen->field()->isOfferShown());
        QCOMPARE(screen->field()->offered(), (QStringList{"100-110", "9,10"}));
        QVERIFY(clickButton(screen, QStringLiteral("Save")));
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QTRY_COMPARE_WITH_TIMEOUT(desk.localRoomNumbers(), QStringList{"1"}, 10000);
        // The range row is written after its rooms.
        const auto storedRanges = [&desk] {
            QStringList stored;
            for (const RoomRangeModel &r : runTask(DatabaseHelper().getRoomRange(desk.address())))
                stored << r.roomRange;
            stored.sort();
            return stored;
        };
        QTRY_COMPARE_WITH_TIMEOUT(storedRanges(), (QStringList{"1", "100-110", "9,10"}), 10000);
    }

    // "10-20" shares the piece "10" with the stored "1-10". The screen stays on top and shows a
    // titled error snack bar.
    void aDuplicateStaysWithASnackBar()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk, {"1-10"});
        type(screen, QStringLiteral("10-20"));
        screen->save();
        QCOMPARE(desk.top(), screen);
        SnackBar *bar = titledSnackBar(desk.navigator.get());
        QVERIFY(bar);
        QCOMPARE(bar->title(), QStringLiteral("Error"));
        QCOMPARE(bar->message(), QStringLiteral("Room range already exists"));
        // Settling gives pending asynchronous writes time to run. The checks for no rooms and a
        // single range row then show that nothing was written, not merely that nothing was written
        // yet.
        desk.settle(200);
        QCOMPARE(desk.localRoomNumbers(), QStringList());
        QCOMPARE(runTask(DatabaseHelper().getRoomRange(desk.address())).size(), 1);
    }

    // Each input yields no room number: an empty text, only commas, a bare hyphen, and a range
    // whose start is larger than its end.
    void aRangeWithoutRoomNumbersIsRefusedUnderTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("commas") << ",,";
        QTest::newRow("hyphen") << "-";
        QTest::newRow("reversed") << "9-3";
    }
    // The refusal appears as the field's error text rather than a snack bar. After settling,
    // nothing was written locally, to the range table, or to the cloud "roomrange" collection.
    void aRangeWithoutRoomNumbersIsRefusedUnderTheField()
    {
        QFETCH(QString, typed);
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk);
        type(screen, typed);
        screen->save();
        QCOMPARE(desk.top(), screen);
        QCOMPARE(screen->field()->field()->errorText(),
                 QStringLiteral("Please enter a range of numbers or a list of numbers. For example, 1-5 or 1,2,3"));
        desk.settle(200);
        QCOMPARE(desk.localRoomNumbers(), QStringList());
        QVERIFY(runTask(DatabaseHelper().getRoomRange(desk.address())).isEmpty());
        QVERIFY(desk.cloudDocuments("roomrange").isEmpty());
    }

    // Cancel returns to the status screen and clears the controller. After settling no room
    // exists, so the typed "5-6" was not saved.
    void cancelEmptiesTheFieldAndGoesBack()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk);
        type(screen, QStringLiteral("5-6"));
        screen->cancel();
        QCOMPARE(desk.topRoute(), QStringLiteral("/status_screen"));
        QCOMPARE(findController<SettingController>()->roomRangeController.value(), QString());
        desk.settle(200);
        QCOMPARE(desk.localRoomNumbers(), QStringList());
    }

    // While the desk is online but the call server link is down, the banner carries the link
    // message. Setting isOnline to false is checked with no wait, so the banner must change
    // synchronously.
    void goingOfflineShowsTheBannerAtOnce()
    {
        FrontDeskFixture desk;
        RoomRangeScreen *screen = openRoomRange(desk);
        type(screen, QStringLiteral("4-5"));
        QCOMPARE(screen->bannerMessage(), QStringLiteral("Orvel Disconnected"));
        desk.connectivity()->isOnline = false;
        // The banner widget is looked up again after the flip, because the content is rebuilt
        // around it.
        auto *banner = screen->content()->findChild<BannerWidget *>();
        QVERIFY(banner);
        QCOMPARE(banner->message(), QStringLiteral("Internet disconnected"));
        // The typed text survives the rebuild.
        QCOMPARE(screen->field()->text(), QStringLiteral("4-5"));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, once per row of its
// _data slot.
QTEST_MAIN(TestRoomRangeScreen)
#include "tst_room_range_screen.moc"
