// The modal overlay over a window, and the presenter that puts it over the window of a write.
#include "widgets/loading_overlay.h"

#include "widgets/widget_loading_overlay_presenter.h"

#include <QtTest>

#include <stdexcept>

class TestLoadingOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneOverlayPerWindow()
    {
        QWidget window;
        auto *child = new QWidget(&window);
        QCOMPARE(LoadingOverlay::of(child), LoadingOverlay::of(&window));
        QCOMPARE(LoadingOverlay::of(child)->parentWidget(), &window);
    }

    // No widget means no window to cover: the caller's mistake is reported, not ignored.
    void noWidgetIsAProgrammingError()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LoadingOverlay::of(nullptr));
        WidgetLoadingOverlayPresenter presenter;
        QObject notAWidget;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, presenter.showOverlay(nullptr));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, presenter.showOverlay(&notAWidget));
    }

    void presenterCoversTheWindowOfTheWrite()
    {
        QWidget window;
        window.resize(400, 300);
        auto *form = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WidgetLoadingOverlayPresenter presenter;
        presenter.showOverlay(form);
        LoadingOverlay *overlay = LoadingOverlay::of(&window);
        QVERIFY(overlay->isActive());
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), window.rect());
        presenter.hideOverlay(form);
        QVERIFY(!overlay->isActive());
        QVERIFY(!overlay->isVisible());
    }
};

QTEST_MAIN(TestLoadingOverlay)
#include "tst_loading_overlay.moc"
