#pragma once

#include "view/check_in_screens/room_tabs_page.h"
#include "view/check_out_screens/check_out_occupied_screen.h"
#include "view/check_out_screens/check_out_vacant_screen.h"
#include "view/navigation/screen.h"

#include <QPointer>


// The check-out page of an occupied room: "Edit Details" (the stay's edit form) and "Checkout".
// It always opens on "Edit Details".
class CheckOutScreen : public Screen {
    Q_OBJECT
public:
    explicit CheckOutScreen(QWidget *parent = nullptr);

    QString roomNumber() const { return m_roomNumber; }
    bool navigateToCheckOut() const { return m_navigateToCheckOut; }
    RoomTabsPage *page() const { return m_page; }
    CheckOutOccupiedScreen *editForm() const { return m_edit; }
    CheckOutVacantdScreen *checkoutTab() const { return m_checkout; }

protected:
    void build(QVBoxLayout *layout) override;

private:
    QString m_roomNumber;
    bool m_navigateToCheckOut = false;
    QPointer<RoomTabsPage> m_page;
    QPointer<CheckOutOccupiedScreen> m_edit;
    QPointer<CheckOutVacantdScreen> m_checkout;
};
