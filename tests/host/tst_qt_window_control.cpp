#include "plugins/qt_window_control.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
template<typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
void await(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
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
        QCOMPARE(control.aspectRatio(), 7.0 / 15);
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!window.autoFillBackground());
    }

    void leavesFullScreenMaximisedAndMinimised()
    {
        QWidget window;
        QtWindowControl control(&window);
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
        QSignalSpy spy(&control, &WindowControl::lifecycleChanged);
        window.showMinimized();
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).value<WindowControl::Lifecycle>(), WindowControl::Lifecycle::Hidden);
        window.showNormal();
        QTRY_VERIFY(spy.last().at(0).value<WindowControl::Lifecycle>() != WindowControl::Lifecycle::Hidden);
    }

    // The host registers the plug-ins before it places the view in its main window.
    void followsTheViewIntoItsWindow()
    {
        auto *view = new QWidget;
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
        control.close();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestQtWindowControl)
#include "tst_qt_window_control.moc"
