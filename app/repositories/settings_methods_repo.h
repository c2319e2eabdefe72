#pragma once

#include "cloud/cloud_store.h"
#include "service/database_helper.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

// The per-server settings in the cloud store (the callers store them locally first), and the
// creation of a room range together with the rooms it names, in both stores.
class SettingRepo {
public:
    explicit SettingRepo(std::shared_ptr<CloudStore> store = defaultCloudStore());

    QString ipAddress;
    std::shared_ptr<CloudStore> firestore;
    DatabaseHelper dbHelper;

    // A range may create at most this many rooms.
    static constexpr int maxRoomsPerRange = 2000;
    static QString tooManyRoomsMessage();

    QCoro::Task<> insertDisplayName(qint64 order, QString ipAddress);
    QCoro::Task<> insertMandatoryFields(QStringList fields, QString ipAddress);
    QCoro::Task<> insertLanguageIndex(qint64 index, QString ipAddress);

    // Behind the loading overlay; ends with the write and tells whether it was stored. A range
    // naming more than maxRoomsPerRange rooms is refused with a snack bar before anything runs.
    QCoro::Task<bool> addRoomRangeWithRooms(QString rangeText, QObject *context);

    // How many room numbers a range text names, counted without expanding it.
    static qint64 countRooms(const QString &rangeText);

private:
    QCoro::Task<> upsertSetting(QString collection, QString field, QVariant value, QString ipAddress);
    QCoro::Task<bool> addRangeWrite(QString rangeText, QStringList numbers);
};
