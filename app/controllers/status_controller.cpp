/*
 * Loads the room list for the current call-server address into statusData and announces it with
 * updated. reloadRegistered lets other code refresh the registered instance.
 */
#include "controllers/status_controller.h"

#include "runtime/controller_registry.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QPointer>

QCoro::Task<> StatusController::getIpAndSetRoomData()
{
    QPointer<StatusController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    if (!self)
        co_return;
    ipValue = address;
    // ipValue is set even when the address is empty, so the screens can show their no-data view
    // while statusData keeps its old rows.
    if (address.isEmpty())
        co_return;
    QList<RoomModel> rooms = co_await fetchDataFromLocalDB(address);
    if (!self)
        co_return;
    statusData.assign(std::move(rooms));
    Q_EMIT updated();
}

QCoro::Task<QList<RoomModel>> StatusController::fetchDataFromLocalDB(QString ipAddress)
{
    co_return co_await DatabaseHelper().getRooms(ipAddress);
}

QCoro::Task<> StatusController::reloadRegistered()
{
    auto &registry = ControllerRegistry::instance();
    if (registry.isRegistered<StatusController>())
        co_await registry.find<StatusController>()->getIpAndSetRoomData();
}
