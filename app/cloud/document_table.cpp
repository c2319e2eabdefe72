/*
 * Stores documents as rows of compact typed JSON in a documents table. A document_index side table
 * holds, per document, the text values of the indexed fields. Reads go through the side index when
 * a query has a usable equality; otherwise they scan the collection in id order. The rows are then
 * decoded and filtered, and sorted when there are ordering filters. Decoded fields are cached in
 * m_decoded by path. Every write or erase drops that path's entry and rewrites its index rows, and
 * changing() flags transactions so that rows read inside one are not cached.
 */
#include "cloud/document_table.h"

#include "cloud/cloud_value.h"

#include "runtime/parallel_chunks.h"

#include <QJsonDocument>

namespace {
QString encoded(const CloudFields &fields)
{
    return QString::fromUtf8(QJsonDocument(CloudValue::encodeFields(fields)).toJson(QJsonDocument::Compact));
}
CloudFields decoded(const QString &text)
{
    // Text that is not a JSON object decodes to an empty set of fields rather than failing.
    return CloudValue::decodeFields(QJsonDocument::fromJson(text.toUtf8()).object());
}
QString idOf(const QString &path)
{
    // Returns the last path segment, so "hotels/h1/guests/g7" gives "g7". A path without a slash
    // is returned whole.
    return path.section(QLatin1Char('/'), -1);
}

// The filter the side index can answer: an equality with a text on an indexed field, the
// first indexed field preferred (room numbers narrow more than addresses).
std::optional<CloudFilter> indexedFilter(const QList<CloudFilter> &filters)
{
    // The outer loop follows indexedFields(), so the field order there, not the filter order,
    // decides which equality is used. Only text values qualify, because only text values are
    // indexed.
    for (const QString &field : DocumentTable::indexedFields())
        for (const CloudFilter &f : filters)
            if (f.field == field && f.op == CloudFilterOp::Equal && f.value.typeId() == QMetaType::QString)
                return f;
    return std::nullopt;
}

// Every operator except equality, not-equal included, makes the results need sorting and a full
// read.
bool isOrdering(CloudFilterOp op)
{
    return op != CloudFilterOp::Equal;
}

// Index version of the file; a file written before the index existed is indexed on open.
constexpr int kIndexedVersion = 1;

// Documents per decoding chunk: below about this many, another thread costs more than it saves.
constexpr qsizetype kDecodeGrain = 256;
} // namespace

const QStringList &DocumentTable::indexedFields()
{
    // The order matters, because indexedFilter prefers earlier fields.
    static const QStringList fields{QStringLiteral("roomNumber"), QStringLiteral("ipAddress")};
    return fields;
}

DocumentTable::DocumentTable(SqliteFile &file) : m_file(file)
{
    m_file.exec("CREATE TABLE IF NOT EXISTS documents ("
                " collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,"
                " PRIMARY KEY (collection, id)) WITHOUT ROWID");
    m_file.exec("CREATE TABLE IF NOT EXISTS document_index ("
                " field TEXT NOT NULL, value TEXT NOT NULL, collection TEXT NOT NULL, id TEXT NOT NULL,"
                " PRIMARY KEY (field, value, collection, id)) WITHOUT ROWID");
    // Lets the per-document index deletes in write and eraseOne find their rows by (collection,
    // id) without scanning.
    m_file.exec("CREATE INDEX IF NOT EXISTS document_index_by_document ON document_index (collection, id)");
    SqliteFile::Statement version(m_file, "PRAGMA user_version");
    version.step();
    // A new file also reports user_version 0, so it is indexed while still empty and stamped once.
    if (version.integer(0) < kIndexedVersion)
        buildIndex();
}

void DocumentTable::buildIndex()
{
    m_file.transaction([&] {
        m_file.exec("DELETE FROM document_index");
        SqliteFile::Statement all(m_file, "SELECT collection, id, fields FROM documents");
        SqliteFile::Statement insert(m_file, "INSERT OR IGNORE INTO document_index (field, value, collection, id) VALUES (?1, ?2, ?3, ?4)");
        while (all.step()) {
            const CloudFields fields = decoded(all.text(2));
            for (const QString &field : indexedFields()) {
                const QVariant value = fields.value(field);
                // A missing field reads as an invalid variant. Missing fields, numbers and other
                // values that are not text are left out of the index.
                if (value.typeId() != QMetaType::QString)
                    continue;
                insert.bind(1, field).bind(2, value.toString()).bind(3, all.text(0)).bind(4, all.text(1));
                insert.step();
                insert.reset();
            }
        }
        m_file.exec("PRAGMA user_version = 1");
    });
}

