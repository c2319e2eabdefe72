#pragma once

#include "view/navigation/screen.h"

#include <QPointer>
#include <QTime>

class ConnectivityController;
class QStackedWidget;
class QTabBar;
#include "view/wake_up_screens/wake_up_form_screen.h"
#include "view/wake_up_screens/wake_up_record_screen.h"

// The "Wake Up" page: the status banner, then the tabs "Wake Up Calls" (the booking form) and
// "Wake Up List" (the calls still to come). The form starts selected.
class WakeUpScreen : public Screen {
    Q_OBJECT
public:
    explicit WakeUpScreen(QWidget *parent = nullptr);

    QTabBar *tabBar() const { return m_tabs; }
    WakeUpFormScreen *form() const { return m_form; }
    WakeUpRecordScreen *list() const { return m_list; }
    // The status banner shown, "" for none.
    QString bannerMessage() const { return m_banner; }

    void showTab(int index);

protected:
    void build(QVBoxLayout *layout) override;

private:
    void showBanner();

    ConnectivityController *m_connectivity;
    // The form's picked time of day, kept while the page exists.
    QTime m_pickedTime;
    QString m_banner;
    QPointer<QVBoxLayout> m_bannerSlot;
    QPointer<QTabBar> m_tabs;
    QPointer<QStackedWidget> m_pages;
    QPointer<WakeUpFormScreen> m_form;
    QPointer<WakeUpRecordScreen> m_list;
};
