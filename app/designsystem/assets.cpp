#include "designsystem/assets.h"

#include "constant/colors.h"
#include "logger.h"
#include "runtime/service_locator.h"
#include "log_sink.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSvgRenderer>

#include <dlfcn.h>

namespace Assets {
namespace {

// The set lives for the whole process and is keyed by the full text, so messages naming different
// paths each warn once.
void warnOnce(const QString &what)
{
    static QSet<QString> warned;
    if (warned.contains(what))
        return;
    warned.insert(what);
    // Logger fetches its sink from the ServiceLocator, so until a sink is registered the message
    // goes to qWarning instead.
    if (ServiceLocator::instance().isRegistered<LogSink>())
        Logger::warn(what);
    else
        qWarning("%s", qPrintable(what));
}

QPixmap renderSvg(const QString &file, QSize size, qreal dpr, bool round)
{
    QSvgRenderer renderer;
    // An empty pixmap means failure, and each caller then falls back.
    if (!QFileInfo::exists(file) || !renderer.load(file) || !renderer.isValid())
        return {};
    // The pixmap holds physical pixels: a 24x24 request at ratio 2 is 48x48, and setting the ratio
    // below makes it lay out as 24x24.
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size) * dpr);
    // Round flags are clipped to the ellipse inscribed in the square artwork.
    if (round) {
        QPainterPath clip;
        clip.addEllipse(box);
        p.setClipPath(clip);
    }
    renderer.render(&p, box);
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap standIn(const QString &text, QSize size, qreal dpr, bool round)
{
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling lets the drawing below use logical coordinates, while renderSvg draws in physical
    // pixels.
    p.scale(dpr, dpr);
    // The half-pixel inset keeps the 1 px outline inside the pixmap.
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(QColor(0xEE, 0xEE, 0xEE));
    p.setPen(QPen(standardGrey, 1));
    if (round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 2, 2);
    // The code as large as the box allows: two letters across most of a disc.
    QFont f;
    f.setBold(true);
    // A 30 px round box gives 12 px text (30 × 0.42 = 12.6, truncated); small boxes never go below
    // 6 px.
    f.setPixelSize(qMax(6, int(qMin(size.width(), size.height()) * (round ? 0.42 : 0.5))));
    p.setFont(f);
    p.setPen(QColor(0x42, 0x42, 0x42));
    p.drawText(box, Qt::AlignCenter, text);
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// A flag picture, or the code on a neutral disc or box. A few regions (such as Ascension, Tristan
// da Cunha and Kosovo) have no picture in the flag set: they get the stand-in quietly. Only a
// missing flag set is worth a warning.
QPixmap flagPicture(const QString &folder, const QString &isoCode, QSize size, qreal dpr, bool round)
{
    const QString file = path(QStringLiteral("assets/flags/%1/%2.svg").arg(folder, isoCode.toLower()));
    QPixmap pixmap = renderSvg(file, size, dpr, round);
    if (!pixmap.isNull())
        return pixmap;
    if (!QFileInfo(file).dir().exists())
        warnOnce(QStringLiteral("Flag assets missing: %1; showing country codes instead").arg(QFileInfo(file).absolutePath()));
    else if (QFileInfo::exists(file))
        warnOnce(QStringLiteral("Flag asset unreadable: %1").arg(file));
    return standIn(isoCode.toUpper(), size, dpr, round);
}

} // namespace

QString dataFolder()
{
    // The override is read on every call and is never cached, while the fallback is computed once.
    const QByteArray overridden = qgetenv("CORVANE_ASSETS_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    static const QString folder = [] {
        Dl_info info{};
        // dladdr on this function's own address names the binary that contains it, and that
        // binary's folder becomes the data folder; if the lookup fails, the working directory at
        // the first call is used and kept.
        if (dladdr(reinterpret_cast<void *>(&dataFolder), &info) && info.dli_fname)
            return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        return QDir::currentPath();
    }();
    return folder;
}

QString path(const QString &relative)
{
    return QDir(dataFolder()).filePath(relative);
}

bool loadFonts()
{
    const QString file = path(QStringLiteral("assets/fonts/Roboto-Regular.ttf"));
    // A missing file skips the font database; a failed registration also gives -1 and is caught by
    // the same check.
    const int id = QFileInfo::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
    if (id < 0) {
        warnOnce(QStringLiteral("Font asset missing or unreadable: %1; using the system font").arg(file));
        return false;
    }
    return true;
}

QPixmap logo(int height, qreal dpr)
{
    const QString file = path(QStringLiteral("assets/icons/brenvo.png"));
    QImageReader reader(file);
    QImage image = reader.read();
    if (!image.isNull()) {
        // Scaled to the height in physical pixels, keeping the aspect ratio: height 40 at ratio
        // 1.5 gives a 60 px tall image.
        QPixmap pixmap = QPixmap::fromImage(image.scaledToHeight(qRound(height * dpr), Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(dpr);
        return pixmap;
    }
    // The packaged artwork is vector; a bitmap logo, when present, wins.
    const QString svg = path(QStringLiteral("assets/icons/brenvo.svg"));
    QPixmap vector = renderSvg(svg, QSize(height, height), dpr, false);
    if (!vector.isNull())
        return vector;
    // The last resort is a primaryColor disc with a white disc centred on it, 40% of the height
    // wide.
    warnOnce(QStringLiteral("Logo asset missing or unreadable: %1; drawing a stand-in").arg(svg));
    QPixmap pixmap(QSize(height, height) * dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(dpr, dpr);
    p.setPen(Qt::NoPen);
    p.setBrush(primaryColor);
    p.drawEllipse(QRectF(0, 0, height, height));
    p.setBrush(whiteColor);
    p.drawEllipse(QRectF(height * 0.3, height * 0.3, height * 0.4, height * 0.4));
    p.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap roundFlag(const QString &isoCode, int diameter, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1/%2/%3").arg(isoCode).arg(diameter).arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const QPixmap pixmap = flagPicture(QStringLiteral("1x1"), isoCode, QSize(diameter, diameter), dpr, true);
    cache.insert(key, pixmap);
    return pixmap;
}

// Unlike roundFlag, this call is not cached and draws the flag each time.
QPixmap flag(const QString &isoCode, QSize box, qreal dpr)
{
    return flagPicture(QStringLiteral("4x3"), isoCode, box, dpr, false);
}

} // namespace Assets
