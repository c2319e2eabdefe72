/*
 * Checks prepareWindow against a fake window that records each call in order. It also checks
 * centredPosition against fake displays and a fake cursor position.
 */
#include "support/fake_display_info.h"
#include "support/fake_window_control.h"
#include "view/startup/window_preparation.h"

#include <QtTest>
#include <qcoro/qcorotask.h>

namespace {
// Wraps the task in a coroutine that sets a flag once the task ends; QTRY_VERIFY then spins the
// event loop until the flag is set.
template<typename T>
void runSync(QCoro::Task<T> task)
{
    bool done = false;
    [](QCoro::Task<T> t, bool &flag) -> QCoro::Task<> {
        co_await std::move(t);
        flag = true;
    }(std::move(task), done);
    QTRY_VERIFY(done);
}
} // namespace

class TestWindowPreparation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appliesTheOptionsInOrder()
    {
        FakeWindowControl window;
        // A maximized window adds "unmaximize" right after the "isMaximized" query.
        window.maximized = true;
        FakeDisplayInfo displays;
        runSync(prepareWindow(window, &displays));
        // The position 385,145 centres 1150x750 on a 1920x1040 area: (1920 - 1150) / 2 = 385 and
        // (1040 - 750) / 2 = 145.
        const QStringList expected = {
            "waitUntilReadyToShow", "setTitleBarStyle normal buttons", "isFullScreen", "isMaximized", "unmaximize",
            "isMinimized", "setSize 1150x750", "size", "setPosition 385,145", "setMinimumSize 400x600",
            "setMaximumSize 1080x800", "setBackgroundColor #00000000", "setSkipTaskbar 0", "setTitle Tessavane",
            "show", "focus", "setAspectRatio 0.4666666666666667"};
        QCOMPARE(window.calls, expected);
    }

    void centresOnTheDisplayUnderTheCursor_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QPointF>("expected");
        // Centred in the visible area: 1920 + 65 = 1985 across and 24 + 125 = 149 down.
        QTest::newRow("second display with its visible area") << QPointF(2500, 300) << QPointF(1920 + (1280 - 1150) / 2.0, 24 + (1000 - 750) / 2.0);
        // A display that reports no visible area counts from (0, 0) with its full size.
        QTest::newRow("third display without a visible area") << QPointF(3300, 300) << QPointF((1600 - 1150) / 2.0, (900 - 750) / 2.0);
        QTest::newRow("cursor on the primary display") << QPointF(10, 10) << QPointF((1920 - 1150) / 2.0, (1040 - 750) / 2.0);
        // A cursor on no display falls back to the primary, giving the same result as a cursor
        // placed on it.
        QTest::newRow("cursor outside every display: primary") << QPointF(-500, -500) << QPointF((1920 - 1150) / 2.0, (1040 - 750) / 2.0);
    }
    void centresOnTheDisplayUnderTheCursor()
    {
        QFETCH(QPointF, cursor);
        QFETCH(QPointF, expected);
        FakeDisplayInfo displays;
        displays.displays << DisplayInfo::Display{QStringLiteral("1"), QStringLiteral("second"), QRectF(1920, 0, 1280, 1024),
                                                  QRectF(1920, 24, 1280, 1000), 1.0};
        displays.displays << DisplayInfo::Display{QStringLiteral("2"), QStringLiteral("third"), QRectF(3200, 0, 1600, 900), std::nullopt, 1.0};
        displays.cursor = cursor;
        QCOMPARE(centredPosition(displays, QSizeF(1150, 750)), expected);
    }
};

QTEST_MAIN(TestWindowPreparation)
#include "tst_window_preparation.moc"
