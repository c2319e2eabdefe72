#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The call-server profile, kept as JSON text under the preference "profile".
class ProfileModel {
public:
    QString pName;
    QString s1Ip;
    QString s1Port;

    QVariantMap toJson() const;
    // {"pName":…,"s1Ip":…,"s1Port":…}, in that order.
    QString toJsonText() const;
    // Every key is a required text; throws TypeError otherwise.
    static ProfileModel fromJson(const QVariantMap &map);
    // Throws FormatError for text that is not a JSON object, TypeError for bad members.
    static ProfileModel fromJsonText(const QString &text);
    static const QStringList &keys();
};
