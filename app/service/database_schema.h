#pragma once

#include <QString>
#include <QStringList>

class SqliteConnection;

// The local schema, version 1, and the rules for bringing a freshly opened file to it.
namespace DatabaseSchema {

constexpr int version = 1;
inline const QString fileName = QStringLiteral("guest_database_info.db");

// The running invoice numbers per year; created after the ten tables below, on new and
// existing files of the desk alike.
inline const QString invoiceNumbersTable = QStringLiteral("invoice_numbers");

// The ten CREATE TABLE statements, in creation order.
const QStringList &createStatements();

// Reads "PRAGMA user_version" outside any transaction; when it is not 1, one exclusive
// transaction creates the tables (version 0 only) and stamps version 1. A file of another
// version keeps its tables and rows. Throws on any failure.
void prepare(SqliteConnection &connection);

} // namespace DatabaseSchema
