#pragma once

#include <QColor>

// The named colours every screen shares (32-bit ARGB).
inline const QColor primaryColor = QColor::fromRgba(0xFF87B52C);
inline const QColor cancelColor = QColor::fromRgba(0xFFE10922);
inline const QColor secondaryColor = QColor::fromRgba(0xFF5EDBF5);
inline const QColor greySideColor = QColor::fromRgba(0xFFF3F3F3);
inline const QColor gridHeaderColor = [] {
    QColor c = QColor::fromRgba(0xFFB9B9B9);
    c.setAlphaF(0.1f);
    return c;
}();
inline const QColor blackColor = QColor::fromRgba(0xFF000000);
inline const QColor whiteColor = QColor::fromRgba(0xFFFFFFFF);

// The toolkit's standard colours the controls use besides the named ones.
inline const QColor standardRed = QColor::fromRgba(0xFFF44336);
inline const QColor standardGrey = QColor::fromRgba(0xFF9E9E9E);

// "#RRGGBB" or "rgba(r,g,b,a)" for style sheets.
QString cssColor(const QColor &color);

class QWidget;
// Gives the widget the white page background of the screens.
void fillWithWhite(QWidget *widget);
