#pragma once

#include <QVariantMap>
#include <QWidget>

class CheckInVacantScreen;
class RoomTabsPage;

// The check-in page of a vacant room: header, tabs, and the check-in form in the first tab (the
// "Checkout" tab is shown disabled).
class CheckInScreen : public QWidget {
    Q_OBJECT
public:
    explicit CheckInScreen(const QVariantMap &arguments, QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    RoomTabsPage *page() const { return m_page; }
    CheckInVacantScreen *form() const { return m_form; }

private:
    QString m_roomNumber;
    RoomTabsPage *m_page;
    CheckInVacantScreen *m_form;
};
