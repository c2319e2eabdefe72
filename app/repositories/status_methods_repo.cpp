#include "repositories/status_methods_repo.h"

#include "controllers/status_controller.h"
#include "logger.h"
#include "platform/loading_overlay_presenter.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "utils/utils.h"

#include <QPointer>

using namespace CloudSync;

namespace {
const QString kVacant = QStringLiteral("vacant");
const QString kRooms = QStringLiteral("rooms");

// Field sets are built outside the coroutines: GCC 12 miscompiles braced lists in a co_await.
CloudFields vacantRoomFields()
{
    return {{QStringLiteral("guestName"), kVacant},
            {QStringLiteral("checkInDate"), QString()},
            {QStringLiteral("checkOutDate"), QString()},
            {QStringLiteral("sync"), 1}};
}
CloudFields endedStayFields()
{
    return {{QStringLiteral("isActive"), 0}, {QStringLiteral("sync"), 1}};
}
QList<CloudWrite> deletionOf(const QString &path)
{
    return {CloudWrite{CloudWrite::Kind::Delete, path, {}}};
}
} // namespace

StatusRepo::StatusRepo(QString address, std::shared_ptr<CloudStore> store)
    : ipAddress(std::move(address)), firestore(std::move(store))
{
}

QCoro::Task<> StatusRepo::getIp()
{
    ipAddress = co_await AppUtils::getIpAddress();
}

void StatusRepo::StayEdit::applyTo(GuestInfoModel &stay, const QString &address, qint64 sync) const
{
    stay.roomNumber = roomNumber;
    stay.guestName = guestName;
    stay.email = email;
    stay.phoneNumber = phoneNumber;
    stay.code = code;
    stay.countryCode = countryCode;
    stay.checkInDate = checkInDate;
    stay.checkOutDate = checkOutDate;
    stay.checkInTime = checkInTime;
    stay.time = checkOutTime;
    stay.numberOfGuests = numberOfGuests;
    stay.isActive = 1;
    stay.sync = sync;
    stay.ipAddress = address;
}

QCoro::Task<std::optional<CloudDocument>> StatusRepo::findCloudRoom(QString roomNumber, QString address)
{
    const auto docs = co_await firestore->get(CloudQuery(kRooms)
                                                  .whereEqual(QStringLiteral("roomNumber"), roomNumber)
                                                  .whereEqual(QStringLiteral("ipAddress"), address)
                                                  .limitTo(1));
    if (docs.isEmpty())
        co_return std::nullopt;
    co_return docs.first();
}

QCoro::Task<> StatusRepo::confirmSynced(std::optional<RoomModel> room, std::optional<GuestInfoModel> stay)
{
    // Only what still holds the version the cloud took; a change made meanwhile keeps waiting.
    if (room)
        co_await dbHelper.markRoomsSynced(QList<RoomModel>() << *room);
    if (stay)
        co_await dbHelper.markGuestsSynced(QList<GuestInfoModel>() << *stay);
}

namespace {
// The cloud has no document to update: another desk removed it. That is final, so the rows
// are not queued to write it again (a push would bring back what the other desk removed).
bool isGone(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudError &e) {
        return e.code() == CloudError::Code::NotFound;
    } catch (...) {
    }
    return false;
}
} // namespace

// --- check-in ----------------------------------------------------------------------------------

QCoro::Task<bool> StatusRepo::addGuestData(QString roomNumber, QString guestName, QString email, QString code,
                                           QString phoneNumber, QString countryCode, QString checkInDate,
                                           QString checkOutDate, QString checkInTime, QString numberOfGuests,
                                           QString checkOutTime, QObject *context)
{
    GuestInfoModel stay;
    stay.isActive = 1;
    stay.guestName = guestName;
    stay.roomNumber = roomNumber;
    stay.code = code;
    stay.phoneNumber = phoneNumber;
    stay.email = email;
    stay.checkInDate = checkInDate;
    stay.checkOutDate = checkOutDate;
    stay.numberOfGuests = numberOfGuests;
    stay.time = checkOutTime;
    stay.checkInTime = checkInTime;
    stay.countryCode = countryCode;
    RoomModel room;
    room.roomNumber = roomNumber;
    room.guestName = guestName;
    room.checkInDate = checkInDate;
    room.checkOutDate = checkOutDate;
    QPointer<QObject> where(context);
    // Named before the co_await: GCC 12 mishandles lambda temporaries inside one.
    std::function<QCoro::Task<bool>()> write = [this, stay, room, where] {
        return addGuestWrite(CloudSync::isOnline(), stay, room, where.data());
    };
    const bool stored = co_await runBehindOverlay(context, std::move(write));
    co_return stored;
}

