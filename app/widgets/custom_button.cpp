/*
 * Builds the shared rounded action button: a fixed size, bold 14 px black text on the given
 * colour, a fill 15% darker while pressed, and a soft drop shadow. The press callback lives in a
 * lambda connected to clicked.
 */
#include "widgets/custom_button.h"

#include "constant/colors.h"

#include <QGraphicsDropShadowEffect>

CustomButton::CustomButton(const QString &text, std::function<void()> onPressed, const QColor &color, QWidget *parent)
    : QPushButton(text, parent), m_color(color)
{
    setFixedSize(200, 50);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(14);
    f.setBold(true);
    setFont(f);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 20px; }"
                                 "QPushButton:pressed { background: %3; }")
                      .arg(cssColor(color), cssColor(blackColor), cssColor(color.darker(115))));
    // Elevation 10.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    // The callback is moved into the lambda and called only when it is non-empty, so passing an
    // empty std::function gives a button that does nothing.
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed();
    });
}
