/*
 * Keeps one row per year with the last sequence used, and formats numbers as year, dash, sequence.
 * next only reads the row. take raises it and reads it back in the same job. use raises it to a
 * given number but never lowers it. giveBack lowers it by one, but only while that number is still
 * the last one.
 */
#include "service/invoice_numbers.h"

#include "runtime/app_error.h"
#include "service/database_operation.h"
#include "service/database_schema.h"

#include <QRegularExpression>

using namespace DatabaseOperation;

namespace {
struct Parts {
    int year;
    qint64 sequence;
};

// Four year digits, a dash, then four to nine digits: "2026-0007" gives {2026, 7}, while
// "2026-007" throws.
Parts partsOf(const QString &number)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{4,9})$"));
    const QRegularExpressionMatch match = shape.match(number);
    if (!match.hasMatch())
        throw FormatError(QStringLiteral("not an invoice number: ") + number);
    return {match.captured(1).toInt(), match.captured(2).toLongLong()};
}

qint64 lastNumber(SqliteConnection &db, int year)
{
    const auto rows =
        db.select(QStringLiteral("SELECT lastNumber FROM %1 WHERE year = ?").arg(DatabaseSchema::invoiceNumbersTable), {year});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("lastNumber")).toLongLong();
}
} // namespace

QString InvoiceNumbers::format(int year, qint64 sequence)
{
    // Pads to four digits but never cuts: (2026, 12345) gives "2026-12345".
    return QStringLiteral("%1-%2").arg(year).arg(sequence, 4, 10, QLatin1Char('0'));
}

QCoro::Task<QString> InvoiceNumbers::next(int year)
{
    return inTransaction<QString>(QStringLiteral("nextInvoiceNumber"), [year](SqliteConnection &db) {
        return format(year, lastNumber(db, year) + 1);
    });
}

QCoro::Task<> InvoiceNumbers::use(QString number)
{
    // Parsed before the task exists, so a malformed number throws from this call itself, not when
    // the task is awaited.
    const Parts parts = partsOf(number);
    return inTransaction<void>(QStringLiteral("useInvoiceNumber"), [parts](SqliteConnection &db) {
        // MAX keeps the higher value: using 2026-0007 while 10 is stored leaves 10.
        db.execute(QStringLiteral("INSERT INTO %1 (year, lastNumber) VALUES (?, ?) ON CONFLICT(year) DO UPDATE SET "
                                  "lastNumber = MAX(lastNumber, excluded.lastNumber)")
                       .arg(DatabaseSchema::invoiceNumbersTable),
                   {parts.year, parts.sequence});
    });
}

QCoro::Task<QString> InvoiceNumbers::take(int year)
{
    return inTransaction<QString>(QStringLiteral("takeInvoiceNumber"), [year](SqliteConnection &db) {
        db.execute(QStringLiteral("INSERT INTO %1 (year, lastNumber) VALUES (?, 1) ON CONFLICT(year) DO UPDATE SET "
                                  "lastNumber = lastNumber + 1")
                       .arg(DatabaseSchema::invoiceNumbersTable),
                   {year});
        // Reads back what the upsert just wrote: no row gives 1, and a stored 7 becomes 8, so the
        // result is "2026-0008".
        return format(year, lastNumber(db, year));
    });
}

QCoro::Task<> InvoiceNumbers::giveBack(QString number)
{
    const Parts parts = partsOf(number);
    return inTransaction<void>(QStringLiteral("giveBackInvoiceNumber"), [parts](SqliteConnection &db) {
        // Matching on lastNumber makes this a no-op once a later number was taken: giving back
        // 2026-0008 while 9 is stored changes nothing.
        db.execute(QStringLiteral("UPDATE %1 SET lastNumber = lastNumber - 1 WHERE year = ? AND lastNumber = ?")
                       .arg(DatabaseSchema::invoiceNumbersTable),
                   {parts.year, parts.sequence});
    });
}
