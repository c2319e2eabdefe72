/*
 * Sets the application's look once at startup and maps a window width to a layout breakpoint name.
 * The theme takes Fusion when that style exists, overrides a few palette roles, uses Roboto at 14
 * px only when the font file registered, and appends a rule for menu buttons to the style sheet.
 */
#include "designsystem/app_theme.h"

#include "designsystem/assets.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void applyAppTheme(QApplication &app)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // Starting from the style's standard palette keeps every role not set below.
    QPalette pal = app.style()->standardPalette();
    const QColor blue = QColor::fromRgba(0xFF2196F3);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Highlight, blue);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Link, blue);
    app.setPalette(pal);
    if (Assets::loadFonts()) {
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(14);
        app.setFont(font);
    }
    // Appended rather than replaced, so rules set earlier survive.
    app.setStyleSheet(app.styleSheet() + QStringLiteral("QToolButton[popupMode=\"2\"], QPushButton[menuButton=\"true\"] {"
                                                        " background: #F44336; color: white; border-radius: 4px; }"));
}

// Bounds are inclusive: 450 gives MOBILE and 451 gives TABLET; any width above 2460 gives an empty
// string.
QString breakpointFor(int width)
{
    if (width <= 450)
        return QStringLiteral("MOBILE");
    if (width <= 800)
        return QStringLiteral("TABLET");
    if (width <= 1000)
        return QStringLiteral("DESKTOP");
    if (width <= 2460)
        return QStringLiteral("4K");
    return {};
}
