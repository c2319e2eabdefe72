/*
 * Draws a rounded square whose size, rotation and corner radius all derive from one eased phase
 * value fed by a looping QVariantAnimation; each value change stores the phase and repaints. The
 * animation runs only while the widget is shown.
 */
#include "widgets/loading_spinner.h"

#include "constant/colors.h"

#include <QPainter>
#include <QPainterPath>

LoadingSpinner::LoadingSpinner(QWidget *parent, const QColor &color)
    : QWidget(parent), m_color(color.isValid() ? color : primaryColor)
{
    setFixedSize(maxSize + 6, maxSize + 6);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(cycleMs);
    m_animation.setEasingCurve(QEasingCurve::InOutCubic);
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toDouble();
        update();
    });
}

LoadingSpinner::Shape LoadingSpinner::shapeAt(double phase)
{
    // Example: phase 0 gives side 25, no rotation and radius 12.5, a circle; phase 0.5 gives side
    // 37.5, 90 degrees, radius 9.375; phase 1 gives side 50, 180 degrees, radius 0, a square.
    const double side = maxSize * (0.5 + 0.5 * phase);
    return {side, 180.0 * phase, (side / 2.0) * (1.0 - phase)};
}

void LoadingSpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Shape shape = shapeAt(m_phase);
    // Moving the origin to the centre first makes the rotation turn the centred rect about the
    // widget's middle.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(shape.rotation);
    QPainterPath path;
    path.addRoundedRect(QRectF(-shape.side / 2, -shape.side / 2, shape.side, shape.side), shape.cornerRadius, shape.cornerRadius);
    p.fillPath(path, m_color);
}

void LoadingSpinner::showEvent(QShowEvent *)
{
    m_animation.start();
}

void LoadingSpinner::hideEvent(QHideEvent *)
{
    m_animation.stop();
}
