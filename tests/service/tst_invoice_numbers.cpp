// The running invoice numbers: per year, forward only, stored in the local database.
#include "service/invoice_numbers.h"

#include "runtime/app_error.h"
#include "support/database_fixture.h"

#include <QtTest>

class TestInvoiceNumbers : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() { f.reset(); }

    void invoiceNumbersRunOnPerYear()
    {
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0001"));
        // Asking again without using it gives the same number.
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0001"));
        runTask(InvoiceNumbers::use("2026-0001"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0002"));
        runTask(InvoiceNumbers::use("2026-0002"));
        // A new year starts again at 1; the old year keeps its count.
        QCOMPARE(runTask(InvoiceNumbers::next(2027)), QStringLiteral("2027-0001"));
        runTask(InvoiceNumbers::use("2027-0001"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0003"));
    }

    void invoiceNumbersNeverMoveBack()
    {
        runTask(InvoiceNumbers::use("2026-0041"));
        runTask(InvoiceNumbers::use("2026-0007"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0042"));
        runTask(InvoiceNumbers::use("2026-9999"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-10000"));
    }

    // take() hands out each number once, also to callers that ask before either has written.
    void takenNumbersAreNeverGivenTwice()
    {
        QCoro::Task<QString> first = InvoiceNumbers::take(2026);
        QCoro::Task<QString> second = InvoiceNumbers::take(2026);
        QCOMPARE(runTask(std::move(first)), QStringLiteral("2026-0001"));
        QCOMPARE(runTask(std::move(second)), QStringLiteral("2026-0002"));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0003"));
        QCOMPARE(runTask(InvoiceNumbers::take(2027)), QStringLiteral("2027-0001"));
    }

    // A number given back is the next one again only while nothing later was taken.
    void onlyTheLastTakenNumberComesBack()
    {
        const QString first = runTask(InvoiceNumbers::take(2026));
        const QString second = runTask(InvoiceNumbers::take(2026));
        runTask(InvoiceNumbers::giveBack(first));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0003"));
        runTask(InvoiceNumbers::giveBack(second));
        QCOMPARE(runTask(InvoiceNumbers::take(2026)), QStringLiteral("2026-0002"));
    }

    void notAnInvoiceNumberIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no year") << "0001";
        QTest::newRow("three digits") << "2026-001";
        QTest::newRow("letters") << "2026-00a1";
        QTest::newRow("statement") << "2026-0001; DROP TABLE invoice_numbers";
    }
    void notAnInvoiceNumberIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(FormatError, runTask(InvoiceNumbers::use(text)));
        QVERIFY_THROWS_EXCEPTION(FormatError, runTask(InvoiceNumbers::giveBack(text)));
        QCOMPARE(runTask(InvoiceNumbers::next(2026)), QStringLiteral("2026-0001"));
    }
};

QTEST_GUILESS_MAIN(TestInvoiceNumbers)
#include "tst_invoice_numbers.moc"
