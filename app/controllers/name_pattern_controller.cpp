/*
 * onInit starts loading the display-name order stored for the current address into patternIndex.
 * setLocalIndex writes a new order but leaves patternIndex alone until getLocalLang runs again.
 */
#include "controllers/name_pattern_controller.h"

#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QPointer>

void NamePatternController::onInit()
{
    ObservableController::onInit();
    spawn(getLocalLang());
}

QCoro::Task<> NamePatternController::getLocalLang()
{
    QPointer<NamePatternController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    const std::optional<qint64> stored = co_await DatabaseHelper().getDisplayName(address);
    // If the controller was destroyed during the awaits, patternIndex is left untouched.
    if (!self)
        co_return;
    patternIndex.set(int(stored.value_or(0)));
    update();
}

QCoro::Task<> NamePatternController::setLocalIndex(int index)
{
    const QString address = co_await AppUtils::getIpAddress();
    co_await DatabaseHelper().insertDisplayName(index, address);
    update();
}
