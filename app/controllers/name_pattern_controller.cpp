#include "controllers/name_pattern_controller.h"

void NamePatternController::onInit()
{
    ObservableController::onInit();
    // TODO(controllers): start getLocalLang() here once the local store is available.
}
