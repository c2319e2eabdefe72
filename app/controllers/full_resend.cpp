#include "controllers/full_resend.h"

#include "controllers/check_controllers/check_in_controller.h"
#include "controllers/socket_controller.h"
#include "runtime/controller_registry.h"
#include "service/database_helper.h"

QStringList FullResend::records(const QList<RoomModel> &rooms)
{
    // The registered check-in controller formats the 21-character name field.
    auto *checkIn = putController(std::make_unique<CheckInController>(), true);
    QStringList out;
    out.reserve(rooms.size() * 2 + 2);
    out << QStringLiteral("GRS       ");
    for (const RoomModel &room : rooms) {
        // A free room is sent as checked out: a check-in named "vacant" would tell the call
        // server that a guest of that name occupies it.
        if (room.guestName == QLatin1String("vacant")) {
            out << QStringLiteral("CHK1 ") + room.roomNumber;
            continue;
        }
        const QString name = checkIn->getFullNameBYName(room.guestName, room.roomNumber);
        out << QStringLiteral("CHK0   ") + room.roomNumber;
        out << QStringLiteral("NAM1 ") + name;
    }
    out << QStringLiteral("END       ");
    return out;
}

QCoro::Task<> FullResend::sendAll()
{
    const QList<RoomModel> rooms = co_await DatabaseHelper().getAllRoomsGuestNames();
    // One sequence, stored all or none: the call server never gets a "GRS" without its "END".
    co_await findController<SocketController>()->sendMessages(records(rooms));
}
