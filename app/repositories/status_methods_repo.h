#pragma once

#include "cloud/cloud_store.h"
#include "model/guest_info_model.h"
#include "model/room_model.h"
#include "service/database_helper.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

// Rooms and guest stays in the local store and the cloud store together: the clerk's writes,
// the push of rows waiting with sync 0, and the full download of a call server's data.
//
// Online (ConnectivityController::isOnline, read once per action) a row is stored locally with
// sync 1 and mirrored to the cloud; offline it is stored with sync 0 for the next push. When a
// cloud write fails, the rows it touched are set back to sync 0 so the next push sends them.
//
// The overlay writes return a task that ends with the write and tells whether the change was
// stored. The repository must outlive the tasks it hands out.
class StatusRepo {
public:
    explicit StatusRepo(QString ipAddress = {}, std::shared_ptr<CloudStore> store = defaultCloudStore());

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
    QCoro::Task<bool> updateGuestData(QString roomNumber, QString guestName, QString email, QString phoneNumber,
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
    QCoro::Task<bool> updateGuestSteps(StayEdit edit);
    QCoro::Task<bool> updateGuestWrite(bool online, QString roomId, QString address, StayEdit edit);
    QCoro::Task<bool> updateGuestLocally(QString address, StayEdit edit);
    QCoro::Task<bool> checkOutWrite(bool online, QString roomNumber);
    QCoro::Task<bool> checkOutLocally(QString roomNumber);
    QCoro::Task<bool> removeRoomWrite(QString roomNumber);
    QCoro::Task<std::optional<CloudDocument>> findCloudRoom(QString roomNumber, QString address);
    QCoro::Task<std::optional<GuestInfoModel>> findCloudStay(QString roomNumber);
    QCoro::Task<> markUnsynced(std::optional<RoomModel> room, std::optional<GuestInfoModel> stay);
    QCoro::Task<> pushStays(RoomModel room);
    QCoro::Task<> pushRoom(RoomModel room);
};
