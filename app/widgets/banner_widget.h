#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The status banner: 60 px high, the message in white at 15 px on `color` (every caller passes
// red), a red divider under it, no action.
class BannerWidget : public QWidget {
    Q_OBJECT
public:
    explicit BannerWidget(const QString &message, const QColor &color, QWidget *parent = nullptr);
    QString message() const { return m_message; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_message;
    QColor m_color;
};

// Which screens show which banners: most show both, some only the network one.
enum class BannerScope { NetworkAndLink, NetworkOnly };

// The one banner a screen shows for the watcher's two flags, or "" for none:
// "Internet disconnected" while the network is down, else "Orvel Disconnected" while the
// call-server link is down (unless the screen shows only the network banner).
QString statusBannerMessage(bool isOnline, bool connectionEstablished, BannerScope scope = BannerScope::NetworkAndLink);
