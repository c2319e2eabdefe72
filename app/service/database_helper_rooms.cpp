/*
 * Implements DatabaseHelper's operations on rooms, guest stays and room ranges. Every method but
 * getAllRoomsGuestNames captures its arguments by value in a job lambda and passes it, with a
 * name, to DatabaseOperation::inTransaction, which runs the job against the SqliteConnection. The
 * list reads build their Filter through addAddress, so an empty address reads every address. The
 * look-ups and deletes by room number compare the address exactly instead. The batch inserts
 * prepare one insert statement and bind one value list per record, in the statement's column
 * order. getAllRoomsGuestNames opens the database, reads the current address preference and hands
 * its job to DatabaseWorker itself.
 */
#include "service/database_helper.h"

#include "runtime/app_error.h"
#include "service/database_operation.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

using namespace DatabaseOperation;

namespace {
const QString kRooms = QStringLiteral("rooms");
const QString kGuests = QStringLiteral("guestData");
const QString kRanges = QStringLiteral("roomrange");

// The batch column list of guestData: the record's keys with checkoutTime (always NULL) added.
const QStringList &guestBatchColumns()
{
    // Positional: insertGuestsBatch binds its values in exactly this order, so a column added or
    // moved here must be added or moved there too, or values land in the wrong columns.
    static const QStringList columns{"id", "isActive", "guestName", "roomNumber", "code", "phoneNumber", "email",
                                     "checkInDate", "checkOutDate", "time", "checkoutTime", "numberOfGuests",
                                     "ipAddress", "checkInTime", "sync", "countryCode"};
    return columns;
}

QList<RoomModel> readRooms(SqliteConnection &db, const QString &ipAddress)
{
    // addAddress adds no condition for an empty address, so getRooms("") gives the rooms of every
    // server; rows come back ordered by roomNumber.
    const Filter filter = Filter().addAddress(ipAddress);
    return readRecords<RoomModel>(db, kRooms, filter, QStringLiteral("roomNumber ASC"), RoomModel::fromFields);
}

// Text form of a column value, as the full re-send writes it ("null" for no value).
QString textForm(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("null") : value.toString();
}
} // namespace

// --- rooms ----------------------------------------------------------------------------------------

QCoro::Task<QList<RoomModel>> DatabaseHelper::getRooms(QString ipAddress)
{
    return inTransaction<QList<RoomModel>>(QStringLiteral("getRooms"),
                                           [ipAddress](SqliteConnection &db) { return readRooms(db, ipAddress); });
}

QCoro::Task<QList<RoomModel>> DatabaseHelper::getRoomsWithSyncZero(QString ipAddress)
{
    return inTransaction<QList<RoomModel>>(QStringLiteral("getRoomsWithSyncZero"), [ipAddress](SqliteConnection &db) {
        QList<RoomModel> unsynced;
        // The sync test is done here, after reading every room of the address, not in SQL: a room
        // whose sync is unset is skipped, and only a sync of exactly 0 is kept.
        for (const RoomModel &room : readRooms(db, ipAddress))
            if (room.sync && *room.sync == 0)
                unsynced << room;
        return unsynced;
    });
}