QList<CloudDocument> DocumentTable::query(const CloudQuery &query)
{
    CloudPath::requireCollection(query.collection);
    // The index only narrows the rows that are read. matchesAll below still checks every filter,
    // the indexed equality included.
    const auto indexed = indexedFilter(query.filters);
    const bool ordering = std::any_of(query.filters.begin(), query.filters.end(),
                                      [](const CloudFilter &f) { return isOrdering(f.op); });
    std::optional<SqliteFile::Statement> select;
    if (indexed) {
        // With the collection fixed, ordering by i.id gives the same id order as the plain scan.
        select.emplace(m_file, "SELECT d.id, d.fields FROM document_index i"
                               " JOIN documents d ON d.collection = i.collection AND d.id = i.id"
                               " WHERE i.field = ?1 AND i.value = ?2 AND i.collection = ?3 ORDER BY i.id");
        select->bind(1, indexed->field).bind(2, indexed->value.toString()).bind(3, query.collection);
    } else {
        select.emplace(m_file, "SELECT id, fields FROM documents WHERE collection = ?1 ORDER BY id");
        select->bind(1, query.collection);
    }
    QList<CloudDocument> out;
    // Only unsorted results can stop early, because their rows arrive already in final id order. A
    // limit of zero or below takes the full-read path.
    if (!ordering && query.limit > 0) {
        // A few documents wanted: read only until they are found.
        while (out.size() < query.limit && select->step()) {
            const QString id = select->text(0);
            CloudFields fields = fieldsOf(query.collection, id, *select, 1);
            if (CloudValue::matchesAll(fields, query.filters))
                out.append(CloudDocument{query.collection + QLatin1Char('/') + id, std::move(fields)});
        }
        return out;
    }
    // Here either some filter orders the results or there is no positive limit, so every selected
    // row is read and decoded.
    out = matching(readRows(*select, query.collection), query.filters);
    if (ordering) {
        CloudValue::sortResults(out, query.filters);
        // Truncation waits for the sort, so the documents kept are the first ones in sorted order.
        if (query.limit > 0 && out.size() > query.limit)
            out.resize(query.limit);
    }
    return out;
}

QList<CloudDocument> DocumentTable::groupQuery(const CloudQuery &query)
{
    const QString group = query.collection;
    // Rejecting a slash keeps the suffix match below on whole path segments.
    if (group.isEmpty() || group.contains(QLatin1Char('/')))
        throw CloudError(CloudError::Code::InvalidArgument, QStringLiteral("Not a collection id: \"%1\"").arg(group));
    // A collection named `group`: the whole path, or its last segment.
    std::optional<SqliteFile::Statement> select;
    if (const auto indexed = indexedFilter(query.filters)) {
        select.emplace(m_file, "SELECT i.collection, i.id, d.fields FROM document_index i"
                               " JOIN documents d ON d.collection = i.collection AND d.id = i.id"
                               " WHERE i.field = ?1 AND i.value = ?2"
                               " AND (i.collection = ?3 OR substr(i.collection, -length(?3) - 1) = '/' || ?3)"
                               " ORDER BY i.collection, i.id");
        select->bind(1, indexed->field).bind(2, indexed->value.toString()).bind(3, group);
    } else {
        // substr with a negative start takes the last length+1 characters. For group "guestData",
        // the collection "hotels/h1/guestData" ends in "/guestData" and matches, while
        // "hotels/h1/oldguestData" does not.
        select.emplace(m_file, "SELECT collection, id, fields FROM documents"
                               " WHERE collection = ?1 OR substr(collection, -length(?1) - 1) = '/' || ?1"
                               " ORDER BY collection, id");
        select->bind(1, group);
    }
    // An empty collection tells readRows to take each row's collection from column 0.
    return matching(readRows(*select, {}), query.filters);
}

