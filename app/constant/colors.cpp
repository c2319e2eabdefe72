/*
 * Turns colours into style-sheet text and paints a widget's background white.
 */
#include "constant/colors.h"

#include <QWidget>

QString cssColor(const QColor &color)
{
    // Opaque colours become "#rrggbb"; any other colour gives its alpha as an integer from 0 to
    // 255.
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

void fillWithWhite(QWidget *widget)
{
    // Without auto-fill, the palette's Window colour would not be painted.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, whiteColor);
    widget->setPalette(pal);
}
