/*
 * Drives `RoomGridView` over a real `RoomStatusDataSource` inside a shown 1150×750 window, using
 * the desk theme. Each test gets a fresh source and window from `init`, which `cleanup` deletes
 * again. The tests click and press on the grid and its header through QTest and read the results
 * back from the grid's signals or from the source's sort state. `VirtualClock` stands in for time
 * in the long-press tests, so the 500 ms hold is reached exactly. The layout tests check row and
 * header heights, the size rules for header titles, the scroll-bar policy and the contrast of the
 * vertical handle.
 */
#include "view/room_data_screens/room_grid_view.h"
#include "view/room_data_screens/room_status_data_source.h"

#include "designsystem/app_theme.h"
#include "support/virtual_clock.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace std::chrono_literals;

namespace {
// Three rooms given out of numeric order, so the source's default numeric sort shows them as 9,
// 10, 100; room 9 is the vacant one.
QList<RoomStatusRow> sampleRows()
{
    return {RoomStatusDataSource::makeRow("10", "Cleo Berg", "2026-03-07", "2026-03-09"),
            RoomStatusDataSource::makeRow("9", "vacant", "", ""),
            RoomStatusDataSource::makeRow("100", "Anna Lee", "2026-03-06", "2026-03-08")};
}
// The mean grey level (0 black, 255 white) of `rect` in `picture`.
int meanGrey(const QImage &picture, QRect rect)
{
    // The sum uses 64 bits so that large rectangles of bright pixels cannot overflow an int.
    qint64 sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            sum += qGray(picture.pixel(x, y));
    // `qMax(1, …)` keeps an empty rectangle from dividing by zero.
    return int(sum / qMax(1, rect.width() * rect.height()));
}
} // namespace

