#pragma once

#include <QTabBar>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QToolButton;

// The frame of the check-in and check-out pages: a back arrow with "ROOM: " and the room number,
// then the tabs "Edit Details" and "Checkout" over their pages.
class RoomTabsPage : public QWidget {
    Q_OBJECT
public:
    RoomTabsPage(const QString &roomNumber, bool checkoutEnabled, QWidget *parent = nullptr);

    void setPages(QWidget *editDetails, QWidget *checkout);
    QTabBar *tabBar() const { return m_tabs; }
    QToolButton *backButton() const { return m_back; }
    QString title() const;
    int currentIndex() const { return m_tabs->currentIndex(); }

Q_SIGNALS:
    void backPressed();

private:
    void _onTabTap(int index);

    bool m_checkoutEnabled;
    QToolButton *m_back;
    QLabel *m_title;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
};
