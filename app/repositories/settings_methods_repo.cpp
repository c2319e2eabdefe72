/*
 * Stores the per-server settings in the cloud, and creates a room range together with the rooms it
 * names. Each setting goes through upsertSetting, which updates the first document of the
 * collection for that address, or merges into a document whose id comes from the address when none
 * exists. A range text is first checked by rangeRefusal, then expanded with extractCodes, and the
 * address is read into ipAddress; only after that does addRangeWrite run behind the loading
 * overlay, reading that field. Offline, the rooms and the range are stored locally as waiting
 * (sync 0). Online, the desk lock is held while the local rows are written as waiting, the cloud
 * commits are made, and the rows are marked synced only when every commit went through.
 */
#include "repositories/settings_methods_repo.h"

#include "logger.h"
#include "model/map_fields.h"
#include "platform/loading_overlay_presenter.h"
#include "repositories/cloud_sync_support.h"
#include "runtime/spawn.h"
#include "utils/utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

using namespace CloudSync;

SettingRepo::SettingRepo(std::shared_ptr<CloudStore> store) : firestore(std::move(store)) {}

QString SettingRepo::tooManyRoomsMessage()
{
    return QStringLiteral("A room range may hold at most %1 rooms").arg(maxRoomsPerRange);
}

// Any failure, including a refused cloud write, is only logged: the caller's local copy stays and
// the caller is never told.
QCoro::Task<> SettingRepo::upsertSetting(QString collection, QString field, QVariant value, QString address)
{
    try {
        const auto documents = co_await firestore->get(
            CloudQuery(collection).whereEqual(QStringLiteral("ipAddress"), address));
        // Built apart from the co_await: GCC 12 miscompiles braced lists inside one.
        CloudFields fields;
        fields.insert(field, value);
        if (!documents.isEmpty()) {
            co_await firestore->update(documents.first().path, fields);
        } else {
            // One id per address: two desks that both found nothing write the same document.
            fields.insert(QStringLiteral("ipAddress"), address);
            co_await firestore->setMerge(collection + QLatin1Char('/') + settingDocumentId(address), fields);
        }
    } catch (const std::exception &e) {
        Logger::error(QString::fromUtf8(e.what()));
    }
}

QString SettingRepo::settingDocumentId(const QString &address)
{
    // Addresses are typed by the clerk: anything but letters, digits and "-._~" is encoded, so
    // the id is always one path segment.
    return QStringLiteral("ip_") + QString::fromLatin1(address.toUtf8().toPercentEncoding());
}

QCoro::Task<> SettingRepo::insertDisplayName(qint64 order, QString address)
{
    co_await upsertSetting(QStringLiteral("display_name"), QStringLiteral("message"), order, address);
}

QCoro::Task<> SettingRepo::insertMandatoryFields(QStringList fields, QString address)
{
    // The list is kept as one compact JSON string; for example name and email become
    // ["name","email"].
    const QString keys = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(fields)).toJson(QJsonDocument::Compact));
    co_await upsertSetting(QStringLiteral("mandatory_fields"), QStringLiteral("keys"), keys, address);
}

QCoro::Task<> SettingRepo::insertLanguageIndex(qint64 index, QString address)
{
    co_await upsertSetting(QStringLiteral("language_index"), QStringLiteral("language"), index, address);
}

QString SettingRepo::tooLongRoomNumberMessage()
{
    return QStringLiteral("A room number may have at most nine digits");
}

qint64 SettingRepo::countRooms(const QString &rangeText)
{
    // Worked example: "1-3, 5" counts 3 + 1 = 4. A piece with two dashes, a bound rangeBound
    // rejects, a reversed pair such as 5-3, or an empty piece adds nothing.
    qint64 count = 0;
    for (const QString &piece : rangeText.split(QLatin1Char(','))) {
        if (!piece.contains(QLatin1Char('-'))) {
            count += piece.trimmed().isEmpty() ? 0 : 1;
            continue;
        }
        const QStringList bounds = piece.split(QLatin1Char('-'));
        if (bounds.size() != 2)
            continue;
        // Bounds of at most nine digits, as extractCodes reads them: to - from + 1 cannot overflow.
        const auto from = AppUtils::rangeBound(bounds[0].trimmed());
        const auto to = AppUtils::rangeBound(bounds[1].trimmed());
        if (!from || !to)
            continue;
        if (*to >= *from)
            count += *to - *from + 1;
        // Once the count is over the limit the loop stops, so the returned value then only shows
        // that the limit was passed, not the full total.
        if (count > maxRoomsPerRange)
            return count;
    }
    return count;
}

std::optional<QString> SettingRepo::rangeRefusal(const QString &rangeText)
{
    // The digit-length check runs before the count, so a text that fails both checks gets the
    // too-long message.
    for (const QString &piece : rangeText.split(QLatin1Char(',')))
        for (const QString &number : piece.split(QLatin1Char('-')))
            if (AppUtils::isTooLongRoomNumber(number.trimmed()))
                return tooLongRoomNumberMessage();
    if (countRooms(rangeText) > maxRoomsPerRange)
        return tooManyRoomsMessage();
    return std::nullopt;
}

