// The contract every cloud store backend keeps; each case runs against the embedded store and
// against Cloud Firestore (the official emulator).
#include "cloud/cloud_options.h"
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"
#include "platform/plugin_registry.h"
#include "support/run_task.h"
#include "support/firestore_emulator.h"
#include "support/log_capture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Shorthands for runTask, with an overload for tasks that return nothing.
template<typename T>
T run(QCoro::Task<T> task)
{
    return runTask(std::move(task));
}
void run(QCoro::Task<> task)
{
    runTask(std::move(task));
}

// Returns the code of the CloudError the task throws, or Code(-1) when it finishes without
// throwing; any other exception propagates.
CloudError::Code failureOf(QCoro::Task<> task)
{
    try {
        runTask(std::move(task));
    } catch (const CloudError &e) {
        return e.code();
    }
    return CloudError::Code(-1);
}

// Ids in the order the store returned them, since several checks compare order as well as content.
QStringList ids(const QList<CloudDocument> &docs)
{
    QStringList out;
    for (const auto &d : docs)
        out << d.id();
    return out;
}
} // namespace

// Reads the "backend" row from the test's _data function, skips Firestore with the recorded reason
// when the emulator is not running, and declares a fresh store in the calling test.
#define OPEN_STORE(store)                                                      \
    QFETCH(QString, backend);                                                  \
    if (backend == QLatin1String("firestore") && !m_emulatorReady)            \
        QSKIP(qPrintable(m_skipReason));                                       \
    std::shared_ptr<CloudStore> store = open(backend);

class TestCloudStore : public QObject {
    Q_OBJECT

    FirestoreEmulator m_emulator;
    bool m_emulatorReady = false;
    QString m_skipReason;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogCapture> m_log;
    // Numbers each opened store's file (store1.db, store2.db, ...) so two stores opened in one
    // test never share a file.
    int m_opened = 0;

    // Short poll, retry and timeout values keep the waits in these tests brief, including the
    // live-query checks.
    CloudOptions emulatorOptions(const QString &host) const
    {
        CloudOptions options;
        options.projectId = m_emulator.projectId();
        options.emulatorHost = host;
        options.pollIntervalMs = 50;
        options.retryBaseMs = 20;
        options.requestTimeoutMs = 5000;
        return options;
    }

    std::shared_ptr<CloudStore> open(const QString &backend)
    {
        const QString file = m_dir->filePath(QStringLiteral("store%1.db").arg(++m_opened));
        if (backend == QLatin1String("embedded"))
            return std::make_shared<EmbeddedCloudStore>(file);
        return std::make_shared<FirestoreCloudStore>(emulatorOptions(m_emulator.host()), file);
    }

