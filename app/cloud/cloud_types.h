#pragma once

#include "runtime/app_error.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Field values are QVariants: QString, qint64 (integers), double, bool, null, QVariantList and
// QVariantMap. Integers stay integers in both backends.
using CloudFields = QVariantMap;

struct CloudDocument {
    QString path; // "rooms/abc" or "rooms/abc/guestData/xyz"
    CloudFields fields;

    QString id() const { return path.section(QLatin1Char('/'), -1); }
    bool operator==(const CloudDocument &other) const = default;
};

enum class CloudFilterOp { Equal, NotEqual, LessThan, LessOrEqual, GreaterThan, GreaterOrEqual };

struct CloudFilter {
    QString field;
    CloudFilterOp op = CloudFilterOp::Equal;
    QVariant value;
};

// A query of one collection (a top-level name or a document path followed by a sub-collection
// name): every filter must hold; results come in document-id order, cut at `limit` (0 = all).
struct CloudQuery {
    QString collection;
    QList<CloudFilter> filters;
    int limit = 0;

    explicit CloudQuery(QString collectionPath = {}) : collection(std::move(collectionPath)) {}
    CloudQuery where(const QString &field, CloudFilterOp op, const QVariant &value) const
    {
        CloudQuery copy = *this;
        copy.filters.append(CloudFilter{field, op, value});
        return copy;
    }
    CloudQuery whereEqual(const QString &field, const QVariant &value) const
    {
        return where(field, CloudFilterOp::Equal, value);
    }
    CloudQuery limitTo(int count) const
    {
        CloudQuery copy = *this;
        copy.limit = count;
        return copy;
    }
};

struct CloudWrite {
    enum class Kind { Set, Merge, Update, Delete };
    Kind kind = Kind::Set;
    QString path;
    CloudFields fields;
};

// The errors a cloud operation fails with. `Unavailable` means the server could not be reached.
class CloudError : public AppError {
public:
    enum class Code { NotFound, InvalidArgument, PermissionDenied, Unavailable, Aborted, Internal };
    CloudError(Code code, const QString &message) : AppError(message), m_code(code) {}
    Code code() const { return m_code; }

private:
    Code m_code;
};

// A set of writes applied all together or not at all. Firestore takes at most 500 writes in
// one commit; callers split larger work into several batches.
class CloudWriteBatch {
public:
    static constexpr int maxWrites = 500;

    CloudWriteBatch &set(const QString &path, const CloudFields &fields) { return add({CloudWrite::Kind::Set, path, fields}); }
    CloudWriteBatch &setMerge(const QString &path, const CloudFields &fields) { return add({CloudWrite::Kind::Merge, path, fields}); }
    CloudWriteBatch &update(const QString &path, const CloudFields &fields) { return add({CloudWrite::Kind::Update, path, fields}); }
    CloudWriteBatch &remove(const QString &path) { return add({CloudWrite::Kind::Delete, path, {}}); }

    const QList<CloudWrite> &writes() const { return m_writes; }
    int size() const { return int(m_writes.size()); }
    bool isEmpty() const { return m_writes.isEmpty(); }
    bool isFull() const { return m_writes.size() >= maxWrites; }

private:
    CloudWriteBatch &add(CloudWrite write);
    QList<CloudWrite> m_writes;
};

// Path helpers shared by both backends.
namespace CloudPath {
// A collection path has an odd number of segments, a document path an even one.
bool isCollection(const QString &path);
bool isDocument(const QString &path);
QString parentOf(const QString &documentPath);
// Throws CloudError(InvalidArgument) for an empty segment or the wrong segment count.
void requireCollection(const QString &path);
void requireDocument(const QString &path);
} // namespace CloudPath
