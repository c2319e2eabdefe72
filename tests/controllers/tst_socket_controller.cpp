/*
 * Tests SocketController against a LinkFixture. Each message sent is written to the fixture store
 * with the current call-server address. While the link is connected, the message is also appended
 * to the QueueDataController found in the ControllerRegistry, keeping the store row id. When the
 * link was never connected, no queue controller is registered and the row stays unsynced. A store
 * failure reaches the caller as AppError and queues nothing. All checks follow spawn directly,
 * with no waiting.
 */
#include "controllers/queue_data_controller.h"
#include "controllers/socket_controller.h"
#include "support/link_fixture.h"

#include <QtTest>

using namespace std::chrono_literals;

class TstSocketController : public QObject {
    Q_OBJECT
private slots:
    void storesWithCurrentAddressAndAppends();
    void storesOnlyWhileNoQueue();
    void storageFailureReachesCaller();
    void aSequenceIsStoredAndQueuedInOrder();
};

void TstSocketController::storesWithCurrentAddressAndAppends()
{
    // The address ends with a blank, and the stored row keeps it untrimmed.
    LinkFixture f{QStringLiteral("hotel.example.org ")};
    // The server does not acknowledge records, so the queued entry is still there when the checks
    // run.
    f.server.ackRecords = false;
    f.connect();
    SocketController sender;
    spawn(sender.sendMessage(QStringLiteral("GRS       ")));
    QCOMPARE(f.store->rows.size(), 1);
    QCOMPARE(f.store->rows.first().ipAddress, QStringLiteral("hotel.example.org "));
    auto *queue = ControllerRegistry::instance().find<QueueDataController>();
    QCOMPARE(queue->messages.size(), 1);
    // The queued id is the store row id, here 1 for the first row.
    QCOMPARE(queue->messages.at(0).id, std::optional<qint64>(1));
    QCOMPARE(queue->messages.at(0).message, QStringLiteral("GRS       "));
}

void TstSocketController::storesOnlyWhileNoQueue()
{
    LinkFixture f;
    SocketController sender;
    // Without f.connect() the queue controller is never registered.
    spawn(sender.sendMessage(QStringLiteral("END       ")));
    QCOMPARE(f.store->unsynced(), QStringList{QStringLiteral("END       ")});
    QVERIFY(!ControllerRegistry::instance().isRegistered<QueueDataController>());
}

void TstSocketController::aSequenceIsStoredAndQueuedInOrder()
{
    LinkFixture f;
    f.server.ackRecords = false;
    f.connect();
    SocketController sender;
    const QStringList sequence{QStringLiteral("GRS       "), QStringLiteral("CHK1 7"), QStringLiteral("END       ")};
    spawn(sender.sendMessages(sequence));
    QCOMPARE(f.store->rows.size(), 3);
    auto *queue = ControllerRegistry::instance().find<QueueDataController>();
    QCOMPARE(queue->messages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(queue->messages.at(i).message, sequence.at(i));
        // Each queued id matches the row at the same index, so the store and the queue keep the
        // order of the sequence.
        QCOMPARE(queue->messages.at(i).id, std::optional<qint64>(f.store->rows.at(i).id));
    }
}

void TstSocketController::storageFailureReachesCaller()
{
    LinkFixture f;
    f.connect();
    f.store->failWrites = true;
    SocketController sender;
    bool failed = false;
    // spawn gives the test no result, so a wrapper coroutine catches the AppError and records it
    // in a flag.
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await sender.sendMessage(QStringLiteral("CHK1 101"));
        } catch (const AppError &) {
            failed = true;
        }
    };
    spawn(run());
    QVERIFY(failed);
    // A failed write leaves the queue empty: the message is not queued before it is stored.
    QVERIFY(ControllerRegistry::instance().find<QueueDataController>()->messages.isEmpty());
}

QTEST_GUILESS_MAIN(TstSocketController)
#include "tst_socket_controller.moc"
