#pragma once

#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "model/room_range_model.h"
#include "model/wake_up_model.h"
#include "service/database_helper.h"
#include "support/run_task.h"

// Rows of one call server for the cloud-sync tests, and the local room of an id.
namespace SyncRecords {
inline const QString address = QStringLiteral("10.0.0.1");

inline RoomModel room(const QString &id, const QString &number, qint64 sync, const QString &guest = QStringLiteral("vacant"))
{
    RoomModel r;
    r.id = id;
    r.roomNumber = number;
    r.guestName = guest;
    r.ipAddress = address;
    r.sync = sync;
    return r;
}

// A stay of the room `roomId` (stays carry their room's id), guest "Ann Lee" unless named.
inline GuestInfoModel stay(const QString &roomId, const QString &number, qint64 active, qint64 sync,
                           const QString &guest = QStringLiteral("Ann Lee"))
{
    GuestInfoModel g;
    g.id = roomId;
    g.isActive = active;
    g.guestName = guest;
    g.roomNumber = number;
    g.ipAddress = address;
    g.sync = sync;
    g.code = QStringLiteral("US");
    g.countryCode = QStringLiteral("+1");
    g.checkInDate = QStringLiteral("2026-03-07");
    g.checkOutDate = QStringLiteral("2026-03-09");
    g.numberOfGuests = QStringLiteral("1");
    return g;
}

inline RoomRangeModel range(const QString &id, const QString &text, qint64 sync)
{
    RoomRangeModel r;
    r.id = id;
    r.roomRange = text;
    r.ipAddress = address;
    r.sync = sync;
    return r;
}

inline WakeUpModel wakeUp(const QString &id, qint64 sync = 0)
{
    WakeUpModel c;
    c.id = id;
    c.time = QStringLiteral("06:30");
    c.date = QStringLiteral("2026-03-08");
    c.destination = QStringLiteral("101");
    c.ipAddress = address;
    c.sync = sync;
    return c;
}

// The local room of that id, of any address; an empty room when there is none.
inline RoomModel localRoom(const QString &id)
{
    for (const RoomModel &r : runTask(DatabaseHelper().getRooms(QString())))
        if (r.id == id)
            return r;
    return {};
}
} // namespace SyncRecords
