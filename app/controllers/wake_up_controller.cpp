/*
 * Loads the wake-up page's calls for the current call server and keeps the booking form's date
 * choice. Both init and ready start getIpData, which reads the address, stores it in ipValue,
 * reads that address's rows from the local database and keeps only the rows that upcoming lets
 * through. After each await the code checks a QPointer, so a controller destroyed during a load
 * writes nothing.
 */
#include "controllers/wake_up_controller.h"

#include "logger.h"
#include "runtime/spawn.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "runtime/timer_service.h"

#include <QPointer>

namespace {
const QString dayPattern = QStringLiteral("yyyy-MM-dd");
}

void WakeUpController::onInit()
{
    // The load is handed to spawn, not awaited, so init carries on while it runs.
    spawn(getIpData());
    ObservableController::onInit();
}

void WakeUpController::onReady()
{
    Logger::info(QStringLiteral("WakeUpController is ready..."));
    spawn(getIpData());
}

void WakeUpController::updateDateSelection(bool today)
{
    const QDate now = TimerService::instance().now().date();
    if (today) {
        selectedDate.set(now.toString(dayPattern));
        Logger::info(QStringLiteral("Today is selected ") + selectedDate.value());
    } else {
        // The next calendar day: adding 24 hours would land on the wrong day when the
        // clocks change in between.
        selectedDate.set(now.addDays(1).toString(dayPattern));
        Logger::info(QStringLiteral("Tommorrow is selected ") + selectedDate.value());
    }
    update();
}

void WakeUpController::clearAllControllers()
{
    timeController.clear();
    destinationController.clear();
}

QList<WakeUpModel> WakeUpController::upcoming(const QList<WakeUpModel> &calls, const QDateTime &now)
{
    const QDate today = now.date();
    // Same-day calls must be more than 300 seconds after now: at 09:00:00 a call at 09:05 sits
    // exactly on the limit and is dropped, while 09:06 is kept.
    const QDateTime limit = now.addSecs(300);
    QList<WakeUpModel> kept;
    for (const WakeUpModel &call : calls) {
        const QDate date = QDate::fromString(call.date, dayPattern);
        const QTime time = QTime::fromString(call.time, QStringLiteral("HH:mm"));
        if (!date.isValid() || !time.isValid())
            continue;
        // Earlier days fail both tests and are dropped.
        if (date > today || (date == today && QDateTime(date, time) > limit))
            kept << call;
    }
    return kept;
}

QCoro::Task<> WakeUpController::getIpData()
{
    QPointer<WakeUpController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    if (!self)
        co_return;
    ipValue.set(address);
    // Without an address ipValue becomes "" and the previous list stays as it was.
    if (address.isEmpty())
        co_return;
    const QList<WakeUpModel> rows = co_await fetchWakeUpCallsFromLocalDB(address);
    if (!self)
        co_return;
    // The time is read after the database await, so the 300-second cut uses the moment the rows
    // arrived.
    wakeUpCalls.assign(upcoming(rows, TimerService::instance().now()));
    update();
}

QCoro::Task<QList<WakeUpModel>> WakeUpController::fetchWakeUpCallsFromLocalDB(QString address)
{
    QPointer<WakeUpController> self(this);
    QList<WakeUpModel> rows = co_await DatabaseHelper().getWakeUpCalls(address);
    if (self)
        update();
    co_return rows;
}

QCoro::Task<> WakeUpController::getData()
{
    QPointer<WakeUpController> self(this);
    co_await getIpData();
    if (self)
        update();
}
