// The full download of the current call server's data from the cloud store. A local row that
// still waits with sync 0 is never replaced: it holds a change the cloud has not seen yet.
// Documents with missing fields or values of the wrong kind are skipped with a log line.
#include "repositories/status_methods_repo.h"

#include "cloud/cloud_read_session.h"
#include "logger.h"
#include "model/map_fields.h"
#include "repositories/cloud_sync_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

using namespace CloudSync;

namespace {
CloudQuery ofAddress(const QString &collection, const QString &address)
{
    return CloudQuery(collection).whereEqual(QStringLiteral("ipAddress"), address);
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
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("rooms"), address));
    QSet<QString> waiting;
    for (const RoomModel &room : co_await dbHelper.getRoomsWithSyncZero(address))
        waiting.insert(room.id);
    QList<RoomModel> rooms;
    for (const CloudDocument &doc : documents) {
        try {
            RoomModel room = RoomModel::fromJson(doc.fields);
            if (!waiting.contains(room.id))
                rooms << room;
        } catch (const std::exception &e) {
            skipped(doc, e);
        }
    }
    co_await dbHelper.insertRoomsBatch(rooms);
}

QCoro::Task<> StatusRepo::syncGuestData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    // The stays of every room of the address come from one group read started now, alongside
    // the read of the rooms; each room's read below is answered from it as the store would.
    auto session = std::dynamic_pointer_cast<CloudReadSession>(firestore);
    if (!session)
        session = std::make_shared<CloudReadSession>(firestore);
    session->prefetchGroup(ofAddress(QStringLiteral("guestData"), address));
    const auto roomDocuments = co_await session->get(ofAddress(QStringLiteral("rooms"), address));
    QSet<QString> waiting;
    const auto rows = co_await dbHelper.rawQuery(
        QStringLiteral("SELECT id FROM guestData WHERE sync = 0 AND ipAddress = ?"), QVariantList() << address);
    for (const QVariantMap &row : rows)
        waiting.insert(row.value(QStringLiteral("id")).toString());
    QList<GuestInfoModel> stays;
    for (const CloudDocument &roomDoc : roomDocuments) {
        const auto documents = co_await session->get(
            ofAddress(guestCollection(roomDoc.id()), address).where(QStringLiteral("isActive"), CloudFilterOp::NotEqual, 0));
        for (const CloudDocument &doc : documents) {
            try {
                GuestInfoModel stay = GuestInfoModel::fromJson(doc.fields);
                if (!waiting.contains(stay.id))
                    stays << stay;
            } catch (const std::exception &e) {
                skipped(doc, e);
            }
        }
    }
    if (!stays.isEmpty())
        co_await dbHelper.insertGuestsBatch(stays);
}

QCoro::Task<> StatusRepo::syncRoomRangeData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("roomrange"), address));
    QSet<QString> waiting;
    for (const RoomRangeModel &range : co_await dbHelper.getRoomRangeWithZero(address))
        waiting.insert(range.id);
    QList<RoomRangeModel> ranges;
    for (const CloudDocument &doc : documents) {
        try {
            RoomRangeModel range = RoomRangeModel::fromMap(doc.fields);
            if (!waiting.contains(range.id))
                ranges << range;
        } catch (const std::exception &e) {
            skipped(doc, e);
        }
    }
    co_await dbHelper.insertRoomsRangeBatch(ranges);
}

QCoro::Task<> StatusRepo::syncWakeUpCallsData()
{
    co_await getIp();
    const QString address = ipAddress;
    if (address.isEmpty())
        co_return;
    const auto documents = co_await firestore->get(ofAddress(QStringLiteral("wakeup"), address));
    QSet<QString> waiting;
    for (const WakeUpModel &call : co_await dbHelper.getUnsyncWakeUpCalls())
        waiting.insert(call.id);
    QList<WakeUpModel> calls;
    for (const CloudDocument &doc : documents) {
        try {
            WakeUpModel call = WakeUpModel::fromMap(doc.fields);
            if (!waiting.contains(call.id))
                calls << call;
        } catch (const std::exception &e) {
            skipped(doc, e);
        }
    }
    if (!calls.isEmpty()) {
        co_await dbHelper.insertWakeUpsBatch(calls);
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
