/*
 * Holds the preference file's JSON object in memory, together with the path it was loaded from.
 * Every read and write first calls ensureLoaded, which loads again whenever filePath() now points
 * somewhere else. Writes change the in-memory object, then save rewrites the whole file. Every key
 * is looked up with keyPrefix in front of it.
 */
#include "service/preference_store.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/service_locator.h"
#include "service/app_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

namespace {
// Preferences are touched early at start-up, possibly before the log sink exists.
void logWarning(const QString &text)
{
    if (ServiceLocator::instance().isRegistered<LogSink>())
        Logger::warn(text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
} // namespace

PreferenceStore &PreferenceStore::instance()
{
    static PreferenceStore store;
    return store;
}

QString PreferenceStore::filePath()
{
    return AppPaths::appDataFolder() + QStringLiteral("/shared_preferences.json");
}

void PreferenceStore::ensureLoaded()
{
    const QString path = filePath();
    if (path != m_loadedPath)
        load(path);
}

void PreferenceStore::reload()
{
    m_loadedPath.clear();
    m_values = {};
}

void PreferenceStore::load(const QString &path)
{
    // Set before any early return, so a missing, unreadable or broken file is not tried again on
    // each access.
    m_loadedPath = path;
    m_values = {};
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("Preferences: cannot read %1: %2").arg(path, file.errorString()));
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    // Valid JSON that is not an object, such as a top-level array, also takes the backup path
    // below.
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        return;
    }
    // The UTC time stamp to the millisecond gives each backup its own name. Moving the broken file
    // away lets the next save write a fresh file without losing the old content.
    const QString backup = path + QStringLiteral(".corrupt-")
                           + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    const bool kept = QFile::rename(path, backup);
    // doc.isNull() separates a parse failure, reported with the parser's message, from valid JSON
    // of the wrong kind.
    logWarning(QStringLiteral("Preferences: %1 is not a JSON object (%2); %3, starting with empty preferences")
                   .arg(path, doc.isNull() ? error.errorString() : QStringLiteral("not an object"),
                        kept ? QStringLiteral("kept as ") + backup : QStringLiteral("could not keep a backup")));
}

bool PreferenceStore::save()
{
    // QSaveFile writes to a temporary file that commit() puts in place, so when open or commit
    // fails the old file is left as it was.
    QDir().mkpath(QFileInfo(m_loadedPath).absolutePath());
    QSaveFile file(m_loadedPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
        if (file.commit())
            return true;
    }
    logWarning(QStringLiteral("Preferences: cannot write %1: %2").arg(m_loadedPath, file.errorString()));
    return false;
}

bool PreferenceStore::store(const QString &key, const QJsonValue &value)
{
    // Loading first makes the change land in the current folder's object, so save() writes that
    // folder's file.
    ensureLoaded();
    m_values.insert(keyPrefix + key, value);
    return save();
}

bool PreferenceStore::contains(const QString &key)
{
    ensureLoaded();
    return m_values.contains(keyPrefix + key);
}

QVariant PreferenceStore::value(const QString &key)
{
    ensureLoaded();
    auto it = m_values.constFind(keyPrefix + key);
    return it == m_values.constEnd() ? QVariant() : it->toVariant();
}

std::optional<QString> PreferenceStore::getString(const QString &key)
{
    ensureLoaded();
    const QJsonValue v = m_values.value(keyPrefix + key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<bool> PreferenceStore::getBool(const QString &key)
{
    ensureLoaded();
    const QJsonValue v = m_values.value(keyPrefix + key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> PreferenceStore::getInt(const QString &key)
{
    ensureLoaded();
    const QJsonValue v = m_values.value(keyPrefix + key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON numbers are doubles and only whole values are returned: 3.0 gives 3, and 2.5 gives
    // nothing.
    if (static_cast<double>(static_cast<qint64>(d)) != d)
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key)
{
    ensureLoaded();
    const QJsonValue v = m_values.value(keyPrefix + key);
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &item : v.toArray()) {
        // One non-text item makes the whole result nothing: ["a", 1] does not give ["a"].
        if (!item.isString())
            return std::nullopt;
        out << item.toString();
    }
    return out;
}

bool PreferenceStore::setString(const QString &key, const QString &value)
{
    return store(key, value);
}

bool PreferenceStore::setBool(const QString &key, bool value)
{
    return store(key, value);
}

bool PreferenceStore::setInt(const QString &key, qint64 value)
{
    return store(key, value);
}

bool PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    return store(key, QJsonArray::fromStringList(value));
}

bool PreferenceStore::remove(const QString &key)
{
    ensureLoaded();
    // Removing a key that is not there succeeds without writing the file.
    if (!m_values.contains(keyPrefix + key))
        return true;
    m_values.remove(keyPrefix + key);
    return save();
}

bool PreferenceStore::clear()
{
    ensureLoaded();
    // Writes an empty object rather than deleting the file.
    m_values = {};
    return save();
}
