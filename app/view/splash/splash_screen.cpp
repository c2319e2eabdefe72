/*
 * Shows the logo on a white page and spins it once, then replaces itself with the home screen. The
 * construction step wires the spin animation so each value redraws the widget. The first showing
 * starts the spin and a chain of two timers: the end of the turn, then the hold, then the swap to
 * home. Painting reports the first drawn frame once to an observer kept for the whole process.
 */
#include "view/splash/splash_screen.h"

#include "designsystem/assets.h"
#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"

#include <QPainter>

namespace {
// The observer lives in a function-local static, so the static setter works before any splash
// exists.
std::function<void()> &firstFrameObserver()
{
    static std::function<void()> observer;
    return observer;
}
} // namespace

SplashScreen::SplashScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("SplashScreen"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(1.0);
    m_spin.setDuration(turnMs);
    m_spin.setEasingCurve(QEasingCurve::InCirc);
    // Each animation step stores the turn fraction, from 0 to 1, and asks for a repaint.
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_turn = v.toDouble();
        update();
    });
}

SplashScreen::~SplashScreen()
{
    // Cancelling the pending timer keeps a callback from firing after the splash is gone.
    m_timer.cancel();
}

void SplashScreen::setFirstFrameObserver(std::function<void()> observer)
{
    firstFrameObserver() = std::move(observer);
}

void SplashScreen::build(QVBoxLayout *)
{
    // The splash draws itself; it has no child widgets.
}

void SplashScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // A second show, for example after the window is hidden and shown again, must not restart the
    // sequence or stack a second chain of timers.
    if (m_started)
        return;
    m_started = true;
    m_spin.start();
    // The turn's end and the hold both run on the timer service, so the sequence follows the
    // program's clock (scaled or virtual) rather than the animation's.
    QPointer<SplashScreen> self(this);
    m_timer = TimerService::instance().singleShot(Millis(turnMs), [self] {
        if (!self)
            return;
        // Forces the turn to its end when the timer fires, even if the animation has not quite
        // reached 1.
        self->m_turn = 1.0;
        self->update();
        self->m_timer = TimerService::instance().singleShot(Millis(holdMs), [self] {
            if (self)
                self->replaceWithHome();
        });
    });
}

void SplashScreen::replaceWithHome()
{
    // Guards against pushing the home screen twice.
    if (m_done)
        return;
    m_done = true;
    if (Navigator *nav = navigator())
        nav->pushReplacement(new HomeScreen, fadeMs);
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Qt::white);
    // The logo's height is a fifth of the shorter side, at least 1; a 1150 by 750 widget gives
    // 150.
    const int h = qMax(1, qMin(width(), height()) / 5);
    const QPixmap logo = Assets::logo(h, devicePixelRatioF());
    const QSizeF size = logo.deviceIndependentSize();
    // Moves the origin to the centre so the rotation turns the logo about its own middle.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(360.0 * m_turn);
    p.drawPixmap(QPointF(-size.width() / 2.0, -size.height() / 2.0), logo);
    p.end();
    if (!m_painted) {
        m_painted = true;
        // std::exchange empties the observer before calling it, so it runs at most once, however
        // many frames or splash screens follow.
        if (auto observer = std::exchange(firstFrameObserver(), nullptr))
            observer();
    }
}