QList<CloudDocument> DocumentTable::readRows(SqliteFile::Statement &select, const QString &collection)
{
    // The column layout is (id, fields) when the collection is given and (collection, id, fields)
    // when it is not.
    const int idColumn = collection.isEmpty() ? 1 : 0;
    QList<CloudDocument> rows;
    QList<qsizetype> undecoded;
    QStringList texts;
    while (select.step()) {
        const QString rowCollection = collection.isEmpty() ? select.text(0) : collection;
        QString path = rowCollection + QLatin1Char('/') + select.text(idColumn);
        // Paths already cached skip decoding. Other rows get an empty placeholder, and their
        // positions are recorded so the decoded fields can be put back in row order.
        if (const auto kept = m_decoded.constFind(path); kept != m_decoded.constEnd()) {
            rows.append(CloudDocument{std::move(path), *kept});
            continue;
        }
        undecoded.append(rows.size());
        texts.append(select.text(idColumn + 1));
        rows.append(CloudDocument{std::move(path), {}});
    }
    // Decoding is most of a large read: a store just opened has thousands of documents to decode.
    QList<CloudFields> fields(texts.size());
    // Each chunk writes only its own slots of a list sized beforehand and only reads texts, so no
    // two chunks write the same data.
    runInParallelChunks(texts.size(), kDecodeGrain, [&texts, &fields](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i)
            fields[i] = decoded(texts[i]);
    });
    for (qsizetype i = 0; i < undecoded.size(); ++i) {
        CloudDocument &row = rows[undecoded[i]];
        row.fields = std::move(fields[i]);
        // keep caches the fields only when no transaction is running.
        keep(row.path, row.fields);
    }
    return rows;
}

QList<CloudDocument> DocumentTable::matching(QList<CloudDocument> rows, const QList<CloudFilter> &filters)
{
    rows.removeIf([&filters](const CloudDocument &doc) { return !CloudValue::matchesAll(doc.fields, filters); });
    return rows;
}

