/*
 * Stores three wake-up calls for tomorrow under this machine's address, then opens the wake-up
 * screen. It fills the booking form for 08:15 to room 104 and records it, then switches to the
 * list tab and records that too. Each picture is the whole window, and the form's controller is
 * cleared before the screen is popped.
 */
#include "wake_up_shots.h"

#include "controllers/wake_up_controller.h"
#include "runtime/controller_registry.h"
#include "runtime/timer_service.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "view/navigation/navigator.h"
#include "view/wake_up_screens/wake_up_form_screen.h"
#include "view/wake_up_screens/wake_up_screen.h"
#include "widgets/custom_text_form_field.h"

#include <QPushButton>
#include <QWidget>
#include <qcoro/qcorotask.h>

namespace {
// Grabs the navigator's top-level window rather than only the view.
QPixmap grabTop(Navigator *navigator)
{
    return navigator->window()->grab();
}
} // namespace

void shootWakeUp(Navigator *navigator, const ShotSink &sink)
{
    const QString address = QCoro::waitFor(AppUtils::getIpAddress());
    // Tomorrow is taken from TimerService's clock, so all three calls lie in the future.
    const QDate tomorrow = TimerService::instance().now().date().addDays(1);
    const QList<QPair<QString, QString>> calls = {{QStringLiteral("06:30"), QStringLiteral("102")},
                                                  {QStringLiteral("07:05"), QStringLiteral("105")},
                                                  {QStringLiteral("07:45"), QStringLiteral("9")}};
    DatabaseHelper db;
    int n = 0;
    for (const auto &[time, room] : calls) {
        WakeUpModel call;
        // The ids run tour-call-1 to tour-call-3.
        call.id = QStringLiteral("tour-call-%1").arg(++n);
        call.time = time;
        call.date = tomorrow.toString(QStringLiteral("yyyy-MM-dd"));
        call.destination = room;
        call.ipAddress = address;
        call.sync = 0;
        QCoro::waitFor(db.insertWakeUp(call));
    }
    auto *page = qobject_cast<WakeUpScreen *>(navigator->pushNamed(QStringLiteral("/wakeup_screen")));
    if (!page)
        return;
    sink.pump(300);
    if (WakeUpFormScreen *form = page->form()) {
        form->tomorrowChip()->click();
        form->timeField()->setText(QStringLiteral("08:15"));
        // The time is set on the field and on the controller alike, so the form shows it and holds
        // it.
        findController<WakeUpController>()->timeController.setText(QStringLiteral("08:15"));
        findController<WakeUpController>()->destinationController.setText(QStringLiteral("104"));
    }
    sink.pump(200);
    sink.save(QStringLiteral("wake-up-form"), grabTop(navigator));
    page->showTab(1);
    sink.pump(400);
    sink.save(QStringLiteral("wake-up-list"), grabTop(navigator));
    // Cleared so that later screens do not start with the tour's booking.
    findController<WakeUpController>()->clearAllControllers();
    navigator->maybePop();
}
