#include "service/invoice_numbers.h"

#include "runtime/app_error.h"
#include "service/database_operation.h"
#include "service/database_schema.h"

#include <QRegularExpression>

using namespace DatabaseOperation;

QString InvoiceNumbers::format(int year, qint64 sequence)
{
    return QStringLiteral("%1-%2").arg(year).arg(sequence, 4, 10, QLatin1Char('0'));
}

QCoro::Task<QString> InvoiceNumbers::next(int year)
{
    return inTransaction<QString>(QStringLiteral("nextInvoiceNumber"), [year](SqliteConnection &db) {
        const auto rows = db.select(QStringLiteral("SELECT lastNumber FROM %1 WHERE year = ?").arg(DatabaseSchema::invoiceNumbersTable),
                                    {year});
        const qint64 last = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("lastNumber")).toLongLong();
        return format(year, last + 1);
    });
}

QCoro::Task<> InvoiceNumbers::use(QString number)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{4,9})$"));
    const QRegularExpressionMatch match = shape.match(number);
    if (!match.hasMatch())
        throw FormatError(QStringLiteral("not an invoice number: ") + number);
    const int year = match.captured(1).toInt();
    const qint64 sequence = match.captured(2).toLongLong();
    return inTransaction<void>(QStringLiteral("useInvoiceNumber"), [year, sequence](SqliteConnection &db) {
        db.execute(QStringLiteral("INSERT INTO %1 (year, lastNumber) VALUES (?, ?) ON CONFLICT(year) DO UPDATE SET "
                                  "lastNumber = MAX(lastNumber, excluded.lastNumber)")
                       .arg(DatabaseSchema::invoiceNumbersTable),
                   {year, sequence});
    });
}
