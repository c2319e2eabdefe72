// The full download of the current call server's data from the cloud store. A local row that
// still waits with sync 0 is never replaced: it holds a change the cloud has not seen yet. Nor
// is a row that changed or went after the download began (its local rows are read before the
// cloud's), nor a wake-up call deleted here while offline. A synced row the cloud no longer
// has (removed or ended at another desk) goes here as well.
// Documents with missing fields or values of the wrong kind are skipped with a log line.
#include "repositories/status_methods_repo.h"

#include "cloud/cloud_read_session.h"
#include "logger.h"
#include "model/map_fields.h"
#include "repositories/cloud_sync_support.h"
#include "repositories/settings_methods_repo.h"
#include "runtime/loop_slice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

using namespace CloudSync;

namespace {
CloudQuery ofAddress(const QString &collection, const QString &address)
{
    return CloudQuery(collection).whereEqual(QStringLiteral("ipAddress"), address);
}

// Whether the desk's data was reset since `seen`: what this download read may be what the
// reset removed, so it stores nothing; the next download reads the cloud as it is now.
bool resetSince(quint64 seen, const QString &what)
{
    if (CloudSync::resets() == seen)
        return false;
    Logger::info(QStringLiteral("Downloaded %1 set aside: the desk's data was reset meanwhile").arg(what));
    return true;
}

void skipped(const CloudDocument &doc, const std::exception &e)
{
    Logger::warn(QStringLiteral("Skipped cloud document %1: %2").arg(doc.path, QString::fromUtf8(e.what())));
}

// "keys": missing, the empty list; a text, a JSON array of texts; an array, its texts.
QStringList mandatoryKeys(const QVariant &value)
{
    QVariantList items;
    if (value.typeId() == QMetaType::QString)
        items = QJsonDocument::fromJson(value.toString().toUtf8()).array().toVariantList();
    else if (value.typeId() == QMetaType::QVariantList)
        items = value.toList();
    QStringList out;
    for (const QVariant &item : items)
        if (item.typeId() == QMetaType::QString)
            out << item.toString();
    return out;
}

// An integer field, or nothing (with a log line) when it holds anything else.
std::optional<qint64> integerField(const CloudDocument &doc, const QString &field)
{
    const QVariant value = doc.fields.value(field);
    if (!MapFields::isInteger(value)) {
        Logger::warn(QStringLiteral("Skipped cloud document %1: \"%2\" is not an integer").arg(doc.path, field));
        return std::nullopt;
    }
    return value.toLongLong();
}
} // namespace

QCoro::Task<> StatusRepo::syncAllData()
{
    // The download's reads go through one read session: "rooms", read by two parts, is fetched
    // once, and the stays of every room come from one group read.
    const std::shared_ptr<CloudStore> store = firestore;
    firestore = std::make_shared<CloudReadSession>(store);
    struct Restore {
        StatusRepo *repo;
        std::shared_ptr<CloudStore> store;
        ~Restore() { repo->firestore = store; }
    } restore{this, store};

    co_await syncLanguageSelectionsFromFirebase();

    // The six parts start in this order, each running up to its first wait, then interleave.
    std::exception_ptr firstError;
    auto guarded = [&firstError](QCoro::Task<> part) -> QCoro::Task<> {
        try {
            co_await std::move(part);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    };
    std::vector<QCoro::Task<>> parts;
    parts.push_back(guarded(syncMandatoryFieldsFromFirebase()));
    parts.push_back(guarded(syncRoomsData()));
    parts.push_back(guarded(syncGuestData()));
    parts.push_back(guarded(syncRoomRangeData()));
    parts.push_back(guarded(syncWakeUpCallsData()));
    parts.push_back(guarded(syncDisplayNameFromFirebase()));
    for (auto &part : parts)
        co_await std::move(part);
    if (firstError)
        std::rethrow_exception(firstError);
}

QCoro::Task<> StatusRepo::syncLanguageSelectionsFromFirebase()
{
    co_await getIp();
    const QString address = ipAddress;
    Logger::info(QStringLiteral("Syncing language selections from Firestore"));
    for (const CloudDocument &doc : co_await firestore->get(ofAddress(QStringLiteral("language_index"), address))) {
        const auto language = integerField(doc, QStringLiteral("language"));
        if (!language)
            continue;
        // Only the nine built-in languages exist; anything else falls back to the first.
        const qint64 stored = *language >= 0 && *language <= 8 ? *language : 0;
        co_await dbHelper.insertLanguageIndex(stored, address);
        Logger::info(QStringLiteral("Synced language selections from Firestore: ") + QString::number(stored));
    }
    if (hooks().applyStoredLanguage)
        co_await hooks().applyStoredLanguage();
}

QCoro::Task<> StatusRepo::syncMandatoryFieldsFromFirebase()
{
    co_await getIp();
    const QString address = ipAddress;
    for (const CloudDocument &doc : co_await firestore->get(ofAddress(QStringLiteral("mandatory_fields"), address)))
        co_await dbHelper.insertMandatoryFields(mandatoryKeys(doc.fields.value(QStringLiteral("keys"))), address);
}

QCoro::Task<> StatusRepo::syncRoomsData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const quint64 resets = CloudSync::resets();
    const QList<RoomModel> before = co_await dbHelper.getRooms(address);
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("rooms"), address));
    QList<RoomModel> rooms;
    QStringList unreadable;
    // Thousands of rooms: read in slices, so the loop keeps turning.
    LoopSlice slice;
    for (const CloudDocument &doc : documents) {
        if (slice.due())
            co_await slice.nextTurn();
        try {
            rooms << RoomModel::fromJson(doc.fields);
        } catch (const std::exception &e) {
            skipped(doc, e);
            unreadable << doc.id();
        }
    }
    if (resetSince(resets, QStringLiteral("rooms")))
        co_return;
    co_await dbHelper.storeDownloadedRooms(rooms, before, unreadable);
}

