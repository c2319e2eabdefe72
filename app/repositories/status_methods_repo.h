#pragma once

#include "cloud/cloud_store.h"
#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "service/database_helper.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

// What an edit of a stay came to. True when the edit was stored.
struct StayEditResult {
    enum class Kind { Stored, NotStored, EndedElsewhere };
    Kind kind = Kind::NotStored;
    operator bool() const { return kind == Kind::Stored; }
    bool endedElsewhere() const { return kind == Kind::EndedElsewhere; }
};

// Rooms and guest stays in the local store and the cloud store together: the clerk's writes,
// the push of rows waiting with sync 0, and the full download of a call server's data.
//
// Online (ConnectivityController::isOnline, read once per action) a row is stored locally with
// sync 1 and mirrored to the cloud; offline it is stored with sync 0 for the next push. Online
// the rows are stored waiting and marked sync 1 once the cloud has them, so a failed cloud
// write leaves them for the next push.
//
// The overlay writes return a task that ends with the write and tells whether the change was
// stored. The repository must outlive the tasks it hands out.
class StatusRepo {
public:
    explicit StatusRepo(QString ipAddress = {}, std::shared_ptr<CloudStore> store = defaultCloudStore());

    // Up to this many rooms with waiting stays the push reads each room's stays; beyond, one
    // read of the address's current stays costs less.
    static constexpr int roomReadsAtMost = 8;

    QString ipAddress;
    std::shared_ptr<CloudStore> firestore;
    DatabaseHelper dbHelper;

    QCoro::Task<> getIp();

    // --- clerk writes ---------------------------------------------------------------------------
    QCoro::Task<bool> addGuestData(QString roomNumber, QString guestName, QString email, QString code,
                                   QString phoneNumber, QString countryCode, QString checkInDate,
                                   QString checkOutDate, QString checkInTime, QString numberOfGuests,
                                   QString checkOutTime, QObject *context);
    // Loads the room's current stay into the edit form: the local one, else (online) the cloud's.
    // False when neither store has one; the edit form then holds no stay, never another room's.
    QCoro::Task<bool> getGuestData(QString roomNumber);
    // `context` is the edit form: the write runs behind its window's overlay.
    // EndedElsewhere: online, the cloud holds the room but no current stay (another desk
    // checked the guest out); nothing is changed, locally or in the cloud.
    QCoro::Task<StayEditResult> updateGuestData(QString roomNumber, QString guestName, QString email, QString phoneNumber,
                                      QString code, QString countryCode, QString checkInDate, QString checkOutDate,
                                      QString checkInTime, QString checkOutTime, QString numberOfGuests,
                                      QObject *context);
    QCoro::Task<QString> getRoomId(QString roomNumber, QString ipAddress);
    QCoro::Task<bool> removeGuestNameCheckOut(QString roomNumber, QObject *context);
    QCoro::Task<bool> removeGuestName(QString roomNumber, QObject *context);

    // --- push of rows waiting with sync 0 ---------------------------------------------------------
    QCoro::Task<> syncRoomRange();
    QCoro::Task<> syncUnsyncedRoomData();

    // --- full download ------------------------------------------------------------------------------
    QCoro::Task<> syncAllData();
    QCoro::Task<> syncLanguageSelectionsFromFirebase();
    QCoro::Task<> syncMandatoryFieldsFromFirebase();
    QCoro::Task<> syncRoomsData();
    QCoro::Task<> syncGuestData();
    QCoro::Task<> syncRoomRangeData();
    QCoro::Task<> syncWakeUpCallsData();
    QCoro::Task<> syncDisplayNameFromFirebase();

    // Shown on the edit screen when the stay ended at another desk.
    static inline const QString stayEndedElsewhere =
        QStringLiteral("This stay has already ended at another desk; nothing was changed");

    // The text of the refusal shown when a room is removed while offline.
    static inline const QString offlineRemovalRefused =
        QStringLiteral("A room can only be removed while the network is up");

private:
    struct StayEdit {
        QString roomNumber, guestName, email, phoneNumber, code, countryCode, checkInDate, checkOutDate,
            checkInTime, checkOutTime, numberOfGuests;
        void applyTo(GuestInfoModel &stay, const QString &address, qint64 sync) const;
    };

    QCoro::Task<bool> addGuestWrite(bool online, GuestInfoModel stay, RoomModel room, QObject *context);
    QCoro::Task<bool> updateGuestSteps(StayEdit edit, std::shared_ptr<StayEditResult> result);
    QCoro::Task<bool> updateGuestWrite(bool online, QString roomId, QString address, StayEdit edit,
                                       std::shared_ptr<StayEditResult> result);
    QCoro::Task<bool> updateGuestLocally(QString address, StayEdit edit);
    QCoro::Task<bool> checkOutWrite(bool online, QString roomNumber);
    QCoro::Task<bool> checkOutLocally(QString roomNumber);
    QCoro::Task<bool> removeRoomWrite(QString roomNumber);
    QCoro::Task<std::optional<CloudDocument>> findCloudRoom(QString roomNumber, QString address);
    QCoro::Task<std::optional<GuestInfoModel>> findCloudStay(QString roomNumber);
    QCoro::Task<> confirmSynced(std::optional<RoomModel> room, std::optional<GuestInfoModel> stay);
    struct CloudRooms;
    QCoro::Task<CloudRooms> readCloudRooms();
    QCoro::Task<> readRoomStays(QString roomId, QHash<QString, CloudDocument> *records);
    QCoro::Task<QHash<QString, CloudDocument>> readStayRecords(QStringList roomIds);
    QCoro::Task<> commitStays(QList<GuestInfoModel> stays, const QHash<QString, CloudDocument> *records,
                              QList<GuestInfoModel> *sent);
    QCoro::Task<bool> sendStays(QList<GuestInfoModel> looked, QHash<QString, CloudDocument> records);
    QCoro::Task<QList<RoomModel>> pushRooms(QStringList ids);
    QCoro::Task<> pushRoomsPass(QStringList ids, QList<RoomModel> &pushed, QStringList &nextPass);
    QCoro::Task<QList<RoomModel>> pushRoomsOneByOne(QList<RoomModel> rooms);
    QCoro::Task<> pushWaitingStays();
};