std::optional<CloudDocument> DocumentTable::document(const QString &path)
{
    CloudPath::requireDocument(path);
    // A cached entry answers without touching the file. After any write to the path the entry is
    // gone, so the row is read again.
    if (const auto kept = m_decoded.constFind(path); kept != m_decoded.constEnd())
        return CloudDocument{path, *kept};
    const QString collection = CloudPath::parentOf(path), id = idOf(path);
    SqliteFile::Statement select(m_file, "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
    select.bind(1, collection).bind(2, id);
    if (!select.step())
        return std::nullopt;
    // fieldsOf decodes column 0 and caches the result when no transaction is running.
    return CloudDocument{path, fieldsOf(collection, id, select, 0)};
}

// The cache is checked again here because query's early-exit loop calls this directly for each row
// it steps.
CloudFields DocumentTable::fieldsOf(const QString &collection, const QString &id, SqliteFile::Statement &row, int column)
{
    QString path = collection + QLatin1Char('/') + id;
    if (const auto kept = m_decoded.constFind(path); kept != m_decoded.constEnd())
        return *kept;
    CloudFields fields = decoded(row.text(column));
    keep(path, fields);
    return fields;
}

void DocumentTable::keep(const QString &path, const CloudFields &fields)
{
    // Inside a transaction the row may hold a change not yet committed: not kept.
    if (!m_inTransaction)
        m_decoded.insert(path, fields);
}

template<typename Body>
void DocumentTable::changing(Body body)
{
    // The flag is set before the body runs, so reads inside it, such as apply's document() calls,
    // do not cache uncommitted fields. It is cleared on both exits so that later reads cache
    // again.
    m_inTransaction = true;
    try {
        m_file.transaction(body);
    } catch (...) {
        m_inTransaction = false;
        throw;
    }
    m_inTransaction = false;
}

void DocumentTable::write(const QString &path, const CloudFields &fields)
{
    const QString collection = CloudPath::parentOf(path);
    const QString id = idOf(path);
    // OR REPLACE makes a set overwrite the whole row under the same (collection, id) key.
    SqliteFile::Statement upsert(m_file, "INSERT OR REPLACE INTO documents (collection, id, fields) VALUES (?1, ?2, ?3)");
    upsert.bind(1, collection).bind(2, id).bind(3, encoded(fields));
    upsert.step();
    // The entry is removed whether or not a transaction is running, and the next read outside a
    // transaction refills it.
    m_decoded.remove(path);
    // Old index rows go first, so a value that has changed or been dropped since the last write
    // leaves no stale entry behind.
    SqliteFile::Statement unindex(m_file, "DELETE FROM document_index WHERE collection = ?1 AND id = ?2");
    unindex.bind(1, collection).bind(2, id);
    unindex.step();
    SqliteFile::Statement index(m_file, "INSERT OR IGNORE INTO document_index (field, value, collection, id) VALUES (?1, ?2, ?3, ?4)");
    for (const QString &field : indexedFields()) {
        const auto value = fields.constFind(field);
        // Only text values that are present are indexed, the same rule buildIndex follows.
        if (value == fields.constEnd() || value->typeId() != QMetaType::QString)
            continue;
        index.bind(1, field).bind(2, value->toString()).bind(3, collection).bind(4, id);
        index.step();
        index.reset();
    }
}

// Erasing a path that has no row deletes nothing from either table.
void DocumentTable::eraseOne(const QString &collection, const QString &id)
{
    SqliteFile::Statement remove(m_file, "DELETE FROM documents WHERE collection = ?1 AND id = ?2");
    remove.bind(1, collection).bind(2, id);
    remove.step();
    const QString path = collection + QLatin1Char('/') + id;
    m_decoded.remove(path);
    SqliteFile::Statement unindex(m_file, "DELETE FROM document_index WHERE collection = ?1 AND id = ?2");
    unindex.bind(1, collection).bind(2, id);
    unindex.step();
}

void DocumentTable::erase(const QString &path)
{
    // A single erase gets its own transaction, so the cache flag is set around it.
    changing([&] { eraseOne(CloudPath::parentOf(path), idOf(path)); });
}

void DocumentTable::apply(const QList<CloudWrite> &writes, bool strictUpdate)
{
    // Paths are checked before the transaction opens, so one bad path rejects the batch before any
    // write happens.
    for (const CloudWrite &w : writes)
        CloudPath::requireDocument(w.path);
    changing([&] {
        for (const CloudWrite &w : writes) {
            switch (w.kind) {
            case CloudWrite::Kind::Set:
                write(w.path, w.fields);
                break;
            case CloudWrite::Kind::Update:
            case CloudWrite::Kind::Merge: {
                // This read happens inside the transaction, so it sees writes made earlier in the
                // same batch, and its fields are not cached.
                const auto existing = document(w.path);
                if (!existing && w.kind == CloudWrite::Kind::Update) {
                    if (strictUpdate)
                        throw CloudError(CloudError::Code::NotFound, QStringLiteral("No document to update: %1").arg(w.path));
                    // In non-strict mode the write is skipped rather than creating a partial
                    // document.
                    break;
                }
                // Merging works by top-level field: {a:1, b:{x:1}} merged with {b:{y:2}} gives
                // {a:1, b:{y:2}}. A merge on a missing document creates the document from the
                // given fields.
                CloudFields merged = existing ? existing->fields : CloudFields{};
                for (auto it = w.fields.begin(); it != w.fields.end(); ++it)
                    merged.insert(it.key(), it.value());
                write(w.path, merged);
                break;
            }
            case CloudWrite::Kind::Delete:
                eraseOne(CloudPath::parentOf(w.path), idOf(w.path));
                break;
            }
        }
    });
}

void DocumentTable::put(const QList<CloudDocument> &documents, const QList<QString> &gone)
{
    // With nothing to store or erase, no transaction is opened.
    if (documents.isEmpty() && gone.isEmpty())
        return;
    changing([&] {
        for (const CloudDocument &doc : documents)
            write(doc.path, doc.fields);
        // Erasures run after the stores, so a path listed in both ends up erased.
        for (const QString &path : gone)
            eraseOne(CloudPath::parentOf(path), idOf(path));
    });
}
