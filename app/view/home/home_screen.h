#pragma once

#include "runtime/observable.h"
#include "view/navigation/screen.h"

#include <QPointer>

#include "view/home/navigation_rail.h"

// The home screen: the navigation rail on the left and the selected page (room status, wake-up
// calls, settings) filling the rest. The selected page is the side-menu controller's page index,
// so it survives for the whole run; switching builds the chosen page anew.
class HomeScreen : public Screen {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget *parent = nullptr);

    NavigationRail *rail() const { return m_rail; }
    Screen *page() const { return m_page; }
    int selectedIndex() const;

protected:
    void build(QVBoxLayout *layout) override;

private:
    void showPage(int index);

    QPointer<NavigationRail> m_rail;
    QPointer<Screen> m_page;
    QPointer<QWidget> m_pageHost;
    int m_shownIndex = -1;
};

// The page index the rail follows and sets: the registered side-menu controller's.
ObservableBase *homePageIndexSignal();
int homePageIndex();
void setHomePageIndex(int index);
