#pragma once

#include "view/home/rail_icons.h"

#include <QList>
#include <QWidget>

// The home screen's navigation rail: three entries with always-shown labels; the selected one
// carries a primaryColor indicator (radius 10) behind its icon.
class NavigationRail : public QWidget {
    Q_OBJECT
public:
    struct Destination {
        QString label;
        RailIcons::Kind icon;
    };

    explicit NavigationRail(QList<Destination> destinations, QWidget *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    int count() const { return int(m_destinations.size()); }
    // The clickable area of an entry (tests and accessibility).
    QRect entryRect(int index) const;
    QString label(int index) const { return m_destinations.value(index).label; }

    static constexpr int railWidth = 80;
    static constexpr int entryHeight = 72;

Q_SIGNALS:
    void destinationSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<Destination> m_destinations;
    int m_selected = 0;
};
