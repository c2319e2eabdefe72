#pragma once

#include "runtime/timer_service.h"
#include "view/navigation/screen.h"

#include <QVariantAnimation>

#include <functional>

// The first screen: the logo on a white page turns once (800 ms, ease-in circular), then after
// 3000 ms the home screen replaces the splash with a 200 ms fade; back does not return to it.
class SplashScreen : public Screen {
    Q_OBJECT
public:
    static constexpr int turnMs = 800;
    static constexpr int holdMs = 3000;
    static constexpr int fadeMs = 200;

    explicit SplashScreen(QWidget *parent = nullptr);
    ~SplashScreen() override;

    // Called once, when the splash has drawn its first frame (start-up probes listen here).
    static void setFirstFrameObserver(std::function<void()> observer);

    double turn() const { return m_turn; }
    bool finished() const { return m_done; }

protected:
    void build(QVBoxLayout *layout) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void replaceWithHome();

    QVariantAnimation m_spin;
    double m_turn = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_painted = false;
    TimerHandle m_timer;
};
