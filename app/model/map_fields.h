#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Typed reads of record maps (rows of the local store, cloud documents, preference JSON).
// Every failure is a TypeError naming the record and the key, so a bad row never turns into
// a silently defaulted record.
namespace MapFields {

// Where a record reads its fields from: a map, or a row of the local store read in place.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    // The value under `key`; nothing when the key is missing.
    virtual std::optional<QVariant> field(const QString &key) const = 0;

    // What a typed read finds under a key. `Other` sends the reader back to field() (for the
    // exact kind in its error, or a conversion only it knows).
    enum class Found { Missing, Null, Value, Other };
    // Typed reads that a source may answer without building a QVariant (rows of a large list).
    virtual Found text(const QString &key, QString &out) const;
    virtual Found integer(const QString &key, qint64 &out) const;
};

class MapSource final : public FieldSource {
public:
    explicit MapSource(const QVariantMap &map) : m_map(map) {}
    std::optional<QVariant> field(const QString &key) const override
    {
        auto it = m_map.constFind(key);
        return it == m_map.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }

private:
    const QVariantMap &m_map;
};

bool isText(const QVariant &value);
// Integers of any width, and doubles holding a whole number (JSON decoding gives those).
bool isInteger(const QVariant &value);
// No value at all: the key maps to an invalid or null variant.
bool isAbsent(const QVariant &value);

// A text that must be there.
QString requireText(const FieldSource &source, const QString &key, const char *record);
// A text, or "" when the key is missing or holds no value; any other kind fails.
QString textOrEmpty(const FieldSource &source, const QString &key, const char *record);
// A text, or nothing when the key is missing or holds no value; any other kind fails.
std::optional<QString> optionalText(const FieldSource &source, const QString &key, const char *record);

qint64 requireInteger(const FieldSource &source, const QString &key, const char *record);
std::optional<qint64> optionalInteger(const FieldSource &source, const QString &key, const char *record);

// The value to write for a field that may be absent: an absent one is written as no value.
QVariant orNull(const std::optional<QString> &value);
QVariant orNull(const std::optional<qint64> &value);

// JSON text of a map with its keys in the given order (QVariantMap itself sorts its keys).
QString toOrderedJsonText(const QVariantMap &map, const QStringList &keyOrder);

} // namespace MapFields