QCoro::Task<bool> StatusRepo::addGuestWrite(bool online, GuestInfoModel given, RoomModel givenRoom, QObject *context)
{
    QPointer<QObject> where(context);
    bool stored = false;
    QString failure;
    try {
        co_await getIp();
        const QList<RoomModel> rooms = co_await dbHelper.getRooms(ipAddress);
        for (const RoomModel &r : rooms) {
            if (r.ipAddress != ipAddress || r.roomNumber != given.roomNumber)
                continue;
            GuestInfoModel stay = given;
            stay.id = r.id;
            stay.ipAddress = ipAddress;
            stay.sync = online ? 1 : 0;
            RoomModel room = givenRoom;
            room.id = r.id;
            room.ipAddress = ipAddress;
            room.sync = stay.sync;
            if (!online) {
                co_await dbHelper.updateRoomWithGuest(room, stay);
                stored = true;
                co_await reloadRoomList();
                continue;
            }
            // Stored waiting (sync 0) and marked synced once the cloud has it: a failed cloud
            // write leaves the rows for the push, and a download meanwhile leaves them alone.
            auto guard = co_await deskLock().lock();
            // A reset that went first has removed the room: no stay without its room.
            const QStringList roomIds{r.id};
            if ((co_await dbHelper.getRoomsByIds(roomIds)).isEmpty())
                continue;
            RoomModel waitingRoom = room;
            GuestInfoModel waitingStay = stay;
            waitingRoom.sync = 0;
            waitingStay.sync = 0;
            co_await dbHelper.updateRoomWithGuest(waitingRoom, waitingStay);
            stored = true;
            QString cloudError;
            std::exception_ptr cloudFailure;
            try {
                // A stay the cloud still has as current here is over (its check-out may not have
                // reached the cloud yet): ended in the same commit, so a room never has two.
                const auto stale = co_await firestore->get(
                    CloudQuery(guestCollection(r.id)).whereEqual(QStringLiteral("isActive"), 1));
                CloudWriteBatch batch;
                batch.update(roomPath(r.id), roomFields(room));
                for (const CloudDocument &doc : stale)
                    batch.update(doc.path, endedStayFields());
                batch.set(firestore->newDocumentPath(guestCollection(r.id)), guestFields(stay));
                co_await firestore->commit(std::move(batch));
            } catch (const std::exception &e) {
                cloudError = QString::fromUtf8(e.what());
                cloudFailure = std::current_exception();
            }
            if (cloudError.isEmpty() || isGone(cloudFailure))
                co_await confirmSynced(waitingRoom, waitingStay);
            if (!cloudError.isEmpty()) {
                retryPushLater();
                throw AppError(cloudError);
            }
            co_await reloadRoomList();
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        AppUtils::showSnackBar(where.data(), QStringLiteral("add guest data: ") + failure);
        if (stored)
            spawn(reloadRoomList());
    }
    co_return stored;
}

// --- loading a stay into the edit form --------------------------------------------------------------

QCoro::Task<bool> StatusRepo::getGuestData(QString roomNumber)
{
    co_await getIp();
    std::optional<GuestInfoModel> found;
    const QList<GuestInfoModel> stays = co_await dbHelper.getGuests(ipAddress);
    for (const GuestInfoModel &stay : stays) {
        if (stay.ipAddress == ipAddress && stay.isActive == 1 && stay.roomNumber == roomNumber) {
            found = stay;
            break;
        }
    }
    // A stay taken at another desk may not have reached this one yet: the cloud has it.
    if (!found && CloudSync::isOnline())
        found = co_await findCloudStay(roomNumber);
    // Without a stay the form is emptied: it must never keep the last room's guest.
    const GuestInfoModel loaded = found.value_or(GuestInfoModel());
    if (hooks().loadStayIntoEditForm)
        co_await hooks().loadStayIntoEditForm(loaded);
    if (found)
        spawn(reloadRoomList());
    co_return found.has_value();
}

QCoro::Task<std::optional<GuestInfoModel>> StatusRepo::findCloudStay(QString roomNumber)
{
    QString failure;
    try {
        if (const auto roomDoc = co_await findCloudRoom(roomNumber, ipAddress)) {
            const auto active = co_await firestore->get(CloudQuery(guestCollection(roomDoc->id()))
                                                            .whereEqual(QStringLiteral("isActive"), 1)
                                                            .limitTo(1));
            if (!active.isEmpty()) {
                GuestInfoModel stay = GuestInfoModel::fromJson(active.first().fields);
                if (stay.roomNumber == roomNumber && stay.ipAddress == ipAddress)
                    co_return stay;
            }
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // An unreachable cloud is the same as no stay there: the page says so.
    if (!failure.isEmpty())
        Logger::warn(QStringLiteral("Stay of room ") + roomNumber + QStringLiteral(" not read from the cloud: ") + failure);
    co_return std::nullopt;
}

QCoro::Task<QString> StatusRepo::getRoomId(QString roomNumber, QString address)
{
    const auto room = co_await findCloudRoom(roomNumber, address);
    co_return room ? room->id() : QString();
}

// --- editing a stay ------------------------------------------------------------------------------------

QCoro::Task<StayEditResult> StatusRepo::updateGuestData(QString roomNumber, QString guestName, QString email, QString phoneNumber,
                                              QString code, QString countryCode, QString checkInDate,
                                              QString checkOutDate, QString checkInTime, QString checkOutTime,
                                              QString numberOfGuests, QObject *context)
{
    const StayEdit edit{roomNumber, guestName, email, phoneNumber, code, countryCode,
                        checkInDate, checkOutDate, checkInTime, checkOutTime, numberOfGuests};
    // The overlay covers the room-id read too: a slow cloud must not let the clerk leave the
    // form (and open another room's) before the write has even begun.
    auto result = std::make_shared<StayEditResult>();
    std::function<QCoro::Task<bool>()> write = [this, edit, result] { return updateGuestSteps(edit, result); };
    co_await runBehindOverlay(context, std::move(write));
    co_return *result;
}

QCoro::Task<bool> StatusRepo::updateGuestSteps(StayEdit edit, std::shared_ptr<StayEditResult> result)
{
    auto &registry = ControllerRegistry::instance();
    QString address;
    if (registry.isRegistered<StatusController>())
        address = registry.find<StatusController>()->ipValue.value();
    else
        address = co_await AppUtils::getIpAddress();
    const QString roomId = co_await getRoomId(edit.roomNumber, address);
    const bool online = CloudSync::isOnline();
    const bool stored = co_await updateGuestWrite(online, roomId, address, edit, result);
    co_return stored;
}

QCoro::Task<bool> StatusRepo::updateGuestWrite(bool online, QString roomId, QString address, StayEdit edit,
                                              std::shared_ptr<StayEditResult> result)
{
    using Kind = StayEditResult::Kind;
    result->kind = Kind::NotStored;
    try {
        AsyncMutex::Guard guard;
        GuestInfoModel stay;
        RoomModel room;
        QString stayPath;
        // No cloud room of that number (made offline, not pushed yet): kept locally for the push.
        if (!online || roomId.isEmpty()) {
            if (co_await updateGuestLocally(address, edit))
                result->kind = Kind::Stored;
            co_return bool(*result);
        }
        guard = co_await deskLock().lock();
        const auto roomDoc = co_await findCloudRoom(edit.roomNumber, address);
        if (!roomDoc)
            co_return false;
        const auto active = co_await firestore->get(
            CloudQuery(guestCollection(roomDoc->id())).whereEqual(QStringLiteral("isActive"), 1));
        if (active.isEmpty()) {
            // A stay made here offline and not pushed yet: the edit waits for the push with it.
            const auto local = co_await dbHelper.findGuestByIpAndRoomNumber(address, edit.roomNumber);
            if (local && local->sync.value_or(0) == 0 && local->isActive == 1) {
                guard.unlock();
                if (co_await updateGuestLocally(address, edit))
                    result->kind = Kind::Stored;
                co_return bool(*result);
            }
            // The cloud had this stay and has ended it: another desk checked the guest out.
            // Storing the edit would occupy the room again with the next push.
            Logger::info(QStringLiteral("Edit of room %1 not stored: its stay has ended at another desk").arg(edit.roomNumber));
            result->kind = Kind::EndedElsewhere;
            co_return false;
        }
        stayPath = active.first().path;
        stay = GuestInfoModel::fromJson(active.first().fields);
        room = RoomModel::fromJson(roomDoc->fields);
        room.id = roomDoc->id();

        edit.applyTo(stay, address, 1);
        room.guestName = stay.guestName;
        room.ipAddress = address;
        room.checkInDate = stay.checkInDate;
        room.checkOutDate = stay.checkOutDate;
        room.sync = 1;
        RoomModel waitingRoom = room;
        GuestInfoModel waitingStay = stay;
        waitingRoom.sync = 0;
        waitingStay.sync = 0;
        co_await dbHelper.updateRoomWithGuest(waitingRoom, waitingStay);
        result->kind = Kind::Stored;
        QString cloudError;
        std::exception_ptr cloudFailure;
        try {
            co_await firestore->update(roomPath(room.id), roomFields(room));
            co_await firestore->update(stayPath, guestFields(stay));
        } catch (const std::exception &e) {
            cloudError = QString::fromUtf8(e.what());
            cloudFailure = std::current_exception();
        }
        if (cloudError.isEmpty() || isGone(cloudFailure))
            co_await confirmSynced(waitingRoom, waitingStay);
        guard.unlock();
        if (!cloudError.isEmpty()) {
            retryPushLater();
            throw AppError(cloudError);
        }
        if (hooks().loadStayIntoEditForm)
            co_await hooks().loadStayIntoEditForm(stay);
        co_await reloadRoomList();
        co_return true;
    } catch (const std::exception &e) {
        Logger::error(QStringLiteral("Error updating guest data: ") + QString::fromUtf8(e.what()));
    }
    co_return bool(*result);
}

QCoro::Task<bool> StatusRepo::updateGuestLocally(QString address, StayEdit edit)
{
    auto found = co_await dbHelper.findGuestByIpAndRoomNumber(address, edit.roomNumber);
    if (!found || found->ipAddress != address || found->roomNumber != edit.roomNumber)
        co_return false;
    GuestInfoModel stay = *found;
    edit.applyTo(stay, address, 0);
    RoomModel room;
    room.id = stay.id;
    room.roomNumber = edit.roomNumber;
    room.guestName = stay.guestName;
    room.ipAddress = address;
    room.checkInDate = stay.checkInDate;
    room.checkOutDate = stay.checkOutDate;
    room.sync = 0;
    co_await dbHelper.updateRoomWithGuest(room, stay);
    if (hooks().loadStayIntoEditForm)
        co_await hooks().loadStayIntoEditForm(stay);
    co_await reloadRoomList();
    co_return true;
}

// --- check-out -----------------------------------------------------------------------------------------

QCoro::Task<bool> StatusRepo::removeGuestNameCheckOut(QString roomNumber, QObject *context)
{
    bool online = true;
    QString failure;
    try {
        co_await getIp();
        online = CloudSync::isOnline();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        AppUtils::showSnackBar(context, QStringLiteral("remove guest name: ") + failure);
        co_return false;
    }
    std::function<QCoro::Task<bool>()> write = [this, online, roomNumber] { return checkOutWrite(online, roomNumber); };
    const bool stored = co_await runBehindOverlay(context, std::move(write));
    co_return stored;
}

QCoro::Task<bool> StatusRepo::checkOutWrite(bool online, QString roomNumber)
{
    try {
        std::optional<CloudDocument> roomDoc;
        AsyncMutex::Guard guard;
        if (online) {
            guard = co_await deskLock().lock();
            roomDoc = co_await findCloudRoom(roomNumber, ipAddress);
        }
        if (!roomDoc) {
            const bool stored = co_await checkOutLocally(roomNumber);
            co_return stored;
        }

        const QString roomId = roomDoc->id();
        // Until the cloud has the check-out, the room and the ended stay wait (sync 0): a failed
        // cloud write leaves them for the push, and a download meanwhile leaves them alone.
        const auto found = co_await dbHelper.findGuestByIpAndRoomNumber(ipAddress, roomNumber);
        std::optional<GuestInfoModel> ended;
        if (found && found->id == roomId) {
            ended = *found;
            ended->isActive = 0;
            ended->sync = 0;
        }
        RoomModel room;
        room.id = roomId;
        room.roomNumber = roomNumber;
        room.guestName = kVacant;
        room.ipAddress = ipAddress;
        room.sync = 0;
        if (ended)
            co_await dbHelper.updateRoomWithGuest(room, *ended);
        else
            co_await dbHelper.updateRoomAndDeleteGuest(room, roomId);
        co_await reloadRoomList();

        QString cloudError;
        std::exception_ptr cloudFailure;
        try {
            co_await firestore->update(roomPath(roomId), vacantRoomFields());
            const auto active = co_await firestore->get(
                CloudQuery(guestCollection(roomId)).whereEqual(QStringLiteral("isActive"), 1));
            if (!active.isEmpty())
                co_await firestore->update(active.first().path, endedStayFields());
            else
                Logger::debug(QStringLiteral("No active guest data found."));
        } catch (const std::exception &e) {
            cloudError = QString::fromUtf8(e.what());
            cloudFailure = std::current_exception();
        }
        if (cloudError.isEmpty() || isGone(cloudFailure)) {
            // Done in the cloud: the room is synced and the ended stay is not kept here.
            co_await dbHelper.markRoomsSynced(QList<RoomModel>() << room);
            if (ended)
                co_await dbHelper.deleteGuestIfUnchanged(*ended);
        }
        guard.unlock();
        if (!cloudError.isEmpty()) {
            retryPushLater();
            // The check-out is stored and waits for the next push, as a check-in does: the caller
            // must still tell the call server, or the desk and the call server disagree.
            reportUncaught(std::make_exception_ptr(AppError(cloudError)));
        }
        co_return true;
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    co_return false;
}

QCoro::Task<bool> StatusRepo::checkOutLocally(QString roomNumber)
{
    bool stored = false;
    const QList<GuestInfoModel> stays = co_await dbHelper.getGuests(ipAddress);
    for (GuestInfoModel stay : stays) {
        if (stay.ipAddress != ipAddress || stay.roomNumber != roomNumber)
            continue;
        stay.isActive = 0;
        stay.sync = 0;
        RoomModel room;
        room.id = stay.id;
        room.roomNumber = roomNumber;
        room.guestName = kVacant;
        room.ipAddress = stay.ipAddress;
        room.sync = 0;
        co_await dbHelper.updateRoomWithGuest(room, stay);
        stored = true;
        co_await reloadRoomList();
    }
    co_return stored;
}

// --- removing a room ---------------------------------------------------------------------------------------

QCoro::Task<bool> StatusRepo::removeGuestName(QString roomNumber, QObject *context)
{
    bool online = true;
    QString failure;
    try {
        co_await getIp();
        online = CloudSync::isOnline();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // Removed offline, the room would come back with the next download: refuse instead.
    if (failure.isEmpty() && !online)
        failure = offlineRemovalRefused;
    if (!failure.isEmpty()) {
        AppUtils::showSnackBar(context, QStringLiteral("remove guest name: ") + failure);
        co_return false;
    }
    std::function<QCoro::Task<bool>()> write = [this, roomNumber] { return removeRoomWrite(roomNumber); };
    const bool stored = co_await runBehindOverlay(context, std::move(write));
    co_return stored;
}

QCoro::Task<bool> StatusRepo::removeRoomWrite(QString roomNumber)
{
    try {
        auto guard = co_await deskLock().lock();
        // The cloud copy goes first: a room deleted only locally would come back with the next
        // download, so a failed cloud delete leaves the room in place and the clerk can retry.
        if (const auto roomDoc = co_await findCloudRoom(roomNumber, ipAddress)) {
            const QString roomId = roomDoc->id();
            QList<CloudWrite> deletes = deletionOf(roomPath(roomId));
            for (const CloudDocument &stay : co_await firestore->get(CloudQuery(guestCollection(roomId))))
                deletes.append({CloudWrite::Kind::Delete, stay.path, {}});
            co_await commitInChunks(*firestore, deletes);
        }
        co_await dbHelper.deleteRoomWithGuests(roomNumber, ipAddress);
        co_await reloadRoomList();
        co_return true;
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    co_return false;
}
