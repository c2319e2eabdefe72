/*
 * Checks MessagesQueuedModel, which reads only id and message. ipAddress stays without a value, id
 * may be missing, and message must be present.
 */
#include "model/messages_queued_model.h"
#include "runtime/app_error.h"

#include <QtTest>

class TestMessagesQueuedModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerKeepsIdAndMessageOnly()
    {
        // sync and ipAddress are in the input but are not kept.
        const MessagesQueuedModel m = MessagesQueuedModel::fromJson({{"id", 4}, {"message", "CHK0   101"}, {"sync", 0}, {"ipAddress", "h"}});
        QCOMPARE(m.id, std::optional<qint64>(4));
        QCOMPARE(m.message, QStringLiteral("CHK0   101"));
        QVERIFY(!m.ipAddress);
        const QVariantMap out = m.toJson();
        // ipAddress is still written as a key, but with no value.
        QCOMPARE(out.keys(), QStringList({"id", "ipAddress", "message"}));
        QVERIFY(!out.value("ipAddress").isValid());
    }

    void idMayBeAbsentMessageMayNot()
    {
        QVERIFY(!MessagesQueuedModel::fromJson({{"message", "x"}}).id);
        QVERIFY_THROWS_EXCEPTION(TypeError, MessagesQueuedModel::fromJson({{"id", 1}}));
        // An id given as text fails even when message is present.
        QVERIFY_THROWS_EXCEPTION(TypeError, MessagesQueuedModel::fromJson({{"id", "1"}, {"message", "x"}}));
    }
};

QTEST_GUILESS_MAIN(TestMessagesQueuedModel)
#include "tst_messages_queued_model.moc"
