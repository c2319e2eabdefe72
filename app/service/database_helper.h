#pragma once

#include "model/guest_info_model.h"
#include "model/invoice_info_model.h"
#include "model/messages_queued_model.h"
#include "model/room_model.h"
#include "model/room_range_model.h"
#include "model/wake_up_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include <optional>

// A handle on the local SQLite store. Handles hold nothing: create one where needed
// (`DatabaseHelper()`), all share the one database opened on first use and kept for the run.
//
// Every operation runs on the database thread and is awaited on the main loop. Each runs in a
// transaction of its own ("BEGIN IMMEDIATE" ... "COMMIT"); a failure rolls it back and reaches
// the caller as an exception (DatabaseError for SQLite, TypeError for a row of the wrong
// kind), with a log line. Values are always bound, never written into the statement.
//
// List reads of rooms, guests, room ranges and wake-up calls treat an empty address as "every
// address"; the per-server settings always match the address exactly.
class DatabaseHelper {
public:
    DatabaseHelper() = default;

    // --- the shared database -----------------------------------------------------------------
    // Opens the database if needed; gives the path of the open file.
    QCoro::Task<QString> database();
    // The open itself (creating the folder, file and schema when missing); only database() calls it.
    QCoro::Task<QString> initDatabase();
    // Closes the database and deletes the file with its "-wal", "-shm" and "-journal"
    // companions. Never throws. The next operation starts a new, empty database.
    QCoro::Task<> deleteDatabaseFile();
    // The reset of one call server, in one transaction: its rooms, stays, room ranges, wake-up
    // calls, unacknowledged queued records and per-server settings go, with the pending
    // deletions of `settledDeletions` (wake-up calls the cloud no longer has). Other servers'
    // rows, the other pending deletions, acknowledged records and the invoice numbers stay.
    QCoro::Task<> deleteServerRows(QString ipAddress, QStringList settledDeletions);
    // One statement on the shared database, outside any transaction (the guest search).
    QCoro::Task<QList<QVariantMap>> rawQuery(QString sql, QVariantList args = {});
    // rawQuery() for the search: only the text form of each row's first column ("null" for no
    // value), or each row read as a room. No map is built per row.
    QCoro::Task<QStringList> rawTexts(QString sql, QVariantList args = {});
    QCoro::Task<QList<RoomModel>> rawRooms(QString sql, QVariantList args = {});
    static QString databasePath();

    // --- rooms ---------------------------------------------------------------------------------
    QCoro::Task<QList<RoomModel>> getRooms(QString ipAddress);
    QCoro::Task<QList<RoomModel>> getRoomsWithSyncZero(QString ipAddress);
    QCoro::Task<> insertRoom(RoomModel room);
    QCoro::Task<> updateRoom(RoomModel room);
    QCoro::Task<> insertRoomsBatch(QList<RoomModel> rooms);
    QCoro::Task<> deleteRoomByRoomNumber(QString roomNumber, QString ipAddress);
    // The rooms of the current address (preference "ipAddress"; "" = every address), for the
    // full re-send and the invoice form. Throws when the preference is not set.
    QCoro::Task<QList<RoomModel>> getAllRoomsGuestNames();

    // --- guest stays (guestData) -------------------------------------------------------------
    QCoro::Task<QList<GuestInfoModel>> getGuests(QString ipAddress);
    QCoro::Task<QList<GuestInfoModel>> getUnsyncGuests(QString id, QString ipAddress);
    QCoro::Task<std::optional<GuestInfoModel>> getGuestByName(QString guestName);
    QCoro::Task<std::optional<GuestInfoModel>> findGuestByIpAndRoomNumber(QString ipAddress, QString roomNumber);
    QCoro::Task<> insertGuest(GuestInfoModel guest);
    QCoro::Task<> updateGuest(GuestInfoModel guest);
    QCoro::Task<> insertGuestsBatch(QList<GuestInfoModel> guests);
    QCoro::Task<> deleteGuest(QString id);
    QCoro::Task<> deleteGuestByRoomNumber(QString roomNumber, QString ipAddress);
    // A check-in, an edit of the stay or a check-out changes a room and its stay together: both
    // rows change in one transaction, so a failure can never leave an occupied room without its
    // stay or the reverse. The stay is written whole (inserted, or replacing the row of its id).
    QCoro::Task<> updateRoomWithGuest(RoomModel room, GuestInfoModel guest);
    QCoro::Task<> updateRoomAndDeleteGuest(RoomModel room, QString guestId);
    // Removing a room takes its stays along in the same transaction.
    QCoro::Task<> deleteRoomWithGuests(QString roomNumber, QString ipAddress);

    // --- room ranges -----------------------------------------------------------------------------
    QCoro::Task<QList<RoomRangeModel>> getRoomRange(QString ipAddress);
    QCoro::Task<QList<RoomRangeModel>> getRoomRangeWithZero(QString ipAddress);
    QCoro::Task<> insertRoomRange(RoomRangeModel range);
    QCoro::Task<> updateRoomRange(RoomRangeModel range);
    QCoro::Task<> insertRoomsRangeBatch(QList<RoomRangeModel> ranges);

