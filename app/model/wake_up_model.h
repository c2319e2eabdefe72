#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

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
    static const QStringList &keys();
};
