// The push of rooms, stays and room ranges that wait with sync 0.
//
// One push at a time (CloudSync::pushWaiting). Each row is read fresh under the desk lock,
// written to the cloud under an id that is the same on every try (the room's id, the range's
// id, a stay's content id), and then marked sync 1 only if it still holds what was sent: a
// change the clerk made meanwhile keeps waiting for the next push. A row the cloud can never
// take is set aside with a log line; a failure the next try may mend stops the push and
// brings it back in 60 s.
#include "repositories/status_methods_repo.h"

#include "logger.h"
#include "repositories/cloud_sync_support.h"
#include "utils/utils.h"

#include <QHash>
#include <QSet>

using namespace CloudSync;

namespace {
const QString kVacant = QStringLiteral("vacant");

bool isRetryable(const CloudError &e)
{
    return e.code() == CloudError::Code::Unavailable || e.code() == CloudError::Code::Aborted
        || e.code() == CloudError::Code::Internal;
}
} // namespace

// What the push knows of the address's rooms in the cloud, to adopt a room of a number that
// another desk created meanwhile instead of adding a second one.
struct StatusRepo::CloudRooms {
    QHash<QString, CloudDocument> byNumber; // the first room of each number
    QSet<QString> ids;
};

QCoro::Task<StatusRepo::CloudRooms> StatusRepo::readCloudRooms()
{
    CloudRooms known;
    for (const CloudDocument &doc : co_await firestore->get(
             CloudQuery(QStringLiteral("rooms")).whereEqual(QStringLiteral("ipAddress"), ipAddress))) {
        known.ids.insert(doc.id());
        const QString number = doc.fields.value(QStringLiteral("roomNumber")).toString();
        if (!known.byNumber.contains(number))
            known.byNumber.insert(number, doc);
    }
    co_return known;
}

QCoro::Task<> StatusRepo::pushStays(RoomModel room)
{
    auto guard = co_await deskLock().lock();
    const QList<GuestInfoModel> stays = co_await dbHelper.getUnsyncGuests(room.id, ipAddress);
    for (const GuestInfoModel &stay : stays) {
        if (setAsideIfInvalid(QStringLiteral("stay"), stay.id))
            continue;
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
        GuestInfoModel sent = stay;
        sent.sync = 1;
        try {
            if (record)
                co_await firestore->update(record->path, guestFields(sent));
            else
                co_await firestore->set(guestCollection(room.id) + QLatin1Char('/') + stayDocumentId(stay), guestFields(sent));
        } catch (const CloudError &e) {
            if (isRetryable(e))
                throw;
            // Not found: another desk removed the room meanwhile, so the stay is gone with it.
            if (e.code() != CloudError::Code::NotFound) {
                Logger::warn(QStringLiteral("Set aside the stay of room %1: %2").arg(stay.roomNumber, QString::fromUtf8(e.what())));
                continue;
            }
            Logger::info(QStringLiteral("The stay of room %1 is gone from the cloud").arg(stay.roomNumber));
        }
        co_await dbHelper.markGuestsSynced(QList<GuestInfoModel>() << stay);
    }
}

QCoro::Task<QList<RoomModel>> StatusRepo::pushRooms(QStringList ids, CloudRooms &known)
{
    QList<RoomModel> pushed;
    for (qsizetype start = 0; start < ids.size(); start += CloudWriteBatch::maxWrites) {
        auto guard = co_await deskLock().lock();
        QList<RoomModel> fresh = co_await dbHelper.getRoomsByIds(ids.mid(start, CloudWriteBatch::maxWrites));
        QList<RoomModel> sending;
        for (RoomModel room : fresh) {
            if (room.sync.value_or(0) != 0 || room.ipAddress != ipAddress)
                continue;
            if (setAsideIfInvalid(QStringLiteral("room"), room.id))
                continue;
            const auto other = known.byNumber.constFind(room.roomNumber);
            if (other != known.byNumber.constEnd() && other->id() != room.id && !known.ids.contains(room.id)) {
                RoomModel cloud = RoomModel::fromJson(other->fields);
                cloud.id = other->id();
                const auto adoption = co_await dbHelper.adoptCloudRoom(room, cloud);
                Logger::info(QStringLiteral("Room %1 made here is the cloud's room %2").arg(room.roomNumber, cloud.id));
                if (adoption != DatabaseHelper::Adoption::Moved)
                    continue;
                room.id = cloud.id;
            }
            sending << room;
        }
        CloudWriteBatch batch;
        for (RoomModel room : sending) {
            room.sync = 1;
            batch.setMerge(roomPath(room.id), roomFields(room));
        }
        if (batch.isEmpty())
            continue;
        QList<RoomModel> sent = sending;
        bool refused = false;
        try {
            co_await firestore->commit(std::move(batch));
        } catch (const CloudError &e) {
            if (isRetryable(e))
                throw;
            refused = true;
        }
        if (refused)
            sent = co_await pushRoomsOneByOne(sending);
        co_await dbHelper.markRoomsSynced(sent);
        for (const RoomModel &room : sent) {
            known.ids.insert(room.id);
            if (!known.byNumber.contains(room.roomNumber))
                known.byNumber.insert(room.roomNumber, CloudDocument{roomPath(room.id), roomFields(room)});
        }
        pushed << sent;
    }
    co_return pushed;
}

