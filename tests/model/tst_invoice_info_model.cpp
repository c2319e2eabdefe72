/*
 * Checks InvoiceInfoModel, which reads rows whose numbers arrive as decimal texts. It checks that
 * those texts parse back into doubles and are written out as numbers, that a missing or null
 * optional field has no value, and that an unparsable text raises FormatError while a missing
 * value raises TypeError.
 */
#include "model/invoice_info_model.h"
#include "runtime/app_error.h"

#include <QtTest>

namespace {
QVariantMap row()
{
    // As the table gives it back: the numbers as their decimal texts.
    return {{"id", 3}, {"hotelName", "Hotel"}, {"hotelEmail", "h@x.y"}, {"hotelPhone", "15551234"},
            {"hotelAddress", "Main St"}, {"hotelRoomType", "Suite"}, {"hotelPrice", "2000.0"},
            {"hotelSalesTax", "10.0"}, {"hotelOccupancyTax", "5.0"}, {"ipAddress", "h"}, {"totalTax", "300.0"},
            {"countryCode", "US"}};
}
} // namespace

class TestInvoiceInfoModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberTextsParseBack()
    {
        const InvoiceInfoModel info = InvoiceInfoModel::fromJson(row());
        QCOMPARE(info.hotelPrice, 2000.0);
        QCOMPARE(info.hotelSalesTax, 10.0);
        QCOMPARE(info.hotelOccupancyTax, 5.0);
        QCOMPARE(info.totalTax, std::optional<double>(300.0));
        QCOMPARE(info.countryCode, std::optional<QString>("US"));
        const QVariantMap out = info.toJson();
        // Twelve keys go in but eleven come out, so one input key is not written back.
        QCOMPARE(out.keys().size(), 11);
        // The price goes back out as a double, not as the text it was read from.
        QCOMPARE(out.value("hotelPrice").metaType().id(), QMetaType::Double);
    }

    void unsetOptionalsAreNoValue()
    {
        QVariantMap map = row();
        map["totalTax"] = QVariant();
        map.remove("countryCode");
        const InvoiceInfoModel info = InvoiceInfoModel::fromJson(map);
        QVERIFY(!info.totalTax);
        QVERIFY(!info.countryCode);
        QVERIFY(!info.toJson().value("totalTax").isValid());
        QVERIFY(!info.toJson().value("countryCode").isValid());
    }

    void badNumberTextFails()
    {
        QVariantMap map = row();
        map["hotelPrice"] = "abc";
        // Each failure gets its own error type: text that does not parse gives FormatError, while
        // a missing value gives TypeError.
        QVERIFY_THROWS_EXCEPTION(FormatError, InvoiceInfoModel::fromJson(map));
        map["hotelPrice"] = QVariant();
        QVERIFY_THROWS_EXCEPTION(TypeError, InvoiceInfoModel::fromJson(map));
    }
};

QTEST_GUILESS_MAIN(TestInvoiceInfoModel)
#include "tst_invoice_info_model.moc"
