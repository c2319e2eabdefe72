/*
 * Tests the loading spinner's shape as a function of animation phase, and the single
 * LoadingOverlay of a window, which counts begin and end calls and hides only once they balance.
 */
#include "widgets/loading_overlay.h"
#include "widgets/loading_spinner.h"

#include <QtTest>

class TestLoadingSpinner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void turnsFromHalfSizeCircleToFullSizeSquare_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("radius");
        // The rows fit side = 25 + 25·phase, rotation = 180·phase and corner radius = side/2·(1 −
        // phase): at phase 0.5 the side is 37.5 and the radius 18.75·0.5 = 9.375.
        QTest::newRow("start: circle of half size") << 0.0 << 25.0 << 0.0 << 12.5;
        QTest::newRow("half way") << 0.5 << 37.5 << 90.0 << 9.375;
        QTest::newRow("end: square of full size, half a turn") << 1.0 << 50.0 << 180.0 << 0.0;
    }
    void turnsFromHalfSizeCircleToFullSizeSquare()
    {
        QFETCH(double, phase);
        QFETCH(double, side);
        QFETCH(double, rotation);
        QFETCH(double, radius);
        const auto shape = LoadingSpinner::shapeAt(phase);
        QCOMPARE(shape.side, side);
        QCOMPARE(shape.rotation, rotation);
        QCOMPARE(shape.cornerRadius, radius);
    }

    void overlayCoversTheWindowAndCountsNestedUses()
    {
        QWidget window;
        window.resize(500, 400);
        window.setStyleSheet(QStringLiteral("background: white;"));
        auto *child = new QWidget(&window);
        window.show();
        LoadingOverlay *overlay = LoadingOverlay::of(child);
        // The overlay fetched through the child is the same object as the window's, so both
        // callers share one count.
        QCOMPARE(LoadingOverlay::of(&window), overlay);
        overlay->begin();
        overlay->begin();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), window.rect());
        // White 255 dimmed by half is about 127.5, so a red channel from 126 to 128 passes.
        QVERIFY(qAbs(window.grab().toImage().pixelColor(5, 5).red() - 127) <= 1); // white dimmed by half
        overlay->end();
        // Two begin calls were made, so one end leaves the overlay showing and only the second
        // hides it.
        QVERIFY(overlay->isVisible());
        overlay->end();
        QVERIFY(!overlay->isVisible());
    }
};

QTEST_MAIN(TestLoadingSpinner)
#include "tst_loading_spinner.moc"
