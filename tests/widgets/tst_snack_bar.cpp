/*
 * Tests SnackBar placement and queueing on a page of a status banner above a table grid. A bar
 * requested for the grid is parented to the window, must stay inside it and clear of the banner
 * and the header row, and later bars wait until the shown one is gone; a VirtualClock drives the
 * display time.
 */
#include "widgets/snack_bar.h"

#include "support/virtual_clock.h"
#include "widgets/banner_widget.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A page as the room grid shows it: the red banner, then a grid with its header row.
struct Page {
    QWidget window;
    BannerWidget *banner = new BannerWidget(QStringLiteral("Orvel Disconnected"), Qt::red);
    QTableView *grid = new QTableView;
    QStandardItemModel model{30, 4};

    Page()
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(banner);
        column->addWidget(grid, 1);
        grid->setModel(&model);
        // The header is made at least 55 pixels high, so a bar covering it would be caught by
        // headerRect.
        grid->horizontalHeader()->setMinimumHeight(55);
        window.resize(1080, 750);
        window.show();
    }
    // Maps the header's corner into window coordinates, the frame of a bar parented to the window.
    QRect headerRect() const
    {
        QHeaderView *header = grid->horizontalHeader();
        return QRect(header->mapTo(&window, QPoint(0, 0)), header->size());
    }
    QList<SnackBar *> bars() const { return window.findChildren<SnackBar *>(); }
    // Only visible bars count, because queued bars already exist as children of the window before
    // they show.
    QList<SnackBar *> shown() const
    {
        QList<SnackBar *> out;
        for (SnackBar *bar : bars())
            if (bar->isVisible())
                out << bar;
        return out;
    }
};
} // namespace

class TestSnackBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepClearOfTheBannerAndTheHeader_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("plain") << false;
        QTest::newRow("titled") << true;
    }
    // The clerk still sees the status banner and the grid's header while a message shows.
    void keepClearOfTheBannerAndTheHeader()
    {
        QFETCH(bool, titled);
        VirtualClock clock;
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        SnackBar *bar = titled ? SnackBar::showTitled(page.grid, QStringLiteral("Connection Failed"), QStringLiteral("Please Enter Correct IP"))
                               : SnackBar::show(page.grid, QStringLiteral("Room removed"));
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->parentWidget(), &page.window);
        QVERIFY(!bar->geometry().intersects(page.banner->geometry()));
        QVERIFY(!bar->geometry().intersects(page.headerRect()));
        QVERIFY(page.window.rect().contains(bar->geometry()));
        // It stays clear when the window changes size.
        page.window.resize(700, 650);
        // QTRY waits for the resize to take effect before the bar's geometry is checked again.
        QTRY_COMPARE(page.window.size(), QSize(700, 650));
        QVERIFY(!bar->geometry().intersects(page.headerRect()));
        QVERIFY(page.window.rect().contains(bar->geometry()));
    }

    // Two messages at once never overlap: the second waits until the first has gone.
    void queueOneAfterTheOther()
    {
        VirtualClock clock;
        Page page;
        QPointer<SnackBar> first = SnackBar::show(page.grid, QStringLiteral("first"));
        QPointer<SnackBar> second = SnackBar::showTitled(page.grid, QStringLiteral("Connection Established"), QStringLiteral("second"));
        QPointer<SnackBar> third = SnackBar::show(page.grid, QStringLiteral("third"));
        QCOMPARE(page.shown(), QList<SnackBar *>({first.data()}));
        QVERIFY(first->isShowing());
        QVERIFY(!second->isShowing());

        // One millisecond short of displayMs the first bar still shows; the last millisecond ends
        // it, and QTRY waits until it is destroyed, which nulls the QPointer.
        clock.advance(Millis(SnackBar::displayMs - 1));
        QCOMPARE(page.shown(), QList<SnackBar *>({first.data()}));
        clock.advance(Millis(1));
        QTRY_VERIFY(!first);
        QCOMPARE(page.shown(), QList<SnackBar *>({second.data()}));

        // The third bar, requested at the start, still gets a full displayMs once it shows, so
        // display time counts from showing, not from the request.
        clock.advance(Millis(SnackBar::displayMs));
        QTRY_VERIFY(!second);
        QCOMPARE(page.shown(), QList<SnackBar *>({third.data()}));
        clock.advance(Millis(SnackBar::displayMs));
        QTRY_VERIFY(!third);
        // After the last bar no SnackBar children remain on the window.
        QVERIFY(page.bars().isEmpty());

        // Once all have gone, the next one shows at once.
        QPointer<SnackBar> later = SnackBar::show(page.grid, QStringLiteral("later"));
        QVERIFY(later->isVisible());
    }
};

QTEST_MAIN(TestSnackBar)
#include "tst_snack_bar.moc"