QCoro::Task<bool> SettingRepo::addRoomRangeWithRooms(QString rangeText, QObject *context)
{
    QStringList numbers;
    try {
        // Checked before expanding, so a mistyped 1-99999999 cannot exhaust memory.
        if (const auto refusal = rangeRefusal(rangeText)) {
            Logger::error(*refusal);
            AppUtils::showSnackBar(context, *refusal);
            co_return false;
        }
        for (const QString &number : AppUtils::extractCodes({rangeText}))
            if (!number.trimmed().isEmpty())
                numbers << number.trimmed();
        // addRangeWrite reads the address from this field, so it must be set here, before the
        // overlay runs the write.
        ipAddress = co_await AppUtils::getIpAddress();
    } catch (const std::exception &e) {
        Logger::error(QString::fromUtf8(e.what()));
        co_return false;
    }
    // The lambda captures this, so the repository must outlive the overlay's run of the write.
    std::function<QCoro::Task<bool>()> write = [this, rangeText, numbers] { return addRangeWrite(rangeText, numbers); };
    const bool stored = co_await runBehindOverlay(context, std::move(write));
    co_return stored;
}

QCoro::Task<bool> SettingRepo::addRangeWrite(QString rangeText, QStringList numbers)
{
    const QString address = ipAddress;
    try {
        RoomRangeModel range;
        range.roomRange = rangeText;
        range.ipAddress = address;
        // Offline, every row gets a fresh UUID. A number the address already has locally, or one
        // repeated in the list, is skipped: with 101 present, the numbers 101, 102, 101 insert
        // only 102.
        if (!CloudSync::isOnline()) {
            range.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            range.sync = 0;
            QSet<QString> present;
            for (const RoomModel &room : co_await dbHelper.getRooms(address))
                if (room.ipAddress == address)
                    present.insert(room.roomNumber);
            for (const QString &number : numbers) {
                if (present.contains(number))
                    continue;
                present.insert(number);
                RoomModel room;
                room.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                room.roomNumber = number;
                room.guestName = QStringLiteral("vacant");
                room.ipAddress = address;
                room.sync = 0;
                co_await dbHelper.insertRoom(room);
            }
            co_await reloadRoomList();
            co_await dbHelper.insertRoomRange(range);
            co_return true;
        }

        // The guard lives until the coroutine ends, so the local writes, the commit and the marks
        // all run under the lock.
        auto guard = co_await deskLock().lock();
        range.sync = 1;
        QList<CloudWrite> writes;
        QList<RoomModel> created;
        for (const QString &number : numbers) {
            const QString id = firestore->newId();
            // One cloud query per number: a number the cloud already has for this address gets
            // neither a cloud write nor a local row.
            const auto existing = co_await firestore->get(CloudQuery(QStringLiteral("rooms"))
                                                              .whereEqual(QStringLiteral("roomNumber"), number)
                                                              .whereEqual(QStringLiteral("ipAddress"), address)
                                                              .limitTo(1));
            if (!existing.isEmpty())
                continue;
            RoomModel room;
            room.id = id;
            room.roomNumber = number;
            room.guestName = QStringLiteral("vacant");
            room.ipAddress = address;
            room.sync = 1;
            // The cloud copy says sync 1, while the local copy stays at sync 0 until the commit is
            // confirmed.
            writes.append({CloudWrite::Kind::Set, roomPath(id), roomFields(room)});
            // Waiting (sync 0) until the commit went through, then marked.
            room.sync = 0;
            created << room;
        }
        // One local transaction for all new rooms, before anything leaves for the cloud: a
        // transaction per room costs a disk flush each.
        if (!created.isEmpty())
            co_await dbHelper.insertRoomsBatch(created);
        // A range the address already has (another desk added it) is not added twice.
        const auto sameRange = co_await firestore->get(CloudQuery(QStringLiteral("roomrange"))
                                                           .whereEqual(QStringLiteral("ipAddress"), address)
                                                           .whereEqual(QStringLiteral("roomRange"), rangeText)
                                                           .limitTo(1));
        if (sameRange.isEmpty()) {
            range.id = firestore->newId();
            writes.append({CloudWrite::Kind::Set, QStringLiteral("roomrange/") + range.id, rangeFields(range)});
        } else {
            // The local range takes the id of the cloud document that already exists, and no write
            // is added for it.
            range.id = sameRange.first().id();
        }
        range.sync = 0;
        co_await dbHelper.insertRoomRange(range);

        QString cloudError;
        try {
            // The writes go in order, in batches of at most 500. If one batch fails, the batches
            // before it stay committed, but nothing is marked, so every new row still waits for
            // the push.
            co_await commitInChunks(*firestore, writes);
        } catch (const std::exception &e) {
            cloudError = QString::fromUtf8(e.what());
        }
        if (cloudError.isEmpty()) {
            // Only the rooms created here and the one range are marked; rooms skipped above were
            // never written locally.
            co_await dbHelper.markRoomsSynced(created);
            co_await dbHelper.markRoomRangesSynced(QList<RoomRangeModel>() << range);
        } else {
            // Not in the cloud: the new rows wait for the next push.
            Logger::error(cloudError);
            // While online, the push runs again in 60 s and sends the waiting rows from the local
            // store.
            retryPushLater();
        }
        co_await reloadRoomList();
        co_return true;
    } catch (...) {
        // Rows written locally before the failure stay as they are, and the caller gets false.
        reportUncaught(std::current_exception());
    }
    co_return false;
}
