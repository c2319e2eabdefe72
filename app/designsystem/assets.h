#pragma once

#include <QPixmap>
#include <QString>

// The packaged assets in the data folder beside the module (fonts, logo, country flags). A
// missing or unreadable asset logs a warning once and the caller gets a drawn stand-in.
namespace Assets {

// The folder holding "assets/": $CORVANE_ASSETS_DIR when set, else the folder of the GUI library.
QString dataFolder();
QString path(const QString &relative);

// Registers Roboto as the application font; false (after a warning) when it cannot be loaded.
bool loadFonts();

// "assets/icons/brenvo.png" at the given height, or a drawn emblem.
QPixmap logo(int height, qreal devicePixelRatio = 1.0);

// The round flag of an ISO 3166 two-letter code, `diameter` px wide.
QPixmap roundFlag(const QString &isoCode, int diameter, qreal devicePixelRatio = 1.0);
// The flag drawn to fill a box of the given size (4:3 artwork).
QPixmap flag(const QString &isoCode, QSize box, qreal devicePixelRatio = 1.0);

} // namespace Assets
