#include "cloud/document_table.h"

#include "cloud/cloud_value.h"

#include <QJsonDocument>

namespace {
QString encoded(const CloudFields &fields)
{
    return QString::fromUtf8(QJsonDocument(CloudValue::encodeFields(fields)).toJson(QJsonDocument::Compact));
}
CloudFields decoded(const QString &text)
{
    return CloudValue::decodeFields(QJsonDocument::fromJson(text.toUtf8()).object());
}
} // namespace

DocumentTable::DocumentTable(SqliteFile &file) : m_file(file)
{
    m_file.exec("CREATE TABLE IF NOT EXISTS documents ("
                " collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,"
                " PRIMARY KEY (collection, id)) WITHOUT ROWID");
}

QList<CloudDocument> DocumentTable::query(const CloudQuery &query)
{
    CloudPath::requireCollection(query.collection);
    SqliteFile::Statement select(m_file, "SELECT id, fields FROM documents WHERE collection = ?1 ORDER BY id");
    select.bind(1, query.collection);
    QList<CloudDocument> out;
    while (select.step()) {
        CloudFields fields = decoded(select.text(1));
        if (!CloudValue::matchesAll(fields, query.filters))
            continue;
        out.append(CloudDocument{query.collection + QLatin1Char('/') + select.text(0), std::move(fields)});
        if (query.limit > 0 && out.size() >= query.limit)
            break;
    }
    return out;
}

std::optional<CloudDocument> DocumentTable::document(const QString &path)
{
    CloudPath::requireDocument(path);
    SqliteFile::Statement select(m_file, "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
    select.bind(1, CloudPath::parentOf(path)).bind(2, path.section(QLatin1Char('/'), -1));
    if (!select.step())
        return std::nullopt;
    return CloudDocument{path, decoded(select.text(0))};
}

void DocumentTable::write(const QString &path, const CloudFields &fields)
{
    SqliteFile::Statement upsert(m_file, "INSERT OR REPLACE INTO documents (collection, id, fields) VALUES (?1, ?2, ?3)");
    upsert.bind(1, CloudPath::parentOf(path)).bind(2, path.section(QLatin1Char('/'), -1)).bind(3, encoded(fields));
    upsert.step();
}

void DocumentTable::erase(const QString &path)
{
    SqliteFile::Statement remove(m_file, "DELETE FROM documents WHERE collection = ?1 AND id = ?2");
    remove.bind(1, CloudPath::parentOf(path)).bind(2, path.section(QLatin1Char('/'), -1));
    remove.step();
}

void DocumentTable::apply(const QList<CloudWrite> &writes, bool strictUpdate)
{
    for (const CloudWrite &w : writes)
        CloudPath::requireDocument(w.path);
    m_file.transaction([&] {
        for (const CloudWrite &w : writes) {
            switch (w.kind) {
            case CloudWrite::Kind::Set:
                write(w.path, w.fields);
                break;
            case CloudWrite::Kind::Update:
            case CloudWrite::Kind::Merge: {
                const auto existing = document(w.path);
                if (!existing && w.kind == CloudWrite::Kind::Update) {
                    if (strictUpdate)
                        throw CloudError(CloudError::Code::NotFound, QStringLiteral("No document to update: %1").arg(w.path));
                    break;
                }
                CloudFields merged = existing ? existing->fields : CloudFields{};
                for (auto it = w.fields.begin(); it != w.fields.end(); ++it)
                    merged.insert(it.key(), it.value());
                write(w.path, merged);
                break;
            }
            case CloudWrite::Kind::Delete:
                erase(w.path);
                break;
            }
        }
    });
}

void DocumentTable::put(const QList<CloudDocument> &documents)
{
    if (documents.isEmpty())
        return;
    m_file.transaction([&] {
        for (const CloudDocument &doc : documents)
            write(doc.path, doc.fields);
    });
}
