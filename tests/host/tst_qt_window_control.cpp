/*
 * Tests QtWindowControl, which applies awaitable calls for size, limits, position, title, state,
 * taskbar and aspect ratio to the top-level window of the widget it is given. It reports
 * minimising through lifecycleChanged. The await helpers run each task to completion with
 * QCoro::waitFor, so calls take effect in the order written. An aspect ratio binds only resizes
 * that do not come through setSize, and only when ratioFits says the size limits can meet it;
 * otherwise it is warned about once and left unenforced. The control follows its widget when the
 * widget is placed in another window.
 */
#include "plugins/qt_window_control.h"

#include "support/log_capture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
template<typename T>
T await(QCoro::Task<T> task)
{
    // waitFor hands back the task's value; the overload below covers Task<>, which has none.
    return QCoro::waitFor(std::move(task));
}
void await(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

// The desk's window as start-up leaves it: limits 400 x 600 to 1080 x 800, shown, `ratio` set.
void prepare(QtWindowControl &control, double ratio)
{
    // The size is set before the limits, so the 1150 width is cut to the 1080 maximum once the
    // limits are set, leaving 1080 x 750.
    await(control.setSize(QSizeF(1150, 750)));
    await(control.setMinimumSize(QSizeF(400, 600)));
    await(control.setMaximumSize(QSizeF(1080, 800)));
    await(control.show());
    // The ratio comes last so that it is judged against the final limits.
    await(control.setAspectRatio(ratio));
}

} // namespace

class TestQtWindowControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The start-up preparation of the main window, call for call.
    void preparesTheWindowAsTheModuleAsks()
    {
        QWidget window;
        window.resize(1280, 720);
        QtWindowControl control(&window);
        await(control.waitUntilReadyToShow());
        await(control.setTitleBarStyle(WindowControl::TitleBarStyle::Normal, true));
        QVERIFY(!await(control.isFullScreen()));
        QVERIFY(!await(control.isMaximized()));
        QVERIFY(!await(control.isMinimized()));
        await(control.setSize(QSizeF(1150, 750)));
        QCOMPARE(await(control.size()), QSizeF(1150, 750));
        await(control.setPosition(QPointF(85, 25)));
        await(control.setMinimumSize(QSizeF(400, 600)));
        await(control.setMaximumSize(QSizeF(1080, 800)));
        await(control.setBackgroundColor(0x00000000));
        await(control.setSkipTaskbar(false));
        await(control.setTitle(QStringLiteral("Tessavane")));
        await(control.show());
        await(control.focus());
        await(control.setAspectRatio(7.0 / 15));

        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tessavane"));
        QCOMPARE(window.pos(), QPoint(85, 25));
        QCOMPARE(window.minimumSize(), QSize(400, 600));
        QCOMPARE(window.maximumSize(), QSize(1080, 800));
        // The maximum wins over the requested width; the ratio binds only user resizes.
        QCOMPARE(window.size(), QSize(1080, 750));
        // The stored ratio is reported even though these limits cannot meet it.
        QCOMPARE(control.aspectRatio(), 7.0 / 15);
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!window.autoFillBackground());
    }

    void userResizes_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("kept");
        // 7/15 would need a window narrower than 400 or taller than 800: it is not enforced.
        QTest::newRow("unmet ratio, 800 x 700") << 7.0 / 15 << QSize(800, 700) << QSize(800, 700);
        QTest::newRow("unmet ratio, 1000 x 760") << 7.0 / 15 << QSize(1000, 760) << QSize(1000, 760);
        QTest::newRow("unmet ratio, 1080 x 750") << 7.0 / 15 << QSize(1080, 750) << QSize(1080, 750);
        QTest::newRow("unmet ratio, smallest") << 7.0 / 15 << QSize(400, 600) << QSize(400, 600);
        // The width 960 is kept and the height becomes 960 / 1.5 = 640, inside the 600 to 800
        // range.
        QTest::newRow("met ratio binds the height") << 1.5 << QSize(960, 760) << QSize(960, 640);
        // Width 700 would need a height of about 467, below the 600 minimum, so the height stays
        // 600 and the width becomes 600 x 1.5 = 900.
        QTest::newRow("met ratio within the minimum") << 1.5 << QSize(700, 700) << QSize(900, 600);
    }
    // The clerk can resize the window to any size within its limits unless a ratio that the
    // limits can meet is set; then the ratio binds.
    void userResizes()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, requested);
        QFETCH(QSize, kept);
        QWidget window;
        QtWindowControl control(&window);
        prepare(control, ratio);
        QCOMPARE(window.size(), QSize(1080, 750));
        // Resizing the native window handle acts as a resize from outside the control, which is
        // what the ratio binds.
        window.windowHandle()->resize(requested);
        QTRY_COMPARE(window.size(), kept);
        // A short wait after the match catches any later correction of the size.
        QTest::qWait(20);
        QCOMPARE(window.size(), kept);
        // A second resize is free as well, so the window can always be widened again.
        window.windowHandle()->resize(QSize(1080, 800));
        // With ratio 1.5 the width 1080 gives a height of 720; an unmet ratio leaves 1080 x 800 as
        // asked.
        QTRY_COMPARE(window.size(), ratio == 1.5 ? QSize(1080, 720) : QSize(1080, 800));
    }

    void ratioFitsTheLimits_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("fits");
        // With widths 400 to 1080 and heights 600 to 800, reachable ratios run from 400 / 800 =
        // 0.5 to 1080 / 600 = 1.8, both ends included; 7/15 is about 0.467 and falls below that
        // range.
        QTest::newRow("7/15") << 7.0 / 15 << false;
        QTest::newRow("just below 400/800") << 0.49 << false;
        QTest::newRow("400/800") << 0.5 << true;
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("1080/600") << 1.8 << true;
        QTest::newRow("wider than 1080/600") << 1.81 << false;
    }
    void ratioFitsTheLimits()
    {
        QFETCH(double, ratio);
        QFETCH(bool, fits);
        // ratioFits is static, so this check needs no window.
        QCOMPARE(QtWindowControl::ratioFits(QSize(400, 600), QSize(1080, 800), ratio), fits);
    }

    // The unmet ratio is told once, when it is set, and not at every resize.
    void unmetRatioIsLoggedOnce()
    {
        LogCapture log;
        QWidget window;
        QtWindowControl control(&window);
        prepare(control, 7.0 / 15);
        window.windowHandle()->resize(QSize(800, 700));
        QTRY_COMPARE(window.size(), QSize(800, 700));
        window.windowHandle()->resize(QSize(900, 700));
        QTRY_COMPARE(window.size(), QSize(900, 700));
        const QStringList warnings = log.texts(LogLevel::Warning);
        // Two resizes under the unmet ratio still give exactly one warning, and that warning names
        // the minimum size.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("400 x 600")), qPrintable(warnings.first()));
        // A fresh capture, so the earlier warning is not counted.
        LogCapture quiet;
        // A second control on the same window; setting a ratio that the limits can meet logs no
        // warning.
        QtWindowControl met(&window);
        await(met.setAspectRatio(1.5));
        QVERIFY(quiet.texts(LogLevel::Warning).isEmpty());
    }

    void leavesFullScreenMaximisedAndMinimised()
    {
        QWidget window;
        QtWindowControl control(&window);
        // The state is changed on the widget directly; the control's queries must see it, and its
        // calls must reverse it.
        window.showFullScreen();
        QVERIFY(await(control.isFullScreen()));
        await(control.setFullScreen(false));
        QVERIFY(!await(control.isFullScreen()));
        window.showMaximized();
        QVERIFY(await(control.isMaximized()));
        await(control.unmaximize());
        QVERIFY(!await(control.isMaximized()));
        window.showMinimized();
        QVERIFY(await(control.isMinimized()));
        await(control.restore());
        QVERIFY(!await(control.isMinimized()));
    }

    void skippingTheTaskbarKeepsTheWindowShown()
    {
        QWidget window;
        QtWindowControl control(&window);
        window.show();
        await(control.setSkipTaskbar(true));
        // Skipping the taskbar turns the window into a Qt::Tool. Changing window flags hides a Qt
        // widget, so visibility is checked after each switch.
        QCOMPARE(window.windowType(), Qt::Tool);
        QVERIFY(window.isVisible());
        await(control.setSkipTaskbar(false));
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.isVisible());
    }

    // Minimising silences the call-server link in the module, so it must be reported.
    void minimisingReportsHiddenAndRestoringResumed()
    {
        QWidget window;
        QtWindowControl control(&window);
        window.show();
        // The spy starts after show, so only the minimise and the restore that follow are
        // recorded.
        QSignalSpy spy(&control, &WindowControl::lifecycleChanged);
        window.showMinimized();
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).value<WindowControl::Lifecycle>(), WindowControl::Lifecycle::Hidden);
        window.showNormal();
        // After restoring, any lifecycle other than Hidden is accepted.
        QTRY_VERIFY(spy.last().at(0).value<WindowControl::Lifecycle>() != WindowControl::Lifecycle::Hidden);
    }

    // The host registers the plug-ins before it places the view in its main window.
    void followsTheViewIntoItsWindow()
    {
        auto *view = new QWidget;
        // The control is built while the view has no parent, and then the view moves into window;
        // later calls must reach that window, not the view.
        QtWindowControl control(view);
        QWidget window;
        view->setParent(&window);
        await(control.setTitle(QStringLiteral("Tessavane")));
        await(control.setSize(QSizeF(900, 700)));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tessavane"));
        QCOMPARE(window.size(), QSize(900, 700));
        window.show();
        QSignalSpy spy(&control, &WindowControl::lifecycleChanged);
        window.showMinimized();
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).value<WindowControl::Lifecycle>(), WindowControl::Lifecycle::Hidden);
    }

    void closeClosesTheWindow()
    {
        QWidget window;
        QtWindowControl control(&window);
        window.show();
        // close is not awaited; the window is hidden as soon as the call returns.
        control.close();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestQtWindowControl)
#include "tst_qt_window_control.moc"
