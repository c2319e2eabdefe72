#pragma once

#include "controllers/observable_controller.h"
#include "runtime/observable.h"

// Which page of the home screen's navigation rail is shown: 0 room status, 1 wake-up,
// 2 settings.
class SideMenuController : public ObservableController {
    Q_OBJECT
public:
    SideMenuController() = default;

    Observable<int> selectedPageIndex{0};

    void setselectedPageIndex(int index)
    {
        selectedPageIndex.set(index);
        update();
    }
    int selectedIndex() const { return selectedPageIndex.value(); }
};
