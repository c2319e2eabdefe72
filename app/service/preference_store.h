#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The per-user preference store: one JSON object in
// <data folder>/<company>/<product>/shared_preferences.json, every key under the fixed prefix
// "corvane.". The whole file is rewritten atomically on every change, so a crash leaves either
// the old or the new file. A file that is not a JSON object is moved aside as a backup, logged,
// and the store starts empty: the program still starts.
//
// Reads come from memory. The store follows the data folder: when $CORVANE_DATA_DIR points
// somewhere else, the next access loads that folder's file.
class PreferenceStore {
public:
    static PreferenceStore &instance();
    static QString filePath();
    static inline const QString keyPrefix = QStringLiteral("corvane.");

    bool contains(const QString &key);
    // Nothing when the key is missing or holds another kind of value.
    std::optional<QString> getString(const QString &key);
    std::optional<bool> getBool(const QString &key);
    std::optional<qint64> getInt(const QString &key);
    std::optional<QStringList> getStringList(const QString &key);
    // The raw stored value, invalid when missing.
    QVariant value(const QString &key);

    // Each write stores the file at once; false (and a log line) when the file cannot be written.
    // The value stays in memory either way.
    bool setString(const QString &key, const QString &value);
    bool setBool(const QString &key, bool value);
    bool setInt(const QString &key, qint64 value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);
    bool clear();

    // Drops what is in memory; the next access reads the file again.
    void reload();

private:
    PreferenceStore() = default;
    void ensureLoaded();
    void load(const QString &path);
    bool store(const QString &key, const QJsonValue &value);
    bool save();

    QString m_loadedPath;
    QJsonObject m_values;
};
