#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// The loading spinner: one primaryColor shape, 50 px at its largest, that in every 500 ms cycle
// (eased in and out, repeated) grows from half to full size, turns half a turn and changes from
// a circle into a square.
class LoadingSpinner : public QWidget {
    Q_OBJECT
public:
    explicit LoadingSpinner(QWidget *parent = nullptr, const QColor &color = QColor());

    static constexpr int maxSize = 50;
    static constexpr int cycleMs = 500;

    // Progress through the current cycle after easing, 0..1.
    double phase() const { return m_phase; }
    // The shape at a given eased phase: side length, rotation in degrees, corner radius.
    struct Shape {
        double side;
        double rotation;
        double cornerRadius;
    };
    static Shape shapeAt(double phase);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation m_animation;
    QColor m_color;
    double m_phase = 0;
};
