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
// another desk created meanwhile instead of adding a second one. Read under the desk lock,
// just before the first rooms are written: a range the clerk added online, or another desk's
// rooms that landed while the push waited for the lock, are then seen.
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

QCoro::Task<QList<RoomModel>> StatusRepo::pushRooms(QStringList ids)
{
    QList<RoomModel> pushed;
    while (!ids.isEmpty()) {
        // A second waiting room of a number this pass sends goes in the next pass, which then
        // finds the first in the cloud and adopts it.
        QStringList nextPass;
        const int sentBefore = int(pushed.size());
        co_await pushRoomsPass(ids, pushed, nextPass);
        if (nextPass.size() == ids.size() && pushed.size() == sentBefore)
            break;
        ids = nextPass;
    }
    co_return pushed;
}

QCoro::Task<> StatusRepo::pushRoomsPass(QStringList ids, QList<RoomModel> &pushed, QStringList &nextPass)
{
    CloudRooms known;
    std::optional<quint64> readAtGrant;
    for (qsizetype start = 0; start < ids.size(); start += pushWritesPerCommit) {
        auto guard = co_await deskLock().lock();
        // Read again whenever a clerk's write held the lock since the last read: an online range
        // add may have created rooms of these numbers. Otherwise what was read, plus what this
        // pass sent, is still what this desk knows.
        if (!readAtGrant || deskLock().grants() != *readAtGrant + 1)
            known = co_await readCloudRooms();
        readAtGrant = deskLock().grants();
        QList<RoomModel> fresh = co_await dbHelper.getRoomsByIds(ids.mid(start, pushWritesPerCommit));
        QList<RoomModel> sending;
        QSet<QString> sendingNumbers;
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
            } else if (sendingNumbers.contains(room.roomNumber)) {
                nextPass << room.id;
                continue;
            }
            sendingNumbers.insert(room.roomNumber);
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

// Every stay of a room carries the room's id; the one still active in the cloud is the record
// of the stay kept locally (the local store holds one stay per room). Among several, the
// first by document id, as a read of the room's stays in id order finds it.
static void keepStayRecord(QHash<QString, CloudDocument> &records, const QString &roomId, const CloudDocument &doc)
{
    if (doc.fields.value(QStringLiteral("isActive")).toLongLong() != 1 || doc.fields.value(QStringLiteral("id")).toString() != roomId)
        return;
    const auto known = records.constFind(roomId);
    if (known == records.constEnd() || doc.id() < known->id())
        records.insert(roomId, doc);
}

QCoro::Task<> StatusRepo::readRoomStays(QString roomId, QHash<QString, CloudDocument> *records)
{
    for (const CloudDocument &doc :
         co_await firestore->get(CloudQuery(guestCollection(roomId))
                                     .whereEqual(QStringLiteral("id"), roomId)
                                     .whereEqual(QStringLiteral("ipAddress"), ipAddress)))
        keepStayRecord(*records, roomId, doc);
}

QCoro::Task<QHash<QString, CloudDocument>> StatusRepo::readStayRecords(QStringList roomIds)
{
    QHash<QString, CloudDocument> records;
    if (roomIds.size() > roomReadsAtMost) {
        // One read of the address's current stays (paged by the store) instead of one per room.
        const QSet<QString> wanted(roomIds.begin(), roomIds.end());
        const auto active = co_await firestore->getGroup(CloudQuery(QStringLiteral("guestData"))
                                                             .whereEqual(QStringLiteral("ipAddress"), ipAddress)
                                                             .whereEqual(QStringLiteral("isActive"), 1));
        for (const CloudDocument &doc : active) {
            const QStringList parts = doc.path.split(QLatin1Char('/'));
            if (parts.size() == 4 && parts.at(0) == QLatin1String("rooms") && parts.at(2) == QLatin1String("guestData")
                && wanted.contains(parts.at(1)))
                keepStayRecord(records, parts.at(1), doc);
        }
        co_return records;
    }
    // Each read fills its own table, so reads under way together never share one.
    QList<QHash<QString, CloudDocument>> perRoom(roomIds.size());
    const auto failures = co_await runBounded(int(roomIds.size()), [this, &roomIds, &perRoom](int i) {
        return readRoomStays(roomIds.at(i), &perRoom[i]);
    });
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    for (const auto &found : perRoom)
        records.insert(found);
    co_return records;
}

namespace {
CloudWrite stayWrite(const GuestInfoModel &stay, const QHash<QString, CloudDocument> &records)
{
    GuestInfoModel sent = stay;
    sent.sync = 1;
    const auto record = records.constFind(stay.id);
    if (record != records.constEnd())
        return {CloudWrite::Kind::Update, record->path, guestFields(sent)};
    return {CloudWrite::Kind::Set, guestCollection(stay.id) + QLatin1Char('/') + stayDocumentId(stay), guestFields(sent)};
}
} // namespace

QCoro::Task<> StatusRepo::commitStays(QList<GuestInfoModel> stays, const QHash<QString, CloudDocument> *records,
                                      QList<GuestInfoModel> *sent)
{
    QList<CloudWrite> writes;
    for (const GuestInfoModel &stay : stays)
        writes << stayWrite(stay, *records);
    bool refused = false;
    try {
        co_await commitInChunks(*firestore, writes);
    } catch (const CloudError &e) {
        if (isRetryable(e))
            throw;
        refused = true;
    }
    if (!refused) {
        *sent << stays;
        co_return;
    }
    // The commit was refused as a whole: find the stay the cloud refuses and go on without it.
    for (qsizetype i = 0; i < stays.size(); ++i) {
        const GuestInfoModel &stay = stays.at(i);
        QList<CloudWrite> one;
        one << writes.at(i);
        try {
            co_await commitInChunks(*firestore, one);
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
        *sent << stay;
    }
}

QCoro::Task<bool> StatusRepo::sendStays(QList<GuestInfoModel> looked, QHash<QString, CloudDocument> records)
{
    QHash<QString, QVariantMap> asLooked;
    for (const GuestInfoModel &stay : looked)
        asLooked.insert(stay.id, stay.toJson());
    bool changedMeanwhile = false;
    const qsizetype perTurn = qsizetype(pushWritesPerCommit) * parallelRequests;
    for (qsizetype start = 0; start < looked.size(); start += perTurn) {
        QSet<QString> ids;
        for (qsizetype i = start; i < std::min(looked.size(), start + perTurn); ++i)
            ids.insert(looked.at(i).id);
        // Fresh under the desk lock: a stay the clerk changed since its record was looked up
        // waits for a look-up of its own.
        auto guard = co_await deskLock().lock();
        QList<QList<GuestInfoModel>> chunks;
        for (const GuestInfoModel &stay : co_await dbHelper.getUnsyncGuests(QString(), ipAddress)) {
            if (!ids.contains(stay.id))
                continue;
            if (stay.toJson() != asLooked.value(stay.id)) {
                changedMeanwhile = true;
                continue;
            }
            if (chunks.isEmpty() || chunks.last().size() >= pushWritesPerCommit)
                chunks.append(QList<GuestInfoModel>());
            chunks.last() << stay;
        }
        QList<QList<GuestInfoModel>> sent(chunks.size());
        const auto failures = co_await runBounded(int(chunks.size()), [this, &chunks, &records, &sent](int i) {
            return commitStays(chunks.at(i), &records, &sent[i]);
        });
        // What reached the cloud is marked even when another commit failed; the rest waits.
        QList<GuestInfoModel> reached;
        for (const auto &part : sent)
            reached << part;
        co_await dbHelper.markGuestsSynced(reached);
        for (const std::exception_ptr &failure : failures)
            if (failure)
                std::rethrow_exception(failure);
    }
    co_return changedMeanwhile;
}

QCoro::Task<> StatusRepo::pushWaitingStays()
{
    // A second turn for the stays the clerk changed while their records were looked up.
    for (int turn = 0; turn < 2; ++turn) {
        // Only under rooms the cloud has (also rooms sent earlier), so a stay never lands under
        // a room document that does not exist.
        QSet<QString> roomsInCloud;
        for (const RoomModel &room : co_await dbHelper.getRooms(ipAddress))
            if (room.ipAddress == ipAddress && room.sync.value_or(0) == 1)
                roomsInCloud.insert(room.id);
        QList<GuestInfoModel> waiting;
        QStringList roomIds;
        QSet<QString> seen;
        for (const GuestInfoModel &stay : co_await dbHelper.getUnsyncGuests(QString(), ipAddress)) {
            if (!roomsInCloud.contains(stay.id) || setAsideIfInvalid(QStringLiteral("stay"), stay.id))
                continue;
            waiting << stay;
            if (!seen.contains(stay.id)) {
                seen.insert(stay.id);
                roomIds << stay.id;
            }
        }
        if (waiting.isEmpty())
            co_return;
        const QHash<QString, CloudDocument> records = co_await readStayRecords(roomIds);
        const bool changedMeanwhile = co_await sendStays(waiting, records);
        if (!changedMeanwhile)
            co_return;
    }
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
        for (const RoomRangeModel &listed : ranges) {
            if (setAsideIfInvalid(QStringLiteral("room range"), listed.id))
                continue;
            RoomRangeModel range;
            {
                // Looked up under the lock, just before the write: a range of the same text that
                // the clerk added online, or another desk added, while this push waited is seen.
                auto guard = co_await deskLock().lock();
                // The row too: one a reset removed while this push waited is not written back.
                std::optional<RoomRangeModel> waiting;
                for (const RoomRangeModel &row : co_await dbHelper.getRoomRangeWithZero(ipAddress))
                    if (row.id == listed.id)
                        waiting = row;
                if (!waiting)
                    continue;
                range = *waiting;
                std::optional<CloudDocument> other;
                bool ours = false;
                for (const CloudDocument &doc : co_await firestore->get(
                         CloudQuery(QStringLiteral("roomrange"))
                             .whereEqual(QStringLiteral("ipAddress"), ipAddress)
                             .whereEqual(QStringLiteral("roomRange"), range.roomRange))) {
                    ours |= doc.id() == range.id;
                    if (!other && doc.id() != range.id)
                        other = doc;
                }
                if (other && !ours) {
                    // Another desk added this range already: one document is enough.
                    RoomRangeModel cloud = RoomRangeModel::fromMap(other->fields);
                    cloud.id = other->id();
                    cloud.ipAddress = ipAddress;
                    co_await dbHelper.adoptCloudRoomRange(range, cloud);
                } else {
                    RoomRangeModel sent = range;
                    sent.sync = 1;
                    co_await firestore->set(QStringLiteral("roomrange/") + range.id, rangeFields(sent));
                    co_await dbHelper.markRoomRangesSynced(QList<RoomRangeModel>() << range);
                }
            }
            const QStringList numbers = AppUtils::extractCodes({range.roomRange});
            const QSet<QString> inRange(numbers.begin(), numbers.end());
            QStringList ids;
            for (const RoomModel &room : co_await dbHelper.getRoomsWithSyncZero(ipAddress))
                if (inRange.contains(room.roomNumber))
                    ids << room.id;
            co_await pushRooms(ids);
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
        if (!ids.isEmpty())
            co_await pushRooms(ids);
        // Then the stays that wait, room by room (also under rooms already sent, so a stay
        // whose earlier push failed is not left behind).
        co_await pushWaitingStays();
    } catch (const std::exception &e) {
        Logger::debug(QStringLiteral("Error syncing unsynced data: ") + QString::fromUtf8(e.what()));
        retryPushLater();
    }
}
