/*
 * A fixed 60 px strip that paints its message in white on the given colour, together with the
 * function that picks which status message a screen shows.
 */
#include "widgets/banner_widget.h"

#include "constant/colors.h"

#include <QPainter>

BannerWidget::BannerWidget(const QString &message, const QColor &color, QWidget *parent)
    : QWidget(parent), m_message(message), m_color(color)
{
    setFixedHeight(60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("statusBanner"));
    // The message doubles as the accessible name, so the banner can be found without reading the
    // painted text.
    setAccessibleName(message);
}

void BannerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    // The divider under the text, in the banner's own red.
    p.fillRect(QRect(0, height() - 1, width(), 1), m_color);
    QFont f = font();
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(whiteColor);
    p.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, m_message);
}

QString statusBannerMessage(bool isOnline, bool connectionEstablished, BannerScope scope)
{
    // Loss of the network wins: when isOnline is false, the link flag and the scope are ignored.
    // With NetworkOnly, a broken link gives the empty string.
    if (!isOnline)
        return QStringLiteral("Internet disconnected");
    if (!connectionEstablished && scope == BannerScope::NetworkAndLink)
        return QStringLiteral("Orvel Disconnected");
    return {};
}
