/*
 * Reads the cloud connection options from a JSON settings file and locates that file and the data
 * folder, with environment variables overriding both paths. loadFile returns nullopt for a missing
 * file and throws AppError for an unreadable file or one whose top level is not an object.
 * Otherwise it fills every field from the object, trimming texts and keeping defaults for absent
 * or unusable numbers.
 */
#include "cloud/cloud_options.h"

#include "cloud/cloud_types.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

std::optional<CloudOptions> CloudOptions::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the cloud settings file %1").arg(path));
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Malformed text also ends here, because fromJson then yields a null document, so bad syntax
    // and a top-level array raise the same error.
    if (!json.isObject())
        throw AppError(QStringLiteral("The cloud settings file %1 is not a JSON object").arg(path));
    const QJsonObject o = json.object();
    const auto text = [&](const char *key) { return o.value(QLatin1String(key)).toString().trimmed(); };
    // Missing keys, non-numbers, zero and negatives all keep the default: {"pollIntervalMs": -5}
    // leaves 5000.
    const auto number = [&](const char *key, int fallback) {
        const int value = o.value(QLatin1String(key)).toInt(fallback);
        return value > 0 ? value : fallback;
    };
    CloudOptions options;
    options.apiKey = text("apiKey");
    options.appId = text("appId");
    options.projectId = text("projectId");
    options.messagingSenderId = text("messagingSenderId");
    options.authDomain = text("authDomain");
    options.storageBucket = text("storageBucket");
    options.measurementId = text("measurementId");
    options.emulatorHost = text("emulatorHost");
    options.authEmulatorHost = text("authEmulatorHost");
    options.email = text("email");
    // Unlike the text fields, the password is taken untrimmed, so leading or trailing spaces stay
    // part of it.
    options.password = o.value(QLatin1String("password")).toString();
    options.pollIntervalMs = number("pollIntervalMs", options.pollIntervalMs);
    options.requestTimeoutMs = number("requestTimeoutMs", options.requestTimeoutMs);
    options.retryBaseMs = number("retryBaseMs", options.retryBaseMs);
    return options;
}

QString CloudOptions::dataFolder()
{
    const QString fromEnv = qEnvironmentVariable("CORVANE_DATA_DIR");
    // An empty variable counts as unset: CORVANE_DATA_DIR set to "" still uses the per-user
    // location, and settingsPath treats CORVANE_CLOUD_SETTINGS the same way.
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString CloudOptions::settingsPath()
{
    const QString fromEnv = qEnvironmentVariable("CORVANE_CLOUD_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(dataFolder()).filePath(QStringLiteral("cloud_settings.json"));
}
