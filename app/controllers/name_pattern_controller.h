#pragma once

#include "controllers/observable_controller.h"
#include "runtime/observable.h"

#include <qcoro/qcorotask.h>

// How the grids show guest names for the current call server: 0 as stored, 1 last name first.
class NamePatternController : public ObservableController {
    Q_OBJECT
public:
    NamePatternController() = default;

    Observable<int> patternIndex{0};

    void onInit() override;

    // Reloads the order stored for the current call server (0 when none is stored).
    QCoro::Task<> getLocalLang();
    // Stores the order for the current call server; patternIndex changes only with the next
    // getLocalLang.
    QCoro::Task<> setLocalIndex(int index);
};
