#pragma once

#include "cloud/cloud_types.h"
#include "cloud/sqlite_file.h"

#include <optional>

// Documents kept in one SQLite table, keyed by (collection path, id), fields stored in the
// typed JSON form. The embedded store is this table; the Firestore client keeps its offline
// cache in one too.
class DocumentTable {
public:
    explicit DocumentTable(SqliteFile &file);

    QList<CloudDocument> query(const CloudQuery &query);
    std::optional<CloudDocument> document(const QString &path);

    // Applies the writes in order inside one transaction. With `strictUpdate`, an update of a
    // missing document fails the whole set (CloudError NotFound) and nothing is changed;
    // without it, such an update is skipped (a cache need not hold every document, and a
    // partial document would answer later queries wrongly).
    void apply(const QList<CloudWrite> &writes, bool strictUpdate);
    void put(const QList<CloudDocument> &documents);
    void erase(const QString &path);

private:
    void write(const QString &path, const CloudFields &fields);

    SqliteFile &m_file;
};