QCoro::Task<> StatusRepo::syncGuestData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const quint64 resets = CloudSync::resets();
    // Every stay row of the address, ended ones too: an ended stay waiting for the push must
    // not be replaced by the cloud's active one.
    const QList<GuestInfoModel> before = co_await dbHelper.getAllGuests(address);
    // The stays of every room of the address come from one group read started now, alongside
    // the read of the rooms; each room's read below is answered from it as the store would.
    auto session = std::dynamic_pointer_cast<CloudReadSession>(firestore);
    if (!session)
        session = std::make_shared<CloudReadSession>(firestore);
    session->prefetchGroup(ofAddress(QStringLiteral("guestData"), address));
    const auto roomDocuments = co_await session->get(ofAddress(QStringLiteral("rooms"), address));
    QList<GuestInfoModel> stays;
    QStringList unreadable;
    for (const CloudDocument &roomDoc : roomDocuments) {
        const auto documents = co_await session->get(
            ofAddress(guestCollection(roomDoc.id()), address).where(QStringLiteral("isActive"), CloudFilterOp::NotEqual, 0));
        for (const CloudDocument &doc : documents) {
            try {
                stays << GuestInfoModel::fromJson(doc.fields);
            } catch (const std::exception &e) {
                skipped(doc, e);
                unreadable << roomDoc.id();
            }
        }
    }
    // Also with no stay at all: a stay ended at another desk goes here too.
    if (resetSince(resets, QStringLiteral("stays")))
        co_return;
    co_await dbHelper.storeDownloadedGuests(stays, before, unreadable);
}

QCoro::Task<> StatusRepo::syncRoomRangeData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const quint64 resets = CloudSync::resets();
    const QList<RoomRangeModel> before = co_await dbHelper.getRoomRange(address);
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("roomrange"), address));
    QList<RoomRangeModel> ranges;
    QStringList unreadable;
    for (const CloudDocument &doc : documents) {
        try {
            RoomRangeModel range = RoomRangeModel::fromMap(doc.fields);
            // Held to the clerk's limits: the push expands a range into its rooms.
            if (const auto refusal = SettingRepo::rangeRefusal(range.roomRange))
                throw AppError(*refusal);
            ranges << range;
        } catch (const std::exception &e) {
            skipped(doc, e);
            unreadable << doc.fields.value(QStringLiteral("id")).toString();
        }
    }
    if (resetSince(resets, QStringLiteral("room ranges")))
        co_return;
    co_await dbHelper.storeDownloadedRoomRanges(ranges, before, unreadable);
}

QCoro::Task<> StatusRepo::syncWakeUpCallsData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const quint64 resets = CloudSync::resets();
    const QList<WakeUpModel> before = co_await dbHelper.getWakeUpCalls(address);
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("wakeup"), address));
    QList<WakeUpModel> calls;
    QStringList unreadable;
    for (const CloudDocument &doc : documents) {
        try {
            calls << WakeUpModel::fromMap(doc.fields);
        } catch (const std::exception &e) {
            skipped(doc, e);
            unreadable << doc.id();
        }
    }
    if (resetSince(resets, QStringLiteral("wake-up calls")))
        co_return;
    if (!calls.isEmpty() || !before.isEmpty()) {
        co_await dbHelper.storeDownloadedWakeUps(calls, before, unreadable);
        co_await reloadWakeUpList();
    }
}

QCoro::Task<> StatusRepo::syncDisplayNameFromFirebase()
{
    co_await getIp();
    const QString address = ipAddress;
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("display_name"), address));
    if (documents.isEmpty())
        co_return;
    const CloudDocument &first = documents.first();
    std::optional<qint64> order = qint64(0);
    if (first.fields.contains(QStringLiteral("message")))
        order = integerField(first, QStringLiteral("message"));
    if (order)
        co_await dbHelper.insertDisplayName(*order, address);
}
