/*
 * Stores the per-server settings: display-name order, mandatory fields, language index and invoice
 * details, each in a table keyed by the call-server address. Each read takes the first row whose
 * address matches exactly; each write goes through updateElseInsert inside the operation's
 * transaction. Mandatory fields are kept as compact JSON array text and decoded on read; a decode
 * failure is logged after the job, and only when a LogSink is registered.
 */
#include "service/database_helper.h"

#include "logger.h"
#include "log_sink.h"
#include "model/map_fields.h"
#include "runtime/service_locator.h"
#include "service/database_operation.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace DatabaseOperation;

namespace {
const QString kDisplayName = QStringLiteral("display_name");
const QString kMandatory = QStringLiteral("mandatory_fields");
const QString kLanguage = QStringLiteral("language_selections");
const QString kInvoice = QStringLiteral("invoice_info");
const QString kByAddress = QStringLiteral("ipAddress = ?");

// One row per address: update the rows of the address when there are any, else insert one.
// Look-up and write share the caller's transaction, so two writes never make two rows.
void updateElseInsert(SqliteConnection &db, const QString &table, QVariantMap values, const QString &ipAddress)
{
    // Keys are taken before ipAddress is added, so an update sets only the given columns while an
    // insert also stores the address.
    const QStringList keys = values.keys();
    // When the address has rows, every one of them is updated, not just the first.
    if (!db.query(table, kByAddress, {ipAddress}).isEmpty()) {
        db.update(table, values, keys, kByAddress, {ipAddress}, Conflict::None);
        return;
    }
    values.insert(QStringLiteral("ipAddress"), ipAddress);
    db.insert(table, values, values.keys(), Conflict::Replace);
}

// The first row's integer column for the address, or nothing.
std::optional<qint64> firstInteger(SqliteConnection &db, const QString &table, const QString &column, const QString &ipAddress)
{
    const auto rows = db.query(table, kByAddress, {ipAddress});
    if (rows.isEmpty())
        return std::nullopt;
    // The column is read through MapFields::requireInteger, with the table name as its context.
    return MapFields::requireInteger(MapFields::MapSource(rows.first()), column, qPrintable(table));
}

void logIfPossible(void (*log)(const QString &), const QString &text)
{
    // Without a registered LogSink the text is dropped rather than logged.
    if (ServiceLocator::instance().isRegistered<LogSink>())
        log(text);
}
} // namespace

QCoro::Task<std::optional<qint64>> DatabaseHelper::getDisplayName(QString ipAddress)
{
    return inTransaction<std::optional<qint64>>(QStringLiteral("getDisplayName"), [ipAddress](SqliteConnection &db) {
        // The display-name order is kept in the "message" column.
        return firstInteger(db, kDisplayName, QStringLiteral("message"), ipAddress);
    });
}

QCoro::Task<> DatabaseHelper::insertDisplayName(qint64 order, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("insertDisplayName"), [order, ipAddress](SqliteConnection &db) {
        updateElseInsert(db, kDisplayName, {{QStringLiteral("message"), order}}, ipAddress);
    });
}

QCoro::Task<std::optional<QVariantMap>> DatabaseHelper::getMandatoryFields(QString ipAddress)
{
    // Carries the row and any decode error out of the job, so the logging happens on the awaiting
    // side after the transaction.
    struct Result {
        std::optional<QVariantMap> row;
        QString decodeError;
    };
    // Named job and task: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<Result(SqliteConnection &)> job = [ipAddress](SqliteConnection &db) {
        const auto rows = db.query(kMandatory, kByAddress, {ipAddress});
        Result out;
        if (rows.isEmpty())
            return out;
        QVariantMap copy = rows.first();
        // Wrapped in an array so a stored JSON scalar decodes too.
        const QString stored = copy.value(QStringLiteral("keys")).toString();
        QJsonParseError error;
        // Example: stored `["name","room"]` parses as a one-item array and "keys" becomes that
        // list; stored `1,2` parses as two values, so the error is "more than one JSON value".
        const QJsonDocument doc = QJsonDocument::fromJson("[" + stored.toUtf8() + "]", &error);
        if (error.error == QJsonParseError::NoError && doc.array().size() == 1)
            copy.insert(QStringLiteral("keys"), doc.array().first().toVariant());
        else
            out.decodeError = error.error == QJsonParseError::NoError ? QStringLiteral("more than one JSON value")
                                                                      : error.errorString();
        // The row is returned even when decoding failed, with "keys" left as the stored text.
        out.row = copy;
        return out;
    };
    auto task = inTransaction<Result>(QStringLiteral("getMandatoryFields"), std::move(job));
    const Result result = co_await std::move(task);
    if (!result.decodeError.isEmpty())
        logIfPossible(&Logger::debug, QStringLiteral("Error decoding JSON: ") + result.decodeError);
    co_return result.row;
}

QCoro::Task<> DatabaseHelper::insertMandatoryFields(QStringList fields, QString ipAddress)
{
    // Encoded before the job: fields {"name","room"} become `["name","room"]`, which is logged and
    // stored as text.
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(fields)).toJson(QJsonDocument::Compact));
    logIfPossible(&Logger::info, QStringLiteral("key store... ") + json);
    return inTransaction<void>(QStringLiteral("insertMandatoryFields"), [json, ipAddress](SqliteConnection &db) {
        updateElseInsert(db, kMandatory, {{QStringLiteral("keys"), json}}, ipAddress);
    });
}

QCoro::Task<std::optional<qint64>> DatabaseHelper::getLanguageIndex(QString ipAddress)
{
    return inTransaction<std::optional<qint64>>(QStringLiteral("getLanguageIndex"), [ipAddress](SqliteConnection &db) {
        return firstInteger(db, kLanguage, QStringLiteral("language"), ipAddress);
    });
}

QCoro::Task<> DatabaseHelper::insertLanguageIndex(qint64 index, QString ipAddress)
{
    return inTransaction<void>(QStringLiteral("insertLanguageIndex"), [index, ipAddress](SqliteConnection &db) {
        // The language index goes into the "language" column, which getLanguageIndex reads back.
        updateElseInsert(db, kLanguage, {{QStringLiteral("language"), index}}, ipAddress);
    });
}

QCoro::Task<std::optional<InvoiceInfoModel>> DatabaseHelper::getInvoiceInfo(QString ipAddress)
{
    return inTransaction<std::optional<InvoiceInfoModel>>(QStringLiteral("getInvoiceInfo"), [ipAddress](SqliteConnection &db) {
        const auto rows = db.query(kInvoice, kByAddress, {ipAddress});
        return rows.isEmpty() ? std::nullopt : std::optional(InvoiceInfoModel::fromJson(rows.first()));
    });
}

QCoro::Task<> DatabaseHelper::insertInvoiceInfo(InvoiceInfoModel info)
{
    return inTransaction<void>(QStringLiteral("insertInvoiceInfo"), [info](SqliteConnection &db) {
        // The address is taken from the record itself, so the row written is the one
        // getInvoiceInfo(info.ipAddress) finds.
        updateElseInsert(db, kInvoice, info.toJson(), info.ipAddress);
    });
}
