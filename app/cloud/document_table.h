#pragma once

#include "cloud/cloud_types.h"
#include "cloud/sqlite_file.h"

#include <optional>

// Documents kept in one SQLite table, keyed by (collection path, id), fields stored in the
// typed JSON form. The embedded store is this table; the Firestore client keeps its offline
// cache in one too.
//
// This file is the only writer of its table (one store per file), so the decoded fields it keeps
// in memory stay true to it.
//
// The text values of the fields the desk filters on ("ipAddress", "roomNumber") are indexed in
// a side table, so a query with an equality on one of them reads and decodes only the
// documents that hold that value, not the whole collection.
class DocumentTable {
public:
    explicit DocumentTable(SqliteFile &file);

    static const QStringList &indexedFields();

    // Results in the order Firestore gives: by the inequality fields' values, then by id.
    QList<CloudDocument> query(const CloudQuery &query);
    // Every document of every collection named `query.collection` (a collection id such as
    // "guestData", wherever it sits), filtered, ordered by collection and id; no limit.
    QList<CloudDocument> groupQuery(const CloudQuery &query);
    std::optional<CloudDocument> document(const QString &path);

    // Applies the writes in order inside one transaction. With `strictUpdate`, an update of a
    // missing document fails the whole set (CloudError NotFound) and nothing is changed;
    // without it, such an update is skipped (a cache need not hold every document, and a
    // partial document would answer later queries wrongly).
    void apply(const QList<CloudWrite> &writes, bool strictUpdate);
    // Stores the documents and erases the paths `gone`, in one transaction.
    void put(const QList<CloudDocument> &documents, const QList<QString> &gone = {});
    void erase(const QString &path);

private:
    void write(const QString &path, const CloudFields &fields);
    void eraseOne(const QString &collection, const QString &id);
    void buildIndex();
    // Runs `body` in one transaction.
    template<typename Body>
    void changing(Body body);
    // Every row the statement selects (collection unless `collection` is given, id, fields), as
    // documents; the fields decoded once and then kept.
    QList<CloudDocument> readRows(SqliteFile::Statement &select, const QString &collection);
    static QList<CloudDocument> matching(QList<CloudDocument> rows, const QList<CloudFilter> &filters);
    // Keeps the decoded fields of a row just read, unless a transaction may still undo it.
    void keep(const QString &path, const CloudFields &fields);
    // The fields of a row read by a query, decoded once and then kept.
    CloudFields fieldsOf(const QString &collection, const QString &id, SqliteFile::Statement &row, int column);

    SqliteFile &m_file;
    // Decoded fields by "collection/id": decoding the stored JSON is most of a large read. An
    // entry goes as soon as its row changes and comes back at the next read outside a
    // transaction, so a change rolled back is never served.
    QHash<QString, CloudFields> m_decoded;
    bool m_inTransaction = false;
};
