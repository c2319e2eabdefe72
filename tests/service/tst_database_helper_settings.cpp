/*
 * Checks the per-address settings tables, which hold the display name, language index, mandatory
 * fields and invoice info, through the database helper, with a new DatabaseFixture for each test
 * function. Getters return an empty optional when nothing is stored for an address, and the empty
 * address is a key of its own. For display name, language and invoice info, a second insert for
 * the same address overwrites its single row. Mandatory fields are stored as JSON text and decoded
 * on read, falling back to the raw text. Invoice numbers are stored as text and parsed back into
 * doubles. Raw SQL through rawQuery inspects stored values or plants malformed ones.
 */
#include "runtime/app_error.h"
#include "support/database_fixture.h"

#include <QtTest>

namespace {
InvoiceInfoModel invoice(const QString &ip, double price)
{
    InvoiceInfoModel i;
    i.hotelName = "Hotel";
    i.hotelEmail = "h@x.y";
    i.hotelPhone = "15551234";
    i.hotelAddress = "Main St 1";
    i.hotelRoomType = "Suite";
    i.hotelPrice = price;
    i.hotelSalesTax = 10;
    i.hotelOccupancyTax = 5;
    i.ipAddress = ip;
    i.totalTax = price * 0.15;
    i.countryCode = "US";
    return i;
}

// Counts rows with raw SQL; the table name is pasted into the statement.
int rowsIn(DatabaseFixture &f, const QString &table)
{
    return runTask(f.db.rawQuery(QString("SELECT COUNT(*) AS n FROM %1").arg(table))).first().value("n").toInt();
}
} // namespace

class TestDatabaseHelperSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void nothingStoredGivesNull()
    {
        QVERIFY(!runTask(f->db.getDisplayName("h")));
        QVERIFY(!runTask(f->db.getLanguageIndex("h")));
        QVERIFY(!runTask(f->db.getMandatoryFields("h")));
        QVERIFY(!runTask(f->db.getInvoiceInfo("h")));
    }

    void oneRowPerAddress()
    {
        runTask(f->db.insertDisplayName(0, "h1"));
        runTask(f->db.insertDisplayName(1, "h1"));
        runTask(f->db.insertDisplayName(0, "h2"));
        // Two addresses give two rows; the second h1 write replaced the first instead of adding a
        // row.
        QCOMPARE(rowsIn(*f, "display_name"), 2);
        QCOMPARE(runTask(f->db.getDisplayName("h1")), std::optional<qint64>(1));

        runTask(f->db.insertLanguageIndex(3, "h1"));
        runTask(f->db.insertLanguageIndex(5, "h1"));
        QCOMPARE(rowsIn(*f, "language_selections"), 1);
        QCOMPARE(runTask(f->db.getLanguageIndex("h1")), std::optional<qint64>(5));
    }

    void concurrentWritesForOneAddressMakeOneRow()
    {
        // All ten tasks are created before any is run. They are then run in order, so the last
        // one, with value 9, decides the stored row.
        std::vector<QCoro::Task<>> writes;
        for (int i = 0; i < 10; ++i)
            writes.push_back(f->db.insertLanguageIndex(i, "h"));
        for (auto &w : writes)
            runTask(std::move(w));
        QCOMPARE(rowsIn(*f, "language_selections"), 1);
        QCOMPARE(runTask(f->db.getLanguageIndex("h")), std::optional<qint64>(9));
    }

    void emptyAddressMatchesOnlyEmptyAddress()
    {
        runTask(f->db.insertDisplayName(1, "h"));
        // A row stored under "h" does not answer a lookup for the empty address.
        QVERIFY(!runTask(f->db.getDisplayName("")));
        runTask(f->db.insertDisplayName(0, ""));
        QCOMPARE(runTask(f->db.getDisplayName("")), std::optional<qint64>(0));
        QCOMPARE(runTask(f->db.getDisplayName("h")), std::optional<qint64>(1));
    }

    void mandatoryFieldsRoundTrip()
    {
        runTask(f->db.insertMandatoryFields({"First Name", "Last Name"}, "h"));
        // The log shows the keys serialised as a JSON array.
        QVERIFY(f->log->contains("key store... [\"First Name\",\"Last Name\"]"));
        const auto row = runTask(f->db.getMandatoryFields("h"));
        QVERIFY(row);
        QCOMPARE(row->value("keys").toStringList(), QStringList({"First Name", "Last Name"}));
        QCOMPARE(row->value("ipAddress").toString(), QStringLiteral("h"));
        // The returned map also carries the row's id column.
        QVERIFY(row->contains("id"));

        runTask(f->db.insertMandatoryFields({}, "h"));
        // An empty list is stored as the text "[]".
        QCOMPARE(runTask(f->db.rawQuery("SELECT \"keys\" FROM mandatory_fields")).first().value("keys").toString(), QStringLiteral("[]"));
        QCOMPARE(runTask(f->db.getMandatoryFields("h"))->value("keys").toList().size(), 0);
        // On read it decodes to an empty QVariantList, not a string.
        QCOMPARE(runTask(f->db.getMandatoryFields("h"))->value("keys").metaType().id(), QMetaType::QVariantList);
    }

    void mandatoryFieldsThatAreNotJsonComeBackAsText()
    {
        runTask(f->db.database());
        // Plain text that is not JSON.
        runTask(f->db.rawQuery("INSERT INTO mandatory_fields (\"keys\", ipAddress) VALUES ('First Name', 'h')"));
        // Clearing the log leaves only the messages of the read below.
        f->log->clear();
        const auto row = runTask(f->db.getMandatoryFields("h"));
        QCOMPARE(row->value("keys").toString(), QStringLiteral("First Name"));
        const QStringList debug = f->log->texts(LogLevel::Debug).filter("Error decoding JSON: ");
        QCOMPARE(debug.size(), 1);
        QVERIFY(debug.first().startsWith("Error decoding JSON: "));
    }

    void wrongKindOfIndexFails()
    {
        runTask(f->db.database());
        runTask(f->db.rawQuery("INSERT INTO language_selections (language, ipAddress) VALUES ('dutch', 'h')"));
        // Text in the language column makes the read throw TypeError instead of returning a value.
        QVERIFY_THROWS_EXCEPTION(TypeError, runTask(f->db.getLanguageIndex("h")));
    }

    void invoiceOverwritesKeepsIdAndStoresNumbersAsText()
    {
        runTask(f->db.insertInvoiceInfo(invoice("h", 2000)));
        // The id is captured to show that the second insert updates in place.
        const qint64 id = runTask(f->db.rawQuery("SELECT id FROM invoice_info")).first().value("id").toLongLong();
        runTask(f->db.insertInvoiceInfo(invoice("h", 12.5)));
        const auto rows = runTask(f->db.rawQuery("SELECT id, hotelPrice, typeof(hotelPrice) AS kind FROM invoice_info"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("id").toLongLong(), id);
        // typeof shows that the price is stored as text, not as a number.
        QCOMPARE(rows.first().value("kind").toString(), QStringLiteral("text"));
        QCOMPARE(rows.first().value("hotelPrice").toString(), QStringLiteral("12.5"));

        const auto info = runTask(f->db.getInvoiceInfo("h"));
        QVERIFY(info);
        // On read, the text parses back into doubles.
        QCOMPARE(info->hotelPrice, 12.5);
        QCOMPARE(info->hotelSalesTax, 10.0);
        QCOMPARE(info->totalTax, std::optional<double>(12.5 * 0.15));
        QCOMPARE(info->countryCode, std::optional<QString>("US"));
        // A different address has no invoice row.
        QVERIFY(!runTask(f->db.getInvoiceInfo("other")));
    }

    void invoiceWholeNumbersReadBack()
    {
        InvoiceInfoModel i = invoice("h", 2000);
        i.totalTax = 300;
        i.countryCode = std::nullopt;
        runTask(f->db.insertInvoiceInfo(i));
        // A whole number is written with a trailing ".0": 2000 becomes "2000.0".
        QCOMPARE(runTask(f->db.rawQuery("SELECT hotelPrice FROM invoice_info")).first().value("hotelPrice").toString(), QStringLiteral("2000.0"));
        const auto back = runTask(f->db.getInvoiceInfo("h"));
        QCOMPARE(back->hotelPrice, 2000.0);
        QCOMPARE(back->totalTax, std::optional<double>(300.0));
        // A missing country code is stored so that it reads back as absent.
        QVERIFY(!back->countryCode);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseHelperSettings)
#include "tst_database_helper_settings.moc"
