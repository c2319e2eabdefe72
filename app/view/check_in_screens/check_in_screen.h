#pragma once

#include "view/check_in_screens/room_tabs_page.h"
#include "view/check_in_screens/check_in_vacant_screen.h"
#include "view/navigation/screen.h"

#include <QPointer>


// The check-in page of a vacant room: header, tabs, and the check-in form in the first tab (the
// "Checkout" tab is shown disabled).
class CheckInScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckInScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    RoomTabsPage *page() const { return m_page; }
    CheckInVacantScreen *form() const { return m_form; }

protected:
    void build(QVBoxLayout *layout) override;

private:
    QString m_roomNumber;
    QPointer<RoomTabsPage> m_page;
    QPointer<CheckInVacantScreen> m_form;
};
