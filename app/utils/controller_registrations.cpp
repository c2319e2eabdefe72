/*
 * Builds two fixed tables of controller registrations and runs them in order, recording for each
 * row whether its new instance was kept. registerStartupControllers installs the cloud-sync hooks
 * and then runs the first table. AppUtils::putAllControllers later runs the second table and
 * discards the outcomes. Every put goes through putController, so whether a new instance is kept
 * depends on what the registry already holds when the row runs.
 */
#include "utils/controller_registrations.h"

#include "controllers/check_controllers/check_in_controller.h"
#include "controllers/check_controllers/check_out_controller.h"
#include "controllers/check_controllers/edit_check_in_controller.h"
#include "controllers/check_controllers/edit_check_out_controller.h"
#include "controllers/connectivity_controller.h"
#include "controllers/language_controller.h"
#include "controllers/mandatory_controller.h"
#include "controllers/name_pattern_controller.h"
#include "controllers/pdf_controllers/pdf_controller.h"
#include "controllers/profile_controllers/add_profile_controller.h"
#include "controllers/profile_controllers/profile_controller.h"
#include "controllers/setting_controller.h"
#include "controllers/side_menu_controller.h"
#include "controllers/socket_controller.h"
#include "controllers/status_controller.h"
#include "controllers/wake_up_controller.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/controller_registry.h"
#include "utils/utils.h"

#include <memory>

namespace {
// Builds one table entry: the registry's name for T, and a put closure that makes a new T and
// reports whether putController handed back that same pointer. The raw pointer is taken before the
// move, because the unique_ptr is empty once it has been moved into putController.
template<typename T>
ControllerRegistration row(int number, bool permanent)
{
    return {number, ControllerRegistry::typeName<T>(), permanent, [permanent] {
                auto controller = std::make_unique<T>();
                T *fresh = controller.get();
                return putController<T>(std::move(controller), permanent) == fresh;
            }};
}
} // namespace

const QList<ControllerRegistration> &startupRegistrations()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for the rest of the program. Row numbers run 1–6 here and continue at 7–17 in the
    // second table.
    static const QList<ControllerRegistration> rows{
        row<LanguageController>(1, true),
        row<NamePatternController>(2, false),
        row<ConnectivityController>(3, true),
        row<PdfController>(4, true),
        row<SocketController>(5, true),
        row<MandatoryController>(6, true),
    };
    return rows;
}

const QList<ControllerRegistration> &allControllerRegistrations()
{
    // NamePatternController appears again as row 9, here as permanent. It was row 2,
    // non-permanent, in the start-up table, so its outcome here depends on what putController does
    // with the instance row 2 registered.
    static const QList<ControllerRegistration> rows{
        row<StatusController>(7, true),
        row<SideMenuController>(8, true),
        row<NamePatternController>(9, true),
        row<WakeUpController>(10, true),
        row<SettingController>(11, true),
        row<AddProfileController>(12, true),
        row<ProfileController>(13, true),
        row<CheckInController>(14, true),
        row<CheckOutController>(15, true),
        row<EditCheckOutController>(16, true),
        row<EditCheckInController>(17, true),
    };
    return rows;
}

QList<RegistrationOutcome> runRegistrations(const QList<ControllerRegistration> &registrations)
{
    // There is one outcome per row, in table order, and an empty table gives an empty list. Each
    // put runs immediately, so each controller's constructor runs inside this loop.
    QList<RegistrationOutcome> outcomes;
    for (const ControllerRegistration &registration : registrations)
        outcomes.append({registration.row, registration.type, registration.put()});
    return outcomes;
}

QList<RegistrationOutcome> registerStartupControllers()
{
    // The hooks are installed before any start-up row runs, so they are in place when the first
    // controllers are built.
    installCloudSyncHooks();
    return runRegistrations(startupRegistrations());
}

// The cloud writes reload or fill these controllers; each is looked up when the write needs
// it, so a controller that is not registered (yet) is simply skipped.
void installCloudSyncHooks()
{
    // Each hook below checks isRegistered before calling find, so a cloud write that arrives
    // before its controller exists does nothing.
    auto &h = CloudSync::hooks();
    h.reloadWakeUpList = []() -> QCoro::Task<> {
        auto &registry = ControllerRegistry::instance();
        if (registry.isRegistered<WakeUpController>()) {
            WakeUpController *wakeUp = registry.find<WakeUpController>();
            co_await wakeUp->getIpData();
        }
    };
    h.clearWakeUpForm = [] {
        auto &registry = ControllerRegistry::instance();
        if (registry.isRegistered<WakeUpController>())
            registry.find<WakeUpController>()->clearAllControllers();
    };
    h.applyStoredLanguage = []() -> QCoro::Task<> {
        auto &registry = ControllerRegistry::instance();
        if (registry.isRegistered<LanguageController>()) {
            LanguageController *language = registry.find<LanguageController>();
            co_await language->getLocalLang();
        }
    };
    // Unlike the other hooks, this one registers both edit controllers itself. edit is whatever
    // putController returns, which may be an instance registered earlier rather than the new one.
    // guest is taken by value, so the coroutine frame holds its own copy.
    h.loadStayIntoEditForm = [](GuestInfoModel guest) -> QCoro::Task<> {
        auto *edit = putController(std::make_unique<EditCheckOutController>(), true);
        putController(std::make_unique<EditCheckInController>(), true);
        edit->setGuest(guest);
        edit->setValue();
        co_return;
    };
}

void AppUtils::putAllControllers()
{
    // The outcomes are discarded, so nothing reports the rows whose new instance was not kept.
    runRegistrations(allControllerRegistrations());
}
