// The typed JSON value form: what the desk reads back from the store's answers.
#include "cloud/cloud_value.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Parses the text into a JSON object. For malformed text, Qt gives back a null document, so the
// helper returns an empty object rather than failing.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

class TestCloudValue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per value kind the encoder knows. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold exactly, so that row fails if the integer ever passes through a double on the
    // way out or back.
    void knownKindsRoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(QStringLiteral("Ann Lee"));
        QTest::newRow("integer") << QVariant(qint64(9007199254740993LL));
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("array") << QVariant(QVariantList{QStringLiteral("a"), qint64(1)});
        QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("k"), qint64(2)}});
    }
    void knownKindsRoundTrip()
    {
        QFETCH(QVariant, value);
        // The expected side goes through CloudValue::normalised rather than being the raw input
        // variant. Decoding is checked against that form.
        QCOMPARE(CloudValue::decode(CloudValue::encode(value)), CloudValue::normalised(value));
    }

    // Each row carries one field whose kind the decoder does not read: a geo point, a vector, or
    // an empty value object. The row places it at the top level, inside a map or inside an array.
    // The expected fields keep every sibling and lack only that entry.
    void unknownKindsReadAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<CloudFields>("expected");
        QTest::newRow("geo point field") << QByteArray(R"({"roomNumber":{"stringValue":"101"},
            "where":{"geoPointValue":{"latitude":47.5,"longitude":19.04}}})")
                                         << CloudFields{{"roomNumber", "101"}};
        QTest::newRow("kind added later") << QByteArray(R"({"sync":{"integerValue":"1"},"v":{"vectorValue":{}}})")
                                          << CloudFields{{"sync", qint64(1)}};
        QTest::newRow("inside a map") << QByteArray(R"({"m":{"mapValue":{"fields":{"g":{"geoPointValue":{}},"n":{"integerValue":"3"}}}}})")
                                      << CloudFields{{"m", QVariantMap{{"n", qint64(3)}}}};
        QTest::newRow("inside an array") << QByteArray(R"({"a":{"arrayValue":{"values":[{"geoPointValue":{}},{"stringValue":"x"}]}}})")
                                         << CloudFields{{"a", QVariantList{"x"}}};
        QTest::newRow("empty value object") << QByteArray(R"({"e":{},"id":{"stringValue":"r1"}})")
                                            << CloudFields{{"id", "r1"}};
    }
    void unknownKindsReadAsAbsent()
    {
        QFETCH(QByteArray, fields);
        QFETCH(CloudFields, expected);
        // decodeFields takes the object that maps field names to typed values, as it appears under
        // a document's "fields".
        QCOMPARE(CloudValue::decodeFields(QJsonDocument::fromJson(fields).object()), expected);
    }

    void aMalformedIntegerIsAnError()
    {
        // A known kind with an unreadable payload throws CloudError. An unknown kind, by contrast,
        // is silently left out.
        QVERIFY_THROWS_EXCEPTION(CloudError, CloudValue::decode(json(R"({"integerValue":"twelve"})")));
    }
};

QTEST_GUILESS_MAIN(TestCloudValue)
#include "tst_cloud_value.moc"
