#include "service/database_schema.h"

#include "service/sqlite_connection.h"

namespace DatabaseSchema {

const QStringList &createStatements()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE rooms (id TEXT PRIMARY KEY, roomNumber TEXT, guestName TEXT, ipAddress TEXT, "
                       "checkInDate TEXT, checkOutDate TEXT, sync INTEGER)"),
        QStringLiteral("CREATE TABLE guestData (id TEXT PRIMARY KEY, isActive INTEGER, guestName TEXT, roomNumber TEXT, "
                       "code TEXT, phoneNumber TEXT, countryCode TEXT, email TEXT, checkInDate TEXT, checkOutDate TEXT, "
                       "time TEXT, checkoutTime TEXT, numberOfGuests TEXT, ipAddress TEXT, checkInTime TEXT, sync INTEGER)"),
        QStringLiteral("CREATE TABLE roomrange (id TEXT PRIMARY KEY, ipAddress TEXT, roomRange TEXT, sync INTEGER)"),
        QStringLiteral("CREATE TABLE wakeup (id TEXT PRIMARY KEY, destination TEXT, date TEXT, ipAddress TEXT, time Text, "
                       "sync INTEGER)"),
        QStringLiteral("CREATE TABLE pending_deletions (id TEXT PRIMARY KEY)"),
        QStringLiteral("CREATE TABLE queued_message (id INTEGER PRIMARY KEY AUTOINCREMENT, message TEXT NOT NULL, "
                       "sync INTEGER, ipAddress TEXT)"),
        QStringLiteral("CREATE TABLE display_name (id INTEGER PRIMARY KEY AUTOINCREMENT, message INTEGER, ipAddress TEXT)"),
        QStringLiteral("CREATE TABLE mandatory_fields (id INTEGER PRIMARY KEY, \"keys\" TEXT NOT NULL, ipAddress TEXT)"),
        QStringLiteral("CREATE TABLE language_selections (id INTEGER PRIMARY KEY, language INTEGER, ipAddress TEXT)"),
        QStringLiteral("CREATE TABLE invoice_info (id INTEGER PRIMARY KEY, hotelName TEXT, hotelEmail TEXT, hotelPhone TEXT, "
                       "countryCode TEXT, hotelAddress TEXT, hotelRoomType TEXT, hotelPrice Text, hotelSalesTax Text, "
                       "hotelOccupancyTax Text, totalTax Text, ipAddress TEXT)"),
    };
    return statements;
}

namespace {
qint64 readVersion(SqliteConnection &connection)
{
    const auto rows = connection.select(QStringLiteral("PRAGMA user_version"));
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("user_version")).toLongLong();
}

// The queue's look-ups (the waiting records of one call server, oldest first, and the newest
// waiting row of a text) seek through this index instead of scanning every acknowledged row,
// which the table keeps for good. Added to files made before it, too.
void ensureIndexes(SqliteConnection &connection)
{
    const auto tables = connection.select(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'queued_message'"));
    if (!tables.isEmpty())
        connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS queued_message_waiting ON queued_message (sync, ipAddress, id)"));
}

// The last invoice number used in each year: invoices are numbered year-0001, year-0002, ...
// Added beside the desk's own tables (files made before it included); a foreign file is left as
// it is.
void ensureInvoiceNumbers(SqliteConnection &connection)
{
    const auto tables = connection.select(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'invoice_info'"));
    if (!tables.isEmpty())
        connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (year INTEGER PRIMARY KEY, lastNumber INTEGER NOT NULL)")
                               .arg(invoiceNumbersTable));
}

void ensureAdditions(SqliteConnection &connection)
{
    ensureIndexes(connection);
    ensureInvoiceNumbers(connection);
}
} // namespace

void prepare(SqliteConnection &connection)
{
    const qint64 found = readVersion(connection);
    // WAL with full sync: an acknowledged commit survives a crash or power loss.
    connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    connection.execute(QStringLiteral("PRAGMA synchronous = FULL"));
    // A second copy of the program on the same file waits for the lock instead of failing at once.
    connection.execute(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // Reads map the file instead of copying each page in: a guest search scans the whole stay
    // table on every keystroke, and copying it through the small page cache doubled that time.
    connection.execute(QStringLiteral("PRAGMA mmap_size = 268435456"));
    if (found == version) {
        ensureAdditions(connection);
        return;
    }
    connection.transaction(
        [&] {
            if (readVersion(connection) == 0) {
                for (const QString &statement : createStatements())
                    connection.execute(statement);
            }
            connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
        },
        "BEGIN EXCLUSIVE");
    ensureAdditions(connection);
}

} // namespace DatabaseSchema