    // --- wake-up calls -----------------------------------------------------------------------------
    QCoro::Task<QList<WakeUpModel>> getWakeUpCalls(QString ipAddress);
    QCoro::Task<QList<WakeUpModel>> getUnsyncWakeUpCalls();
    QCoro::Task<> insertWakeUp(WakeUpModel call);
    QCoro::Task<> insertWakeUpsBatch(QList<WakeUpModel> calls);
    QCoro::Task<> updateWakeUpCall(WakeUpModel call);
    QCoro::Task<> deleteWakeUp(QString id);

    // --- wake-up deletions waiting for the cloud ---------------------------------------------------
    QCoro::Task<> insertPendingDeletion(QString id);
    QCoro::Task<QStringList> getPendingDeletions();
    QCoro::Task<> deletePendingDeletion(QString id);

    // --- the cloud sync's compare-and-set ------------------------------------------------------
    // After a push: marks sync 1 on each row that still holds what the push read (its sync
    // aside), all in one transaction; a row changed or removed meanwhile is left as it is.
    // Gives the ids marked.
    QCoro::Task<QStringList> markRoomsSynced(QList<RoomModel> asRead);
    QCoro::Task<QStringList> markGuestsSynced(QList<GuestInfoModel> asRead);
    QCoro::Task<QStringList> markRoomRangesSynced(QList<RoomRangeModel> asRead);
    QCoro::Task<QStringList> markWakeUpsSynced(QList<WakeUpModel> asRead);
    // A download's rows, stored in one transaction except where the local row waits (sync 0),
    // differs from `before` (read when the download began) or was removed since, or (wake-up
    // calls) has a pending deletion. A row of `before` the cloud no longer has (not in `rows`
    // nor `keep`) is removed when it was synced and has not changed since. Gives how many
    // were stored.
    QCoro::Task<int> storeDownloadedRooms(QList<RoomModel> rows, QList<RoomModel> before, QStringList keep = {});
    QCoro::Task<int> storeDownloadedGuests(QList<GuestInfoModel> rows, QList<GuestInfoModel> before, QStringList keep = {});
    QCoro::Task<int> storeDownloadedRoomRanges(QList<RoomRangeModel> rows, QList<RoomRangeModel> before,
                                               QStringList keep = {});
    QCoro::Task<int> storeDownloadedWakeUps(QList<WakeUpModel> rows, QList<WakeUpModel> before, QStringList keep = {});
    QCoro::Task<QList<RoomModel>> getRoomsByIds(QStringList ids);
    // Removes the stay row when it still holds what was written (sync aside).
    QCoro::Task<bool> deleteGuestIfUnchanged(GuestInfoModel asWritten);
    // Every stay row of the address, ended and waiting ones included ("" = every address).
    QCoro::Task<QList<GuestInfoModel>> getAllGuests(QString ipAddress);
    // A room made offline whose number another desk already gave a cloud room. When `local`
    // still holds what was read: a room holding a clerk's change (a guest, a waiting stay)
    // moves with its stays under the cloud room's id (Moved, still waiting); a plain new room
    // gives way to the cloud room (Replaced). Changed: the row changed meanwhile, nothing done.
    enum class Adoption { Changed, Moved, Replaced };
    QCoro::Task<Adoption> adoptCloudRoom(RoomModel local, RoomModel cloud);
    // A room range made offline whose text the cloud already has gives way to the cloud's.
    QCoro::Task<bool> adoptCloudRoomRange(RoomRangeModel local, RoomRangeModel cloud);

    // --- queued call-server records ------------------------------------------------------------------
    QCoro::Task<> insertQueueMessage(QString message, QString ipAddress);
    QCoro::Task<std::optional<MessagesQueuedModel>> findLatestMessageByContent(QString message, QString ipAddress);
    // Unacknowledged records, oldest first; no address (or "") = every address.
    QCoro::Task<QList<MessagesQueuedModel>> getUnsyncMsgs(std::optional<QString> ipAddress = std::nullopt);
    // Marks the record's row acknowledged: sync 1, address cleared.
    QCoro::Task<> updateQueuedMessage(MessagesQueuedModel record);

    // --- per-server settings ---------------------------------------------------------------------------
    QCoro::Task<std::optional<qint64>> getDisplayName(QString ipAddress);
    QCoro::Task<> insertDisplayName(qint64 order, QString ipAddress);
    // The row as a map (id, keys, ipAddress) with "keys" decoded from JSON; the stored text when
    // it is not JSON.
    QCoro::Task<std::optional<QVariantMap>> getMandatoryFields(QString ipAddress);
    QCoro::Task<> insertMandatoryFields(QStringList fields, QString ipAddress);
    QCoro::Task<std::optional<qint64>> getLanguageIndex(QString ipAddress);
    QCoro::Task<> insertLanguageIndex(qint64 index, QString ipAddress);
    QCoro::Task<std::optional<InvoiceInfoModel>> getInvoiceInfo(QString ipAddress);
    QCoro::Task<> insertInvoiceInfo(InvoiceInfoModel info);
};
