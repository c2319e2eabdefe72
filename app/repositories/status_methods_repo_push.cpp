// The push of rooms, stays and room ranges that wait with sync 0. Every row is written to the
// cloud first and marked sync 1 after, so a failed write leaves it waiting for the next push.
#include "repositories/status_methods_repo.h"

#include "logger.h"
#include "repositories/cloud_sync_support.h"
#include "utils/utils.h"

#include <QSet>

using namespace CloudSync;

QCoro::Task<> StatusRepo::pushStays(RoomModel room)
{
    const QList<GuestInfoModel> stays = co_await dbHelper.getUnsyncGuests(room.id, ipAddress);
    for (GuestInfoModel stay : stays) {
        const auto documents = co_await firestore->get(
            CloudQuery(guestCollection(room.id)).whereEqual(QStringLiteral("id"), stay.id));
        // Every stay of a room carries the room's id; the one still active in the cloud is the
        // record of the stay kept locally (the local store holds one stay per room).
        std::optional<CloudDocument> record;
        for (const CloudDocument &doc : documents) {
            if (doc.fields.value(QStringLiteral("isActive")).toLongLong() == 1) {
                record = doc;
                break;
            }
        }
        stay.sync = 1;
        if (record)
            co_await firestore->update(record->path, guestFields(stay));
        else
            co_await firestore->add(guestCollection(room.id), guestFields(stay));
        co_await dbHelper.updateGuest(stay);
    }
}

QCoro::Task<> StatusRepo::pushRoom(RoomModel room)
{
    room.sync = 1;
    co_await firestore->setMerge(roomPath(room.id), roomFields(room));
    co_await dbHelper.updateRoom(room);
    co_await pushStays(room);
}

QCoro::Task<> StatusRepo::syncRoomRange()
{
    Logger::debug(QStringLiteral("syncRoomRange called"));
    try {
        co_await getIp();
        // Without a call-server address the local reads would span every address.
        if (ipAddress.isEmpty())
            co_return;
        const QList<RoomRangeModel> ranges = co_await dbHelper.getRoomRangeWithZero(ipAddress);
        const QList<RoomModel> rooms = co_await dbHelper.getRooms(ipAddress);
        if (ranges.isEmpty())
            co_return;
        Logger::debug(QStringLiteral("Room ranges to sync: ") + QString::number(ranges.size()));
        for (RoomRangeModel range : ranges) {
            range.sync = 1;
            co_await firestore->add(QStringLiteral("roomrange"), rangeFields(range));
            co_await dbHelper.updateRoomRange(range);
            for (const QString &number : AppUtils::extractCodes({range.roomRange})) {
                const auto room = std::find_if(rooms.begin(), rooms.end(),
                                               [&](const RoomModel &r) { return r.roomNumber == number; });
                // A room removed since the range was made: the other rooms still go.
                if (room == rooms.end())
                    continue;
                RoomModel pushed = *room;
                pushed.ipAddress = ipAddress;
                // Stays of vacant rooms too: a check-out made offline waits there.
                co_await pushRoom(pushed);
            }
        }
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing room ranges: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> StatusRepo::syncUnsyncedRoomData()
{
    try {
        ipAddress = co_await AppUtils::getIpAddress();
        if (ipAddress.isEmpty())
            co_return;
        const QList<RoomModel> rooms = co_await dbHelper.getRoomsWithSyncZero(ipAddress);
        // Rooms go in batches of up to 500; each batch is marked locally once the cloud has it.
        for (qsizetype start = 0; start < rooms.size(); start += CloudWriteBatch::maxWrites) {
            const QList<RoomModel> chunk = rooms.mid(start, CloudWriteBatch::maxWrites);
            CloudWriteBatch batch;
            QList<RoomModel> marked;
            for (RoomModel room : chunk) {
                room.sync = 1;
                batch.setMerge(roomPath(room.id), roomFields(room));
                marked << room;
            }
            co_await firestore->commit(std::move(batch));
            co_await dbHelper.insertRoomsBatch(marked);
        }
        // Then the stays that wait, room by room (also under rooms already sent, so a stay
        // whose earlier push failed is not left behind).
        QSet<QString> withWaitingStays;
        const auto rows = co_await dbHelper.rawQuery(
            QStringLiteral("SELECT id FROM guestData WHERE sync = 0 AND ipAddress = ?"), QVariantList() << ipAddress);
        for (const QVariantMap &row : rows)
            withWaitingStays.insert(row.value(QStringLiteral("id")).toString());
        if (withWaitingStays.isEmpty())
            co_return;
        for (const RoomModel &room : co_await dbHelper.getRooms(ipAddress))
            if (withWaitingStays.contains(room.id) && room.ipAddress == ipAddress)
                co_await pushStays(room);
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing unsynced data: ") + QString::fromUtf8(e.what()));
    }
}