    void backends()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("embedded") << QStringLiteral("embedded");
        QTest::newRow("firestore") << QStringLiteral("firestore");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_skipReason = FirestoreEmulator::unavailableReason();
        if (m_skipReason.isEmpty()) {
            m_emulatorReady = m_emulator.start();
            if (!m_emulatorReady)
                m_skipReason = m_emulator.error();
        }
        // Logged once so a run that skips every Firestore row says why.
        if (!m_emulatorReady)
            qWarning("Firestore runs skipped: %s", qPrintable(m_skipReason));
    }
    void cleanupTestCase() { m_emulator.stop(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_log = std::make_unique<LogCapture>();
        if (m_emulatorReady)
            QVERIFY(m_emulator.clear());
    }
    void cleanup()
    {
        m_log.reset();
        m_dir.reset();
    }

    void valuesKeepTheirKinds_data() { backends(); }
    void valuesKeepTheirKinds()
    {
        OPEN_STORE(store);
        // One value of each kind; big is 2^53+1, which a double cannot hold exactly, so reading it
        // back unchanged shows integers are not carried as doubles.
        const CloudFields fields{{"text", "Zoë"},
                                 {"small", 1},
                                 {"big", qint64(9007199254740993LL)}, // beyond a double's exact range
                                 {"real", 2.5},
                                 {"flag", true},
                                 {"nothing", QVariant::fromValue(nullptr)},
                                 {"list", QVariantList{"First Name", qint64(3)}}};
        run(store->set("rooms/r1", fields));
        const auto doc = run(store->getDocument("rooms/r1"));
        QVERIFY(doc.has_value());
        QCOMPARE(doc->fields.value("text").toString(), QStringLiteral("Zoë"));
        // A small int written as int comes back as a 64-bit integer, while 2.5 stays a double.
        QCOMPARE(doc->fields.value("small").typeId(), int(QMetaType::LongLong));
        QCOMPARE(doc->fields.value("big").toLongLong(), 9007199254740993LL);
        QCOMPARE(doc->fields.value("real").typeId(), int(QMetaType::Double));
        QCOMPARE(doc->fields.value("flag").toBool(), true);
        QVERIFY(doc->fields.value("nothing").isNull());
        QCOMPARE(doc->fields.value("list").toList().size(), 2);
        QCOMPARE(doc->fields.value("list").toList().at(1).typeId(), int(QMetaType::LongLong));
        // A missing document is an empty optional, not an error.
        QVERIFY(!run(store->getDocument("rooms/absent")).has_value());
    }

    void setReplacesAndMergeTouchesOnlyGivenFields_data() { backends(); }
    void setReplacesAndMergeTouchesOnlyGivenFields()
    {
        OPEN_STORE(store);
        // Merging replaces guestName, adds checkInDate and leaves roomNumber and sync as they
        // were; sync returns as qint64.
        run(store->set("rooms/r1", {{"roomNumber", "101"}, {"guestName", "Ann Lee"}, {"sync", 0}}));
        run(store->setMerge("rooms/r1", {{"guestName", "vacant"}, {"checkInDate", ""}}));
        auto doc = *run(store->getDocument("rooms/r1"));
        QCOMPARE(doc.fields, CloudFields({{"roomNumber", "101"}, {"guestName", "vacant"}, {"checkInDate", ""}, {"sync", qint64(0)}}));
        // Merging into a missing document creates it with just the given fields, while a plain set
        // replaces every field.
        run(store->setMerge("rooms/new", {{"roomNumber", "7"}}));
        QCOMPARE(run(store->getDocument("rooms/new"))->fields, CloudFields({{"roomNumber", "7"}}));
        run(store->set("rooms/r1", {{"roomNumber", "102"}}));
        QCOMPARE(run(store->getDocument("rooms/r1"))->fields, CloudFields({{"roomNumber", "102"}}));
    }

    void updateFailsWhenMissing_data() { backends(); }
    void updateFailsWhenMissing()
    {
        OPEN_STORE(store);
        // Update of a missing document throws NotFound and must not create it.
        QCOMPARE(failureOf(store->update("rooms/ghost", {{"sync", 1}})), CloudError::Code::NotFound);
        QVERIFY(!run(store->getDocument("rooms/ghost")).has_value());
        run(store->set("rooms/r1", {{"roomNumber", "101"}, {"sync", 0}}));
        run(store->update("rooms/r1", {{"sync", 1}}));
        QCOMPARE(run(store->getDocument("rooms/r1"))->fields, CloudFields({{"roomNumber", "101"}, {"sync", qint64(1)}}));
    }

    void batchIsAllOrNothing_data() { backends(); }
    void batchIsAllOrNothing()
    {
        OPEN_STORE(store);
        run(store->set("rooms/keep", {{"roomNumber", "1"}}));
        CloudWriteBatch failing;
        // The third write fails, so the set of rooms/a and the removal of rooms/keep before it
        // must not take effect either.
        failing.set("rooms/a", {{"roomNumber", "2"}}).remove("rooms/keep").update("rooms/missing", {{"sync", 1}});
        QCOMPARE(failureOf(store->commit(failing)), CloudError::Code::NotFound);
        QVERIFY(!run(store->getDocument("rooms/a")).has_value());
        QVERIFY(run(store->getDocument("rooms/keep")).has_value());

        CloudWriteBatch ok;
        // Writes in one batch see the earlier ones: the update of rooms/a succeeds because the
        // same batch sets it first.
        ok.set("rooms/a", {{"roomNumber", "2"}}).remove("rooms/keep").update("rooms/a", {{"sync", 1}});
        run(store->commit(ok));
        QCOMPARE(run(store->getDocument("rooms/a"))->fields, CloudFields({{"roomNumber", "2"}, {"sync", qint64(1)}}));
        QVERIFY(!run(store->getDocument("rooms/keep")).has_value());
    }

    void batchHoldsAtMostFiveHundredWrites_data() { backends(); }
    void batchHoldsAtMostFiveHundredWrites()
    {
        OPEN_STORE(store);
        CloudWriteBatch batch;
        // Fills the batch to its limit with zero-padded ids; the next set throws at once, and the
        // full batch still commits its 500 writes.
        for (int i = 0; i < CloudWriteBatch::maxWrites; ++i)
            batch.set(QStringLiteral("rooms/%1").arg(i, 4, 10, QLatin1Char('0')), {{"roomNumber", QString::number(i)}});
        QVERIFY_THROWS_EXCEPTION(CloudError, batch.set("rooms/one-too-many", {}));
        run(store->commit(batch));
        QCOMPARE(run(store->get(CloudQuery("rooms"))).size(), 500);
    }

    void queriesFilterLimitAndOrderById_data() { backends(); }
    void queriesFilterLimitAndOrderById()
    {
        OPEN_STORE(store);
        CloudWriteBatch batch;
        // Written out of id order, and d has no sync field.
        batch.set("rooms/c", {{"roomNumber", "101"}, {"ipAddress", "10.0.0.1"}, {"sync", 1}})
            .set("rooms/a", {{"roomNumber", "102"}, {"ipAddress", "10.0.0.1"}, {"sync", 0}})
            .set("rooms/b", {{"roomNumber", "101"}, {"ipAddress", "10.0.0.2"}, {"sync", 1}})
            .set("rooms/d", {{"roomNumber", "103"}, {"ipAddress", "10.0.0.1"}});
        run(store->commit(batch));
        const CloudQuery rooms("rooms");
        // A plain collection read comes back in id order, not write order.
        QCOMPARE(ids(run(store->get(rooms))), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.1")))), QStringList({"a", "c", "d"}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.1").whereEqual("roomNumber", "101")))), QStringList({"c"}));
        // The limit cuts after id ordering, so of a, c, d only a is kept.
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.1").limitTo(1)))), QStringList({"a"}));
        // An inequality skips documents that lack the field; integers and doubles compare by value.
        QCOMPARE(ids(run(store->get(rooms.where("sync", CloudFilterOp::NotEqual, 0)))), QStringList({"b", "c"}));
        QCOMPARE(ids(run(store->get(rooms.where("sync", CloudFilterOp::GreaterOrEqual, 0.5)))), QStringList({"b", "c"}));
        QCOMPARE(ids(run(store->get(rooms.where("roomNumber", CloudFilterOp::LessThan, "102")))), QStringList({"b", "c"}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("sync", "1")))), QStringList());
        // An unknown collection gives an empty list, not an error.
        QVERIFY(run(store->get(CloudQuery("empty"))).isEmpty());
    }

    void inequalityResultsComeOrderedByThatField_data() { backends(); }
    void inequalityResultsComeOrderedByThatField()
    {
        OPEN_STORE(store);
        CloudWriteBatch batch;
        batch.set("rooms/r1/guestData/a", {{"isActive", 2}})
            .set("rooms/r1/guestData/b", {{"isActive", 1}})
            .set("rooms/r1/guestData/c", {{"isActive", "1"}})
            .set("rooms/r1/guestData/d", {{"isActive", 1.5}})
            .set("rooms/r1/guestData/e", {{"isActive", 0}})
            .set("rooms/r1/guestData/f", {{"isActive", 1}});
        run(store->commit(batch));
        const CloudQuery stays("rooms/r1/guestData");
        // Numbers before texts, by value; equal values by id; the limit cuts after ordering.
        QCOMPARE(ids(run(store->get(stays.where("isActive", CloudFilterOp::NotEqual, 0)))), QStringList({"b", "f", "d", "a", "c"}));
        QCOMPARE(ids(run(store->get(stays.where("isActive", CloudFilterOp::NotEqual, 0).limitTo(2)))), QStringList({"b", "f"}));
        QCOMPARE(ids(run(store->get(stays.where("isActive", CloudFilterOp::GreaterThan, 0)))), QStringList({"b", "f", "d", "a"}));
    }

    // Each write kind must update what equality reads find: the text "101" and the integer 101
    // stay apart, and merge, update, full set and remove each move or drop a document's matches.
    void indexedFieldsFollowEveryWrite_data() { backends(); }
    void indexedFieldsFollowEveryWrite()
    {
        OPEN_STORE(store);
        const CloudQuery rooms("rooms");
        run(store->set("rooms/r1", {{"roomNumber", "101"}, {"ipAddress", "10.0.0.1"}}));
        run(store->set("rooms/r2", {{"roomNumber", 101}, {"ipAddress", "10.0.0.1"}}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("roomNumber", "101")))), QStringList({"r1"}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("roomNumber", 101)))), QStringList({"r2"}));
        run(store->setMerge("rooms/r1", {{"roomNumber", "102"}}));
        QVERIFY(run(store->get(rooms.whereEqual("roomNumber", "101"))).isEmpty());
        QCOMPARE(ids(run(store->get(rooms.whereEqual("roomNumber", "102").whereEqual("ipAddress", "10.0.0.1")))), QStringList({"r1"}));
        run(store->update("rooms/r1", {{"ipAddress", "10.0.0.2"}}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.1")))), QStringList({"r2"}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.2")))), QStringList({"r1"}));
        run(store->set("rooms/r1", {{"guestName", "vacant"}}));
        QVERIFY(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.2"))).isEmpty());
        run(store->set("rooms/r1", {{"ipAddress", "10.0.0.2"}}));
        run(store->remove("rooms/r1"));
        QVERIFY(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.2"))).isEmpty());
        // Same value in another collection stays apart.
        run(store->set("wakeup/w1", {{"ipAddress", "10.0.0.1"}}));
        QCOMPARE(ids(run(store->get(rooms.whereEqual("ipAddress", "10.0.0.1")))), QStringList({"r2"}));
    }

    void subCollectionsBelongToTheirDocument_data() { backends(); }
    void subCollectionsBelongToTheirDocument()
    {
        OPEN_STORE(store);
        run(store->set("rooms/r1", {{"roomNumber", "1"}}));
        // add returns the generated id, and the new document's path is the collection path plus
        // that id.
        const QString g1 = run(store->add("rooms/r1/guestData", {{"id", "r1"}, {"isActive", 1}}));
        run(store->add("rooms/r1/guestData", {{"id", "r1"}, {"isActive", 0}}));
        run(store->add("rooms/r2/guestData", {{"id", "r2"}, {"isActive", 1}}));
        const auto active = run(store->get(CloudQuery("rooms/r1/guestData").whereEqual("isActive", 1)));
        QCOMPARE(ids(active), QStringList({g1}));
        QCOMPARE(active.first().path, QStringLiteral("rooms/r1/guestData/") + g1);
        QCOMPARE(run(store->get(CloudQuery("rooms/r1/guestData"))).size(), 2);
        // Deleting a document leaves its sub-collection, as Firestore does.
        run(store->remove("rooms/r1"));
        QVERIFY(!run(store->getDocument("rooms/r1")).has_value());
        QCOMPARE(run(store->get(CloudQuery("rooms/r1/guestData"))).size(), 2);
        run(store->remove("rooms/r1/guestData/" + g1));
        QCOMPARE(run(store->get(CloudQuery("rooms/r1/guestData"))).size(), 1);
    }

    void groupReadsMatchEveryEquality_data() { backends(); }
    // Both equalities must hold; the visits collection is left out by name, b by isActive and d by
    // address, and results come in path order.
    void groupReadsMatchEveryEquality()
    {
        OPEN_STORE(store);
        run(store->set("rooms/r1/guestData/a", {{"ipAddress", "10.0.0.1"}, {"isActive", 1}}));
        run(store->set("rooms/r1/guestData/b", {{"ipAddress", "10.0.0.1"}, {"isActive", 0}}));
        run(store->set("rooms/r2/guestData/c", {{"ipAddress", "10.0.0.1"}, {"isActive", 1}}));
        run(store->set("rooms/r3/guestData/d", {{"ipAddress", "10.0.0.2"}, {"isActive", 1}}));
        run(store->set("rooms/r4/visits/e", {{"ipAddress", "10.0.0.1"}, {"isActive", 1}}));
        QStringList paths;
        for (const CloudDocument &doc :
             run(store->getGroup(CloudQuery("guestData").whereEqual("ipAddress", "10.0.0.1").whereEqual("isActive", 1))))
            paths << doc.path;
        QCOMPARE(paths, QStringList({"rooms/r1/guestData/a", "rooms/r2/guestData/c"}));
    }

    void generatedIds_data() { backends(); }
    void generatedIds()
    {
        OPEN_STORE(store);
        // Twenty letters or digits; newId creates no document, as the empty wakeup collection
        // shows, and three adds give three distinct ids.
        static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{20}$"));
        const QString taken = store->newId();
        QVERIFY(shape.match(taken).hasMatch());
        QVERIFY(run(store->get(CloudQuery("wakeup"))).isEmpty());
        QSet<QString> seen;
        for (int i = 0; i < 3; ++i) {
            const QString id = run(store->add("wakeup", {{"destination", "101"}}));
            QVERIFY(shape.match(id).hasMatch());
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(run(store->get(CloudQuery("wakeup"))).size(), 3);
    }

    void badPathsAreRefused_data() { backends(); }
    void badPathsAreRefused()
    {
        OPEN_STORE(store);
        // A collection path or a path with an empty segment cannot name a document, and a document
        // path cannot be queried as a collection.
        QCOMPARE(failureOf(store->set("rooms", {})), CloudError::Code::InvalidArgument);
        QCOMPARE(failureOf(store->set("rooms//x", {})), CloudError::Code::InvalidArgument);
        QVERIFY_THROWS_EXCEPTION(CloudError, run(store->get(CloudQuery("rooms/r1"))));
    }

    void liveQueryFollowsChanges_data() { backends(); }
    void liveQueryFollowsChanges()
    {
        OPEN_STORE(store);
        run(store->set("roomrange/a", {{"roomRange", "1-3"}, {"ipAddress", "10.0.0.1"}}));
        // The first snapshot carries the current match; each later one the full match after a
        // change.
        auto live = store->listen(CloudQuery("roomrange").whereEqual("ipAddress", "10.0.0.1"));
        QSignalSpy spy(live.get(), &CloudSubscription::snapshot);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(ids(spy.at(0).at(0).value<QList<CloudDocument>>()), QStringList({"a"}));
        run(store->set("roomrange/b", {{"roomRange", "5"}, {"ipAddress", "10.0.0.1"}}));
        // This write is outside the filter; had it produced a snapshot of its own, the third
        // snapshot would not be {b}.
        run(store->set("roomrange/other", {{"roomRange", "9"}, {"ipAddress", "10.0.0.2"}}));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(ids(spy.at(1).at(0).value<QList<CloudDocument>>()), QStringList({"a", "b"}));
        run(store->remove("roomrange/a"));
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(ids(spy.at(2).at(0).value<QList<CloudDocument>>()), QStringList({"b"}));
        // Dropping the subscription stops it; nothing is checked after the wait, which lets any
        // pending work run once the subscription is gone.
        live.reset();
        run(store->remove("roomrange/b"));
        QTest::qWait(150);
    }

    // Embedded only: the inner scope closes the first store before the same file is reopened.
    void embeddedStoreSurvivesReopening()
    {
        const QString file = m_dir->filePath(QStringLiteral("durable.db"));
        {
            EmbeddedCloudStore store(file);
            run(store.set("rooms/r1", {{"roomNumber", "101"}}));
        }
        EmbeddedCloudStore reopened(file);
        QCOMPARE(run(reopened.getDocument("rooms/r1"))->fields.value("roomNumber").toString(), QStringLiteral("101"));
    }

    // A documents table made by hand, with fields as typed JSON and no index; opening it must
    // still let equality reads on either field find r1.
    void embeddedStoreIndexesAFileWrittenBeforeTheIndex()
    {
        const QString file = m_dir->filePath(QStringLiteral("old.db"));
        {
            SqliteFile old(file);
            old.exec("CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,"
                     " PRIMARY KEY (collection, id)) WITHOUT ROWID");
            old.exec("INSERT INTO documents VALUES ('rooms', 'r1',"
                     " '{\"ipAddress\":{\"stringValue\":\"10.0.0.1\"},\"roomNumber\":{\"stringValue\":\"101\"}}')");
        }
        EmbeddedCloudStore store(file);
        QCOMPARE(ids(run(store.get(CloudQuery("rooms").whereEqual("ipAddress", "10.0.0.1")))), QStringList({"r1"}));
        QCOMPARE(ids(run(store.get(CloudQuery("rooms").whereEqual("roomNumber", "101")))), QStringList({"r1"}));
    }

    // With nothing registered defaultCloudStore throws; once added it returns that same instance,
    // and the entry is removed again so later tests start without it.
    void registeredUnderItsPluginName()
    {
        PluginRegistry::instance().remove(kCloudStorePlugin);
        QVERIFY_THROWS_EXCEPTION(AppError, defaultCloudStore());
        auto store = std::make_shared<EmbeddedCloudStore>(m_dir->filePath(QStringLiteral("p.db")));
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, store);
        QCOMPARE(defaultCloudStore().get(), store.get());
        PluginRegistry::instance().remove(kCloudStorePlugin);
    }
};

// Lets the spy's arguments be read back with value<QList<CloudDocument>>().
Q_DECLARE_METATYPE(QList<CloudDocument>)

QTEST_GUILESS_MAIN(TestCloudStore)
#include "tst_cloud_store.moc"