QCoro::Task<QList<RoomModel>> StatusRepo::pushRoomsOneByOne(QList<RoomModel> rooms)
{
    // The batch was refused as a whole: find the room the cloud refuses and go on without it.
    QList<RoomModel> sent;
    for (const RoomModel &room : rooms) {
        RoomModel marked = room;
        marked.sync = 1;
        try {
            co_await firestore->setMerge(roomPath(room.id), roomFields(marked));
            sent << room;
        } catch (const CloudError &e) {
            if (isRetryable(e))
                throw;
            Logger::warn(QStringLiteral("Set aside room %1 (%2): %3").arg(room.roomNumber, room.id, QString::fromUtf8(e.what())));
        }
    }
    co_return sent;
}

QCoro::Task<> StatusRepo::pushWaitingStays()
{
    QSet<QString> withWaitingStays;
    for (const GuestInfoModel &stay : co_await dbHelper.getUnsyncGuests(QString(), ipAddress))
        withWaitingStays.insert(stay.id);
    if (withWaitingStays.isEmpty())
        co_return;
    // Only under rooms the cloud has (also rooms sent earlier), so a stay never lands under a
    // room document that does not exist.
    for (const RoomModel &room : co_await dbHelper.getRooms(ipAddress))
        if (withWaitingStays.contains(room.id) && room.ipAddress == ipAddress && room.sync.value_or(0) == 1)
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
        if (ranges.isEmpty())
            co_return;
        Logger::debug(QStringLiteral("Room ranges to sync: ") + QString::number(ranges.size()));
        QHash<QString, CloudDocument> cloudRanges;
        for (const CloudDocument &doc : co_await firestore->get(
                 CloudQuery(QStringLiteral("roomrange")).whereEqual(QStringLiteral("ipAddress"), ipAddress)))
            cloudRanges.insert(doc.fields.value(QStringLiteral("roomRange")).toString(), doc);
        CloudRooms known = co_await readCloudRooms();
        for (const RoomRangeModel &range : ranges) {
            if (setAsideIfInvalid(QStringLiteral("room range"), range.id))
                continue;
            {
                auto guard = co_await deskLock().lock();
                const auto same = cloudRanges.constFind(range.roomRange);
                if (same != cloudRanges.constEnd() && same->id() != range.id) {
                    // Another desk added this range already: one document is enough.
                    RoomRangeModel cloud = RoomRangeModel::fromMap(same->fields);
                    cloud.id = same->id();
                    cloud.ipAddress = ipAddress;
                    co_await dbHelper.adoptCloudRoomRange(range, cloud);
                } else {
                    RoomRangeModel sent = range;
                    sent.sync = 1;
                    co_await firestore->set(QStringLiteral("roomrange/") + range.id, rangeFields(sent));
                    co_await dbHelper.markRoomRangesSynced(QList<RoomRangeModel>() << range);
                    cloudRanges.insert(range.roomRange, CloudDocument{QStringLiteral("roomrange/") + range.id, rangeFields(sent)});
                }
            }
            const QStringList numbers = AppUtils::extractCodes({range.roomRange});
            const QSet<QString> inRange(numbers.begin(), numbers.end());
            QStringList ids;
            for (const RoomModel &room : co_await dbHelper.getRoomsWithSyncZero(ipAddress))
                if (inRange.contains(room.roomNumber))
                    ids << room.id;
            co_await pushRooms(ids, known);
        }
        co_await pushWaitingStays();
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing room ranges: ") + QString::fromUtf8(e.what()));
        retryPushLater();
    }
}

QCoro::Task<> StatusRepo::syncUnsyncedRoomData()
{
    try {
        ipAddress = co_await AppUtils::getIpAddress();
        if (ipAddress.isEmpty())
            co_return;
        QStringList ids;
        for (const RoomModel &room : co_await dbHelper.getRoomsWithSyncZero(ipAddress))
            ids << room.id;
        if (!ids.isEmpty()) {
            CloudRooms known = co_await readCloudRooms();
            co_await pushRooms(ids, known);
        }
        // Then the stays that wait, room by room (also under rooms already sent, so a stay
        // whose earlier push failed is not left behind).
        co_await pushWaitingStays();
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing unsynced data: ") + QString::fromUtf8(e.what()));
        retryPushLater();
    }
}
