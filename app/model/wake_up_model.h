#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace MapFields {
class FieldSource;
}

// One wake-up call; map keys are the columns of `wakeup` and the fields of "wakeup".
class WakeUpModel {
public:
    QString id;
    QString time;
    QString date;
    QString destination;
    QString ipAddress;
    qint64 sync = 0;

    QVariantMap toMap() const;
    // Every key is required; throws TypeError otherwise.
    static WakeUpModel fromMap(const QVariantMap &map);
    // The same reading from any field source (a row of the local store read in place).
    static WakeUpModel fromFields(const MapFields::FieldSource &source);
    static const QStringList &keys();
};

// Fields are plain values, so lists may move records bytewise when they grow.
Q_DECLARE_TYPEINFO(WakeUpModel, Q_RELOCATABLE_TYPE);
