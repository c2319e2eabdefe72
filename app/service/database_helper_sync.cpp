// The local side of the cloud sync's invariants: a row is marked synced only when it still
// holds what reached the cloud, and a download never replaces a row that waits or changed.
#include "service/database_helper.h"

#include "service/database_operation.h"

#include <QHash>
#include <QSet>

using namespace DatabaseOperation;

namespace {
// Table names used by the generic helpers below; kSync is also the column that withoutSync strips
// before a comparison.
const QString kRooms = QStringLiteral("rooms");
const QString kGuests = QStringLiteral("guestData");
const QString kRanges = QStringLiteral("roomrange");
const QString kWakeUps = QStringLiteral("wakeup");
const QString kSync = QStringLiteral("sync");

// One overload per record type, so the templates can compare any record as a column map; rooms and
// guests go through toJson, ranges and wake-ups through toMap.
QVariantMap mapOf(const RoomModel &r) { return r.toJson(); }
QVariantMap mapOf(const GuestInfoModel &g) { return g.toJson(); }
QVariantMap mapOf(const RoomRangeModel &r) { return r.toMap(); }
QVariantMap mapOf(const WakeUpModel &w) { return w.toMap(); }

// The sync flag as a number. For rooms and guests an absent value counts as 0, so storeDownloaded
// treats such a row as waiting for the push and does not overwrite it.
qint64 syncOf(const RoomModel &r) { return r.sync.value_or(0); }
qint64 syncOf(const GuestInfoModel &g) { return g.sync.value_or(0); }
qint64 syncOf(const RoomRangeModel &r) { return r.sync; }
qint64 syncOf(const WakeUpModel &w) { return w.sync; }

// Takes the map by value, so the caller's map is untouched. Comparing with sync removed lets a row
// whose only change is its sync flag still count as unchanged.
QVariantMap withoutSync(QVariantMap map)
{
    map.remove(kSync);
    return map;
}

// Holds what the generic helpers need for one table: its name, the function that builds a record
// from a row, and the column order used for inserts. The members are references, so what they
// refer to must outlive the Table.
template<typename Record>
struct Table {
    const QString &name;
    Record (*reader)(const MapFields::FieldSource &);
    const QStringList &keys;
};

Table<RoomModel> roomTable() { return {kRooms, RoomModel::fromFields, RoomModel::keys()}; }
Table<GuestInfoModel> guestTable() { return {kGuests, GuestInfoModel::fromFields, GuestInfoModel::keys()}; }
Table<RoomRangeModel> rangeTable() { return {kRanges, RoomRangeModel::fromFields, RoomRangeModel::keys()}; }
Table<WakeUpModel> wakeUpTable() { return {kWakeUps, WakeUpModel::fromFields, WakeUpModel::keys()}; }

// The row with this id, or nullopt when there is none; if more than one row comes back, the first
// is taken.
template<typename Record>
std::optional<Record> readOne(SqliteConnection &db, const Table<Record> &table, const QString &id)
{
    const QList<Record> rows = readRecords<Record>(db, table.name, Filter().add(QStringLiteral("id = ?"), id), {}, table.reader);
    return rows.isEmpty() ? std::nullopt : std::optional<Record>(rows.first());
}

// The rows of the given ids, by id: one read per few hundred ids instead of one per id.
template<typename Record>
QHash<QString, Record> readByIds(SqliteConnection &db, const Table<Record> &table, const QStringList &ids)
{
    // Caps the bound parameters per statement at 500; for example, 1,200 ids are read in three
    // statements of 500, 500 and 200 placeholders.
    constexpr qsizetype kIdsPerRead = 500;
    QHash<QString, Record> found;
    found.reserve(ids.size());
    for (qsizetype at = 0; at < ids.size(); at += kIdsPerRead) {
        const QStringList chunk = ids.mid(at, kIdsPerRead);
        // One "?" per id (three ids give "?, ?, ?"), so the ids are bound rather than spliced into
        // the SQL.
        const QString marks = QStringList(chunk.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        Filter filter;
        // The clause is built by hand because add binds exactly one value per clause, and this
        // clause needs one value per id.
        filter.clauses << QStringLiteral("id IN (%1)").arg(marks);
        filter.args = QVariantList(chunk.begin(), chunk.end());
        // Ids with no row are simply absent from the hash. An id repeated across chunks is read
        // again and replaces its earlier entry.
        for (Record &row : readRecords<Record>(db, table.name, filter, {}, table.reader))
            found.insert(row.id, std::move(row));
    }
    return found;
}

// Takes the records as they were read for the upload. It sets sync = 1 only where the current row,
// sync aside, still equals what was read, and returns the ids it marked. A row deleted or edited
// since the read keeps its state, so its newer content goes out on the next push.
template<typename Record>
QStringList markSynced(SqliteConnection &db, const Table<Record> &table, const QList<Record> &asRead)
{
    QStringList ids;
    for (const Record &read : asRead)
        ids << read.id;
    // Marking a row changes only its sync, which the comparison leaves out: read all at once.
    const QHash<QString, Record> currentRows = readByIds(db, table, ids);
    QStringList marked;
    for (const Record &read : asRead) {
        const auto current = currentRows.constFind(read.id);
        // Skips a row that is gone or that differs outside sync. For example, a guest read with
        // email a@x and edited to b@x before this runs stays unsynced.
        if (current == currentRows.constEnd() || withoutSync(mapOf(*current)) != withoutSync(mapOf(read)))
            continue;
        // The table name comes from the fixed constants; only the id is bound.
        db.execute(QStringLiteral("UPDATE %1 SET sync = 1 WHERE id = ?").arg(table.name), {read.id});
        marked << read.id;
    }
    return marked;
}

// Stores the maps in order, a run of maps with the same columns through one prepared statement.
void insertInOrder(SqliteConnection &db, const QString &table, const QList<QVariantMap> &maps, const QStringList &keyOrder)
{
    // The keys the map holds, in keyOrder's order, so two maps with the same keys give equal
    // lists. Keys outside keyOrder are dropped.
    auto columnsOf = [&keyOrder](const QVariantMap &map) {
        QStringList columns;
        for (const QString &key : keyOrder)
            if (map.contains(key))
                columns << key;
        return columns;
    };
    // Groups consecutive maps with equal column lists. Column sets A, A, B, A give three
    // statements of 2, 1 and 1 rows. Input order is kept, so a later map of the same id is written
    // after an earlier one.
    for (qsizetype start = 0; start < maps.size();) {
        const QStringList columns = columnsOf(maps[start]);
        qsizetype end = start + 1;
        while (end < maps.size() && columnsOf(maps[end]) == columns)
            ++end;
        // Uses the Replace conflict mode, which storeDownloaded relies on to write over rows that
        // already exist.
        db.executeMany(SqliteConnection::insertStatement(table, columns, Conflict::Replace), end - start,
                       [&](qsizetype i) {
                           QVariantList values;
                           values.reserve(columns.size());
                           for (const QString &column : columns)
                               values << maps[start + i].value(column);
                           return values;
                       });
        start = end;
    }
}

// Writes a download into the table without overwriting local work, then removes local rows the
// cloud no longer has. `before` is the table as read when the download began, `rows` is the
// cloud's answer, and `keep` lists ids that must not be removed. Returns the number of maps
// written.
template<typename Record>
int storeDownloaded(SqliteConnection &db, const Table<Record> &table, const QList<Record> &rows,
                    const QList<Record> &before, const QStringList &keep, bool honourPendingDeletions)
{
    // Each row's content when the download began, by id, used to tell whether it changed locally
    // since then.
    QHash<QString, QVariantMap> seen;
    for (const Record &r : before)
        seen.insert(r.id, mapOf(r));
    // Downloaded and starting ids together, without duplicates, so one batched read serves both
    // the storing pass and the removal pass.
    QStringList ids;
    ids.reserve(rows.size() + before.size());
    for (const Record &row : rows)
        ids << row.id;
    for (const Record &old : before)
        ids << old.id;
    ids.removeDuplicates();
    // Read once, before anything is written here: a row stored by this download is not read again.
    const QHash<QString, Record> currentRows = readByIds(db, table, ids);
    // A later row of the same id replaces one stored by this download, as the server's order says.
    QSet<QString> storedHere;
    QList<QVariantMap> toStore;
    for (const Record &row : rows) {
        // Wake-ups only: an id waiting in pending_deletions is not brought back by the download.
        // This costs one query per downloaded row.
        if (honourPendingDeletions && !db.query(QStringLiteral("pending_deletions"), QStringLiteral("id = ?"), {row.id}).isEmpty())
            continue;
        const auto current = currentRows.constFind(row.id);
        const auto prior = seen.constFind(row.id);
        if (storedHere.contains(row.id)) {
            // Stored by this download a moment ago.
        } else if (current != currentRows.constEnd()) {
            // Overwrites a local row only if it is synced, existed at the start and is unchanged
            // since, with sync included in the comparison. A room with sync 0 is skipped, and so
            // is one marked synced after `before` was read, since its sync went from 0 to 1.
            if (syncOf(*current) == 0 || prior == seen.constEnd() || *prior != mapOf(*current))
                continue;
        } else if (prior != seen.constEnd()) {
            continue; // removed here after the download began
        }
        // Reached for a row that is new on both sides or already written by this download; it is
        // stored.
        toStore << mapOf(row);
        storedHere.insert(row.id);
    }
    insertInOrder(db, table.name, toStore, table.keys);
    // What the cloud no longer has (another desk removed or ended it) goes here too, unless it
    // waits for the push or changed since the download began.
    QSet<QString> present(keep.begin(), keep.end());
    for (const Record &row : rows)
        present.insert(row.id);
    for (const Record &old : before) {
        // Only rows that were synced at the start may go; a row with sync 0 waits for the push.
        if (present.contains(old.id) || syncOf(old) != 1)
            continue;
        const auto current = currentRows.constFind(old.id);
        // The row is removed only if its current content, sync included, equals the start.
        // currentRows predates the inserts, but these ids were not among the stored rows, so it is
        // still accurate for them.
        if (current != currentRows.constEnd() && mapOf(*current) == mapOf(old))
            db.remove(table.name, QStringLiteral("id = ?"), {old.id});
    }
    // Counts maps written, not removals; an id repeated in `rows` is counted each time it is
    // stored.
    return int(toStore.size());
}
} // namespace

// Runs the generic helper in one transaction. The lambda captures the list by value, so it
// outlives the caller's frame.
QCoro::Task<QStringList> DatabaseHelper::markRoomsSynced(QList<RoomModel> asRead)
{
    return inTransaction<QStringList>(QStringLiteral("markRoomsSynced"),
                                      [asRead](SqliteConnection &db) { return markSynced(db, roomTable(), asRead); });
}

QCoro::Task<QStringList> DatabaseHelper::markGuestsSynced(QList<GuestInfoModel> asRead)
{
    return inTransaction<QStringList>(QStringLiteral("markGuestsSynced"),
                                      [asRead](SqliteConnection &db) { return markSynced(db, guestTable(), asRead); });
}

QCoro::Task<QStringList> DatabaseHelper::markRoomRangesSynced(QList<RoomRangeModel> asRead)
{
    return inTransaction<QStringList>(QStringLiteral("markRoomRangesSynced"),
                                      [asRead](SqliteConnection &db) { return markSynced(db, rangeTable(), asRead); });
}

QCoro::Task<QStringList> DatabaseHelper::markWakeUpsSynced(QList<WakeUpModel> asRead)
{
    return inTransaction<QStringList>(QStringLiteral("markWakeUpsSynced"),
                                      [asRead](SqliteConnection &db) { return markSynced(db, wakeUpTable(), asRead); });
}

// Rooms, guests and ranges ignore pending_deletions; only wake-ups pass true.
QCoro::Task<int> DatabaseHelper::storeDownloadedRooms(QList<RoomModel> rows, QList<RoomModel> before, QStringList keep)
{
    return inTransaction<int>(QStringLiteral("storeDownloadedRooms"), [rows, before, keep](SqliteConnection &db) {
        return storeDownloaded(db, roomTable(), rows, before, keep, false);
    });
}

QCoro::Task<int> DatabaseHelper::storeDownloadedGuests(QList<GuestInfoModel> rows, QList<GuestInfoModel> before, QStringList keep)
{
    return inTransaction<int>(QStringLiteral("storeDownloadedGuests"), [rows, before, keep](SqliteConnection &db) {
        return storeDownloaded(db, guestTable(), rows, before, keep, false);
    });
}

QCoro::Task<int> DatabaseHelper::storeDownloadedRoomRanges(QList<RoomRangeModel> rows, QList<RoomRangeModel> before, QStringList keep)
{
    return inTransaction<int>(QStringLiteral("storeDownloadedRoomRanges"), [rows, before, keep](SqliteConnection &db) {
        return storeDownloaded(db, rangeTable(), rows, before, keep, false);
    });
}

QCoro::Task<int> DatabaseHelper::storeDownloadedWakeUps(QList<WakeUpModel> rows, QList<WakeUpModel> before, QStringList keep)
{
    return inTransaction<int>(QStringLiteral("storeDownloadedWakeUps"), [rows, before, keep](SqliteConnection &db) {
        return storeDownloaded(db, wakeUpTable(), rows, before, keep, true);
    });
}

// Rooms in the order of `ids`, skipping ids with no row; a repeated id yields its room twice.
QCoro::Task<QList<RoomModel>> DatabaseHelper::getRoomsByIds(QStringList ids)
{
    return inTransaction<QList<RoomModel>>(QStringLiteral("getRoomsByIds"), [ids](SqliteConnection &db) {
        const QHash<QString, RoomModel> found = readByIds(db, roomTable(), ids);
        QList<RoomModel> rooms;
        for (const QString &id : ids)
            if (const auto room = found.constFind(id); room != found.constEnd())
                rooms << *room;
        return rooms;
    });
}

// Deletes the guest only if its row, sync aside, still equals `asWritten`, and reports whether it
// did. Returns false for a missing row or one edited since.
QCoro::Task<bool> DatabaseHelper::deleteGuestIfUnchanged(GuestInfoModel asWritten)
{
    return inTransaction<bool>(QStringLiteral("deleteGuestIfUnchanged"), [asWritten](SqliteConnection &db) {
        const auto current = readOne(db, guestTable(), asWritten.id);
        if (!current || withoutSync(mapOf(*current)) != withoutSync(mapOf(asWritten)))
            return false;
        db.remove(kGuests, QStringLiteral("id = ?"), {asWritten.id});
        return true;
    });
}

// An empty address reads every guest, because addAddress then adds no clause.
QCoro::Task<QList<GuestInfoModel>> DatabaseHelper::getAllGuests(QString ipAddress)
{
    return inTransaction<QList<GuestInfoModel>>(QStringLiteral("getAllGuests"), [ipAddress](SqliteConnection &db) {
        return readRecords<GuestInfoModel>(db, kGuests, Filter().addAddress(ipAddress), {}, GuestInfoModel::fromFields);
    });
}

// Reconciles a local room with the cloud's room of another id. Returns Changed, writing nothing,
// if the local row is gone or differs from `local` (sync included). A room holding a guest, or a
// guest row with sync 0, is moved to the cloud id (Moved). Otherwise the local room and guest rows
// are deleted and the cloud room is stored as synced (Replaced).
QCoro::Task<DatabaseHelper::Adoption> DatabaseHelper::adoptCloudRoom(RoomModel local, RoomModel cloud)
{
    return inTransaction<Adoption>(QStringLiteral("adoptCloudRoom"), [local, cloud](SqliteConnection &db) {
        const auto current = readOne(db, roomTable(), local.id);
        if (!current || mapOf(*current) != mapOf(local))
            return Adoption::Changed;
        const bool holdsChange = current->guestName != QStringLiteral("vacant")
            || !db.query(kGuests, QStringLiteral("id = ? AND sync = 0"), {local.id}).isEmpty();
        if (holdsChange) {
            // Clears the cloud id first, so renaming the local row cannot collide with the primary
            // key.
            db.remove(kRooms, QStringLiteral("id = ?"), {cloud.id});
            db.execute(QStringLiteral("UPDATE rooms SET id = ? WHERE id = ?"), {cloud.id, local.id});
            // The guest row moves only if one exists; otherwise any guest row under the cloud id
            // stays.
            if (!db.query(kGuests, QStringLiteral("id = ?"), {local.id}).isEmpty()) {
                db.remove(kGuests, QStringLiteral("id = ?"), {cloud.id});
                db.execute(QStringLiteral("UPDATE guestData SET id = ? WHERE id = ?"), {cloud.id, local.id});
            }
            return Adoption::Moved;
        }
        db.remove(kRooms, QStringLiteral("id = ?"), {local.id});
        db.remove(kGuests, QStringLiteral("id = ?"), {local.id});
        RoomModel taken = cloud;
        taken.sync = 1;
        db.insert(kRooms, taken.toJson(), RoomModel::keys(), Conflict::Replace);
        return Adoption::Replaced;
    });
}

// Replaces the local range with the cloud's, stored as synced, only if the local row still equals
// `local` exactly; otherwise returns false and writes nothing.
QCoro::Task<bool> DatabaseHelper::adoptCloudRoomRange(RoomRangeModel local, RoomRangeModel cloud)
{
    return inTransaction<bool>(QStringLiteral("adoptCloudRoomRange"), [local, cloud](SqliteConnection &db) {
        const auto current = readOne(db, rangeTable(), local.id);
        if (!current || mapOf(*current) != mapOf(local))
            return false;
        db.remove(kRanges, QStringLiteral("id = ?"), {local.id});
        RoomRangeModel taken = cloud;
        taken.sync = 1;
        db.insert(kRanges, taken.toMap(), RoomRangeModel::keys(), Conflict::Replace);
        return true;
    });
}