class TestRoomGridView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The desk's own look, under which the grid is seen.
    void initTestCase() { applyAppTheme(*qApp); }

    // Runs before every test, so sort state, rows and window size never carry over between tests.
    void init()
    {
        m_source = new RoomStatusDataSource;
        m_source->setRows(sampleRows());
        m_window = new QWidget;
        m_window->resize(1150, 750);
        m_grid = new RoomGridView(m_source, m_window);
        // At 1150 px wide the grid is in its wide layout, where horizontal scrolling is switched
        // off.
        m_grid->setGeometry(0, 0, 1150, 750);
        m_window->show();
        // Waiting for exposure lets layout finish, so section positions and icon rectangles are
        // real before anything is clicked.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // The window owns the grid as its child, so deleting it first removes the grid before the
        // model it shows.
        delete m_window;
        delete m_source;
    }

    void rowsAndHeaderHaveTheirHeights()
    {
        QCOMPARE(m_grid->rowHeight(0), 52);
        QCOMPARE(m_grid->horizontalHeader()->height(), 55);
        // Columns share the width.
        const int w0 = m_grid->columnWidth(0);
        QVERIFY(qAbs(m_grid->columnWidth(3) - w0) <= 1);
        // Five columns of about `w0` each must fill the viewport, with 5 px of slack for rounding.
        QVERIFY(w0 * 5 >= m_grid->viewport()->width() - 5);
    }

    void headerTapSortsAndShowsOrderNumbers()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        // The click lands 10 px inside section 1 (guest name) at y = 20, well within the 55 px
        // header. The first tap sorts ascending, so "Anna Lee" comes first.
        const int x1 = header->sectionViewportPosition(1) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x1, 20));
        QCOMPARE(m_source->rowAt(0).guestName, QString("Anna Lee"));
        const int x0 = header->sectionViewportPosition(0) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x0, 20));
        // Column 0 is tapped second, so it gets sort order number 2 after guest name's 1.
        QCOMPARE(m_source->headerData(0, Qt::Horizontal, RoomStatusDataSource::SortOrderNumberRole).toInt(), 2);
        const int x4 = header->sectionViewportPosition(4) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x4, 20));
        // Column 4 is the view column, which adds no sort, so only two descriptions remain.
        QCOMPARE(m_source->sortDescriptions().size(), 2);
    }

    void iconsReportTheirRow()
    {
        QSignalSpy edit(m_grid, &RoomGridView::editRequested);
        QSignalSpy remove(m_grid, &RoomGridView::deleteRequested);
        // Row 1 is room 10 after the numeric sort. The signals carry the row index, so the spies
        // expect 1 and 2.
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->editIconAt(1).center());
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->deleteIconAt(2).center());
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.first().first().toInt(), 1);
        QCOMPARE(remove.count(), 1);
        QCOMPARE(remove.first().first().toInt(), 2);
    }

    void tapOnACellDoesNothing()
    {
        QSignalSpy edit(m_grid, &RoomGridView::editRequested);
        QSignalSpy remove(m_grid, &RoomGridView::deleteRequested);
        QSignalSpy longPress(m_grid, &RoomGridView::longPressed);
        // Column 1 holds plain text, so a tap there raises none of the three signals.
        const QRect cell = m_grid->visualRect(m_source->index(0, 1));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(edit.count() + remove.count() + longPress.count(), 0);
    }

    void longPressReportsThePressedRow()
    {
        // The clock replaces real time. The long press fires at 500 ms but not at 499 ms, and it
        // names row 2's room, "100" (rooms are ordered 9, 10, 100).
        VirtualClock clock;
        QSignalSpy longPress(m_grid, &RoomGridView::longPressed);
        QSignalSpy remove(m_grid, &RoomGridView::deleteRequested);
        const QPoint where = m_grid->visualRect(m_source->index(2, 1)).center();
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, where);
        clock.advance(499ms);
        QCOMPARE(longPress.count(), 0);
        clock.advance(1ms);
        QCOMPARE(longPress.count(), 1);
        QCOMPARE(longPress.first().first().toString(), QString("100"));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, where);
        // A short press is no long press, and a long press on an icon is not a tap on it.
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, where);
        // A 200 ms press ends before the delay, so it adds no long press. The 600 ms hold on the
        // delete icon does count as a long press (the total becomes 2), but its release then emits
        // no `deleteRequested`.
        clock.advance(200ms);
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, where);
        clock.advance(1s);
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, m_grid->deleteIconAt(0).center());
        clock.advance(600ms);
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, m_grid->deleteIconAt(0).center());
        QCOMPARE(longPress.count(), 2);
        QCOMPARE(remove.count(), 0);
    }

    // The list reloads while the button is held (a download, a push): the long press still
    // names the room that was pressed, not the one that moved into its row.
    void aReloadDuringTheHoldKeepsThePressedRoom()
    {
        // Row 0 holds room 9 at the press. The reload adds room 5, which takes over row 0, yet the
        // long press still reports "9".
        VirtualClock clock;
        QSignalSpy longPress(m_grid, &RoomGridView::longPressed);
        const QPoint where = m_grid->visualRect(m_source->index(0, 1)).center();
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, where);
        QList<RoomStatusRow> reloaded = sampleRows();
        reloaded.append(RoomStatusDataSource::makeRow("5", "Dora Kim", "2026-03-07", "2026-03-08"));
        m_source->setRows(reloaded);
        QCOMPARE(m_source->rowAt(0).roomNumber, QString("5"));
        clock.advance(500ms);
        QCOMPARE(longPress.count(), 1);
        QCOMPARE(longPress.first().first().toString(), QString("9"));
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, where);
    }

    // A tap on an icon whose row changed room between press and release opens nothing.
    void aReloadBetweenPressAndReleaseCancelsTheTap()
    {
        QSignalSpy edit(m_grid, &RoomGridView::editRequested);
        // Press and release hit the same icon, but the reload moves another room into row 0 in
        // between, so no edit is emitted. A fresh click on the same spot afterwards does emit one.
        const QPoint icon = m_grid->editIconAt(0).center();
        QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, icon);
        QList<RoomStatusRow> reloaded = sampleRows();
        reloaded.append(RoomStatusDataSource::makeRow("5", "Dora Kim", "2026-03-07", "2026-03-08"));
        m_source->setRows(reloaded);
        QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, icon);
        QCOMPARE(edit.count(), 0);
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, icon);
        QCOMPARE(edit.count(), 1);
    }

    void longPressOnTheHeaderDoesNothing()
    {
        VirtualClock clock;
        QSignalSpy longPress(m_grid, &RoomGridView::longPressed);
        // A one-second hold on the header never counts as a long press on the grid.
        QTest::mousePress(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        clock.advance(1s);
        QTest::mouseRelease(m_grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(longPress.count(), 0);
    }

    void headerTitleSizeFollowsWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("padding");
        // 599 → 8 px and 600 → 11 px mark the font step. Padding is 2 at both of those widths and
        // 8 at 1000.
        QTest::newRow("narrow") << 599 << 8 << 2;
        QTest::newRow("medium") << 600 << 11 << 2;
        QTest::newRow("wide") << 1000 << 11 << 8;
    }
    void headerTitleSizeFollowsWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, pixelSize);
        QFETCH(int, padding);
        QCOMPARE(RoomGridHeader::titlePixelSize(width), pixelSize);
        QCOMPARE(RoomGridHeader::titlePadding(width), padding);
    }

    void horizontalScrollOnlyInNarrowWindows()
    {
        // In the wide window horizontal scrolling is off. Shrinking to 500 px switches it to
        // as-needed, and QTRY waits until layout gives the bar a range.
        QCOMPARE(m_grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        m_window->resize(500, 700);
        m_grid->resize(500, 700);
        QCOMPARE(m_grid->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QTRY_VERIFY(m_grid->horizontalScrollBar()->maximum() > 0);
    }

    // With many rooms the vertical handle stands out plainly from its track.
    void verticalScrollHandleIsPlainlyVisible()
    {
        // 200 rows of 52 px are far taller than the 750 px window, so the vertical bar must appear
        // with a real range.
        QList<RoomStatusRow> rows;
        for (int i = 1; i <= 200; ++i)
            rows << RoomStatusDataSource::makeRow(QString::number(i), "vacant", "", "");
        m_source->setRows(rows);
        QScrollBar *bar = m_grid->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible() && bar->maximum() > 0);
        QVERIFY(bar->width() >= 10);
        // The option is filled from the bar's own state, so the style reports the handle rectangle
        // exactly as it would paint it.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QVERIFY(handle.height() >= 30);
        const QImage picture = bar->grab().toImage();
        // The middle third of the width and the middle half of the height are sampled, which keeps
        // the handle's rounded edges and border out of the mean.
        const QRect inner = handle.adjusted(handle.width() / 3, handle.height() / 4, -handle.width() / 3, -handle.height() / 4);
        // The track is an 8 px strip 20 px below the handle (which sits at the top at scroll
        // position 0). It is clamped to end at least 10 px above the bar's bottom.
        const QRect track(handle.x(), qMin(bar->height() - 10, handle.bottom() + 20), handle.width(), 8);
        const int handleGrey = meanGrey(picture, inner);
        const int trackGrey = meanGrey(picture, track.adjusted(handle.width() / 3, 0, -handle.width() / 3, 0));
        // The track must be at least 60 grey levels lighter than the handle; the message prints
        // both means when it is not.
        QVERIFY2(trackGrey - handleGrey >= 60, qPrintable(QStringLiteral("handle %1, track %2").arg(handleGrey).arg(trackGrey)));
    }

private:
    // These are set fresh in `init` and freed in `cleanup` around every test.
    RoomStatusDataSource *m_source = nullptr;
    QWidget *m_window = nullptr;
    RoomGridView *m_grid = nullptr;
};

QTEST_MAIN(TestRoomGridView)
#include "tst_room_grid_view.moc"
