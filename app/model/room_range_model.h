#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace MapFields {
class FieldSource;
}

// One room-range text such as "101-110,120"; map keys are the columns of `roomrange`.
class RoomRangeModel {
public:
    QString id;
    QString roomRange;
    QString ipAddress;
    qint64 sync = 0;

    QVariantMap toMap() const;
    // The JSON text of toMap().
    QString toJson() const;
    // "id" and "roomRange" are required texts; a missing address is "", a missing sync 0.
    static RoomRangeModel fromMap(const QVariantMap &map);
    // The same reading from any field source (a row of the local store read in place).
    static RoomRangeModel fromFields(const MapFields::FieldSource &source);
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(RoomRangeModel, Q_RELOCATABLE_TYPE);