QCoro::Task<> DatabaseHelper::insertRoom(RoomModel room)
{
    return inTransaction<void>(QStringLiteral("insertRoom"), [room](SqliteConnection &db) {
        // With Conflict::Replace, a room whose key clashes with a stored row replaces that row
        // instead of failing, so insertRoom also serves as an overwrite.
        db.insert(kRooms, room.toJson(), RoomModel::keys(), Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::updateRoom(RoomModel room)
{
    return inTransaction<void>(QStringLiteral("updateRoom"), [room](SqliteConnection &db) {
        // Matches on id only; when no row has that id the update changes nothing and no row is
        // created.
        db.update(kRooms, room.toJson(), RoomModel::keys(), QStringLiteral("id = ?"), {room.id}, Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::insertRoomsBatch(QList<RoomModel> rooms)
{
    return inTransaction<void>(QStringLiteral("insertRoomsBatch"), [rooms](SqliteConnection &db) {
        // The statement is prepared once and run rooms.size() times; the callback gives row i's
        // values in the order of RoomModel::keys(), and an unset sync binds NULL.
        db.executeMany(SqliteConnection::insertStatement(kRooms, RoomModel::keys(), Conflict::Replace), rooms.size(),
                       [&rooms](qsizetype i) -> QVariantList {
                           const RoomModel &room = rooms.at(i);
                           return {room.id, room.roomNumber, room.guestName, room.ipAddress, room.checkInDate,
                                   room.checkOutDate, room.sync ? QVariant(*room.sync) : QVariant()};
                       });
    });
}

QCoro::Task<> DatabaseHelper::deleteRoomByRoomNumber(QString roomNumber, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("deleteRoomByRoomNumber"), [roomNumber, ipAddress](SqliteConnection &db) {
        // Only the room row goes; stays with that room number remain (deleteRoomWithGuests removes
        // both), and a room of the same number on another address is untouched.
        db.remove(kRooms, QStringLiteral("roomNumber = ? AND ipAddress = ?"), {roomNumber, ipAddress});
    });
}

QCoro::Task<QList<RoomModel>> DatabaseHelper::getAllRoomsGuestNames()
{
    // Opens the database first, then reads the preference on the awaiting side, before any job is
    // queued.
    co_await database();
    const auto stored = PreferenceStore::instance().getString(PreferenceKeys::ipAddress);
    // An unset preference throws here, but a stored empty text passes and, through addAddress,
    // reads every address.
    if (!stored)
        throw AppError(QStringLiteral("The current call-server address (preference \"ipAddress\") is not set"));
    const QString ipAddress = *stored;
    // Named job and task: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<QList<RoomModel>(SqliteConnection &)> job = [ipAddress](SqliteConnection &db) {
            const Filter filter = Filter().addAddress(ipAddress);
            // Only these six columns are fetched, so the built rooms never carry a sync value.
            const auto rows = db.query(kRooms, filter.where(), filter.args, {}, -1,
                                       {"roomNumber", "guestName", "id", "ipAddress", "checkInDate", "checkOutDate"});
            QList<RoomModel> rooms;
            rooms.reserve(rows.size());
            for (const QVariantMap &row : rows) {
                RoomModel room;
                // textForm turns NULL into the text "null": a room whose checkOutDate is NULL gets
                // checkOutDate "null", while a NULL guestName becomes "No Guest" instead.
                room.id = textForm(row.value(QStringLiteral("id")));
                room.roomNumber = textForm(row.value(QStringLiteral("roomNumber")));
                room.ipAddress = textForm(row.value(QStringLiteral("ipAddress")));
                room.checkInDate = textForm(row.value(QStringLiteral("checkInDate")));
                room.checkOutDate = textForm(row.value(QStringLiteral("checkOutDate")));
                const QVariant name = row.value(QStringLiteral("guestName"));
                room.guestName = name.isNull() ? QStringLiteral("No Guest") : name.toString();
                rooms << room;
            }
            return rooms;
        };
    // The job is moved into a named task and awaited on the next line, rather than passed as a
    // temporary inside co_await.
    auto task = DatabaseWorker::instance().run<QList<RoomModel>>(QStringLiteral("getAllRoomsGuestNames"), std::move(job));
    co_return co_await std::move(task);
}

// --- guest stays ----------------------------------------------------------------------------------

QCoro::Task<QList<GuestInfoModel>> DatabaseHelper::getGuests(QString ipAddress)
{
    return inTransaction<QList<GuestInfoModel>>(QStringLiteral("getGuests"), [ipAddress](SqliteConnection &db) {
        Filter filter;
        // Only active stays are read; ended ones are read by getAllGuests.
        filter.clauses << QStringLiteral("isActive = 1");
        filter.addAddress(ipAddress);
        return readRecords<GuestInfoModel>(db, kGuests, filter, {}, GuestInfoModel::fromFields);
    });
}

QCoro::Task<QList<GuestInfoModel>> DatabaseHelper::getUnsyncGuests(QString id, QString ipAddress)
{
    return inTransaction<QList<GuestInfoModel>>(QStringLiteral("getUnsyncGuests"), [id, ipAddress](SqliteConnection &db) {
        Filter filter;
        filter.addAddress(ipAddress);
        // An empty id adds no id condition: getUnsyncGuests("", "") gives every stay with sync 0
        // of every address.
        if (!id.isEmpty())
            filter.add(QStringLiteral("id = ?"), id);
        filter.add(QStringLiteral("sync = ?"), 0);
        return readRecords<GuestInfoModel>(db, kGuests, filter, {}, GuestInfoModel::fromFields);
    });
}

QCoro::Task<std::optional<GuestInfoModel>> DatabaseHelper::getGuestByName(QString guestName)
{
    return inTransaction<std::optional<GuestInfoModel>>(QStringLiteral("getGuestByName"), [guestName](SqliteConnection &db) {
        // No address filter and no order: when several stays share the name, the first row the
        // query returns is taken.
        const auto rows = db.query(kGuests, QStringLiteral("guestName = ?"), {guestName});
        return rows.isEmpty() ? std::nullopt : std::optional(GuestInfoModel::fromJson(rows.first()));
    });
}

QCoro::Task<std::optional<GuestInfoModel>> DatabaseHelper::findGuestByIpAndRoomNumber(QString ipAddress, QString roomNumber)
{
    return inTransaction<std::optional<GuestInfoModel>>(
        QStringLiteral("findGuestByIpAndRoomNumber"), [ipAddress, roomNumber](SqliteConnection &db) {
            // The address is compared exactly here, not through addAddress, so "" matches only
            // rows whose address is empty.
            const auto rows = db.query(kGuests, QStringLiteral("ipAddress = ? AND roomNumber = ?"), {ipAddress, roomNumber});
            return rows.isEmpty() ? std::nullopt : std::optional(GuestInfoModel::fromJson(rows.first()));
        });
}

QCoro::Task<> DatabaseHelper::insertGuest(GuestInfoModel guest)
{
    return inTransaction<void>(QStringLiteral("insertGuest"), [guest](SqliteConnection &db) {
        db.insert(kGuests, guest.toJson(), GuestInfoModel::keys(), Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::updateGuest(GuestInfoModel guest)
{
    return inTransaction<void>(QStringLiteral("updateGuest"), [guest](SqliteConnection &db) {
        db.update(kGuests, guest.toJson(), GuestInfoModel::keys(), QStringLiteral("id = ?"), {guest.id}, Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::insertGuestsBatch(QList<GuestInfoModel> guests)
{
    return inTransaction<void>(QStringLiteral("insertGuestsBatch"), [guests](SqliteConnection &db) {
        // Values follow guestBatchColumns(): an unset time or checkInTime binds an empty text, not
        // NULL, an unset sync binds NULL, and checkoutTime is always NULL.
        db.executeMany(SqliteConnection::insertStatement(kGuests, guestBatchColumns(), Conflict::Replace), guests.size(),
                       [&guests](qsizetype i) -> QVariantList {
                           const GuestInfoModel &g = guests.at(i);
                           return {g.id, g.isActive, g.guestName, g.roomNumber, g.code, g.phoneNumber, g.email,
                                   g.checkInDate, g.checkOutDate, g.time.value_or(QString()), QVariant(),
                                   g.numberOfGuests, g.ipAddress, g.checkInTime.value_or(QString()),
                                   g.sync ? QVariant(*g.sync) : QVariant(), g.countryCode};
                       });
    });
}

QCoro::Task<> DatabaseHelper::deleteGuest(QString id)
{
    return inTransaction<void>(QStringLiteral("deleteGuest"),
                               [id](SqliteConnection &db) { db.remove(kGuests, QStringLiteral("id = ?"), {id}); });
}

QCoro::Task<> DatabaseHelper::updateRoomWithGuest(RoomModel room, GuestInfoModel guest)
{
    return inTransaction<void>(QStringLiteral("updateRoomWithGuest"), [room, guest](SqliteConnection &db) {
        // The room is updated by id and the stay then inserted with Replace, which overwrites any
        // stay row with the same id; a failure in either rolls both back.
        db.update(kRooms, room.toJson(), RoomModel::keys(), QStringLiteral("id = ?"), {room.id}, Conflict::Replace);
        db.insert(kGuests, guest.toJson(), GuestInfoModel::keys(), Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::updateRoomAndDeleteGuest(RoomModel room, QString guestId)
{
    return inTransaction<void>(QStringLiteral("updateRoomAndDeleteGuest"), [room, guestId](SqliteConnection &db) {
        db.update(kRooms, room.toJson(), RoomModel::keys(), QStringLiteral("id = ?"), {room.id}, Conflict::Replace);
        // The stay is removed by its id, not by room number, so other stays of the room stay.
        db.remove(kGuests, QStringLiteral("id = ?"), {guestId});
    });
}

QCoro::Task<> DatabaseHelper::deleteRoomWithGuests(QString roomNumber, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("deleteRoomWithGuests"), [roomNumber, ipAddress](SqliteConnection &db) {
        // One condition and one argument list serve both tables, so the room and its stays are
        // matched the same way.
        const QString where = QStringLiteral("roomNumber = ? AND ipAddress = ?");
        db.remove(kRooms, where, {roomNumber, ipAddress});
        db.remove(kGuests, where, {roomNumber, ipAddress});
    });
}

QCoro::Task<> DatabaseHelper::deleteGuestByRoomNumber(QString roomNumber, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("deleteGuestByRoomNumber"), [roomNumber, ipAddress](SqliteConnection &db) {
        db.remove(kGuests, QStringLiteral("roomNumber = ? AND ipAddress = ?"), {roomNumber, ipAddress});
    });
}

// --- room ranges ----------------------------------------------------------------------------------

QCoro::Task<QList<RoomRangeModel>> DatabaseHelper::getRoomRange(QString ipAddress)
{
    return inTransaction<QList<RoomRangeModel>>(QStringLiteral("getRoomRange"), [ipAddress](SqliteConnection &db) {
        // Same address rule as the rooms: "" reads every server's room ranges.
        const Filter filter = Filter().addAddress(ipAddress);
        return readRecords<RoomRangeModel>(db, kRanges, filter, {}, RoomRangeModel::fromFields);
    });
}

QCoro::Task<QList<RoomRangeModel>> DatabaseHelper::getRoomRangeWithZero(QString ipAddress)
{
    return inTransaction<QList<RoomRangeModel>>(QStringLiteral("getRoomRangeWithZero"), [ipAddress](SqliteConnection &db) {
        Filter filter;
        // Unlike getRoomsWithSyncZero, the sync test is in SQL, so a range whose sync is NULL
        // never matches.
        filter.addAddress(ipAddress).add(QStringLiteral("sync = ?"), 0);
        return readRecords<RoomRangeModel>(db, kRanges, filter, {}, RoomRangeModel::fromFields);
    });
}

QCoro::Task<> DatabaseHelper::insertRoomRange(RoomRangeModel range)
{
    return inTransaction<void>(QStringLiteral("insertRoomRange"), [range](SqliteConnection &db) {
        // Ranges are written from toMap(), with RoomRangeModel::keys() as the columns.
        db.insert(kRanges, range.toMap(), RoomRangeModel::keys(), Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::updateRoomRange(RoomRangeModel range)
{
    return inTransaction<void>(QStringLiteral("updateRoomRange"), [range](SqliteConnection &db) {
        db.update(kRanges, range.toMap(), RoomRangeModel::keys(), QStringLiteral("id = ?"), {range.id}, Conflict::Replace);
    });
}

QCoro::Task<> DatabaseHelper::insertRoomsRangeBatch(QList<RoomRangeModel> ranges)
{
    return inTransaction<void>(QStringLiteral("insertRoomsRangeBatch"), [ranges](SqliteConnection &db) {
        // The column list is written out here; the bound values follow it in order (id, ipAddress,
        // roomRange, sync), with sync bound as it is.
        db.executeMany(SqliteConnection::insertStatement(kRanges, {"id", "ipAddress", "roomRange", "sync"}, Conflict::Replace),
                       ranges.size(), [&ranges](qsizetype i) -> QVariantList {
                           const RoomRangeModel &r = ranges.at(i);
                           return {r.id, r.ipAddress, r.roomRange, r.sync};
                       });
    });
}
