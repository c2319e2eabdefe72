/*
 * Sends the records of one call server in order, one at a time, each waiting for its
 * acknowledgment. The list is loaded from the store for address, and every change to it runs
 * _onMessagesChanged. That starts _sendQueuedMessages unless a run is already going; it waits,
 * then _attemptToSendMessage writes the head, polls for the ACK, marks it in the store and drops
 * it. Without an ACK it hands over to _retrySendMessage. The flags isProcessing, isSending and
 * isRetrying keep runs from overlapping, and the write counters let noteAck and settleNotedAck
 * apply a late ACK.
 */
#include "controllers/queue_data_controller.h"

#include "link/queued_message_store.h"
#include "logger.h"
#include "runtime/spawn.h"
#include "runtime/timer_service.h"
#include "socket_managers.h"

using namespace std::chrono_literals;

QueueDataController::QueueDataController() = default;
QueueDataController::~QueueDataController() = default;

void QueueDataController::onInit()
{
    // Bound before the load so the loaded list (even an empty one) wakes the worker.
    connect(&messages, &ObservableBase::changed, this, [this] { _onMessagesChanged(); });
    spawn(_loadMessages());
}

void QueueDataController::setMessageAckRcvd(bool value)
{
    messageAckRcvd.set(value);
    messageAckRcvd.refresh();
}

void QueueDataController::appendRecord(const MessagesQueuedModel &record, const QString &recordAddress)
{
    // A record for another call server stays in the table for its own link. A record without an id
    // skips the duplicate check and is always appended.
    if (recordAddress != address)
        return;
    if (record.id) {
        for (const auto &queued : messages)
            if (queued.id == record.id)
                return;
    }
    messages.append(record);
}

QCoro::Task<> QueueDataController::_loadMessages()
{
    QPointer<QueueDataController> self(this);
    // Without a call server nothing is loaded: the rows of every server would otherwise go
    // to whichever server is connected.
    QList<MessagesQueuedModel> rows;
    // With an empty address the list is assigned empty, which still starts the are-you-there timer
    // through _onMessagesChanged.
    if (!address.isEmpty())
        rows = co_await QueuedMessageStore::instance().getUnsyncMsgs(address);
    if (self)
        messages.assign(rows);
}

void QueueDataController::_onMessagesChanged()
{
    // While records wait, the are-you-there timer is stopped, and it starts again once the list is
    // empty.
    if (!messages.isEmpty()) {
        spawn(SocketManager::instance().stopTimer());
    } else {
        Logger::info(QStringLiteral("Queue is empty"));
        SocketManager::instance().startAreYouThereTimer();
    }
    // isProcessing stays true for the whole run, because _sendQueuedMessages awaits the attempt
    // loop. Appends and head drops during a run therefore start no second worker.
    if (!isProcessing.value() && !messages.isEmpty())
        spawn(_sendQueuedMessages());
}

QCoro::Task<> QueueDataController::_sendQueuedMessages()
{
    QPointer<QueueDataController> self(this);
    isProcessing = true;
    const MessagesQueuedModel head = messages.at(0);
    currentMessage = head.message;
    // A record without an id shows as 0.
    currentMessageId = head.id.value_or(0);
    std::exception_ptr failure;
    try {
        co_await SocketManager::instance().stopTimer();
        if (!self)
            co_return;
        Logger::info(QStringLiteral("Sending message: ") + currentMessage.value());
        // The five-second pause comes before the first write of each run.
        co_await TimerService::instance().sleep(5s);
        if (!self)
            co_return;
        co_await _attemptToSendMessage();
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag is reset before any exception is rethrown, so a failed run does not block later
    // ones.
    if (self)
        isProcessing = false;
    if (failure)
        std::rethrow_exception(failure);
}

bool QueueDataController::_write(const MessagesQueuedModel &record)
{
    Transport *socket = SocketManager::instance().socket();
    if (!socket)
        return false;
    // The counter and the in-flight record are updated only when a socket exists. With no socket
    // nothing is written, and the poll that follows simply times out.
    socket->write(SocketManager::frame(record.message));
    ++m_writeSequence;
    m_inFlight = record;
    return true;
}

void QueueDataController::noteAck()
{
    // Copies the current write number. Example: after the third write, an ACK noted here sets
    // m_ackedSequence to 3.
    if (m_inFlight)
        m_ackedSequence = m_writeSequence;
}

QCoro::Task<> QueueDataController::settleNotedAck()
{
    // If a fourth write happened after the ACK was noted, the sequences differ (3 against 4) and
    // nothing is marked.
    if (!m_inFlight || m_ackedSequence != m_writeSequence)
        co_return;
    // The in-flight slot is cleared before the store update, so the same record is not settled
    // twice.
    const MessagesQueuedModel record = *std::exchange(m_inFlight, std::nullopt);
    Logger::info(QStringLiteral("Acknowledgment received for message."));
    co_await QueuedMessageStore::instance().updateQueuedMessage(record);
}

void QueueDataController::_markedDelivered(const MessagesQueuedModel &record)
{
    // The in-flight record is cleared only if it is the one just marked. A newer write keeps its
    // own.
    if (m_inFlight && m_inFlight->id == record.id)
        m_inFlight.reset();
}

void QueueDataController::_dropHead(const MessagesQueuedModel &record)
{
    // The head is dropped only if it is still the record just sent. The removal changes messages
    // and so runs _onMessagesChanged again.
    if (!messages.isEmpty() && messages.at(0).id == record.id)
        messages.removeAt(0);
}

QCoro::Task<bool> QueueDataController::_pollAck()
{
    QPointer<QueueDataController> self(this);
    // The flag is checked at 0, 1, … 5 s and once more after the sixth sleep, which makes seven
    // checks over about six seconds.
    for (int poll = 0; poll < 6; ++poll) {
        if (messageAckRcvd.value())
            co_return true;
        co_await TimerService::instance().sleep(1s);
        if (!self)
            co_return false;
    }
    co_return messageAckRcvd.value();
}

QCoro::Task<> QueueDataController::_attemptToSendMessage()
{
    // A run that is still sending returns at once and leaves the list untouched.
    if (isSending.value()) {
        Logger::info(QStringLiteral("Message is already being sent. Skipping new send attempt."));
        co_return;
    }
    QPointer<QueueDataController> self(this);
    QString error;
    try {
        while (!messages.isEmpty()) {
            const MessagesQueuedModel record = messages.at(0);
            // The timer is stopped before each write, not only when the list first fills.
            spawn(SocketManager::instance().stopTimer());
            _write(record);
            isSending = true;
            const bool acknowledged = co_await _pollAck();
            if (!self)
                co_return;
            if (!acknowledged) {
                Logger::warn(QStringLiteral("Acknowledgment not received, retrying..."));
                // The flag is cleared before the retry, so a stale ACK cannot count for the
                // retried write.
                setMessageAckRcvd(false);
                const bool delivered = co_await _retrySendMessage(record);
                if (!self)
                    co_return;
                // After a delivered retry the records behind it go on in this run; else they
                // would wait for the next record the clerk sends.
                if (!delivered)
                    break;
                // Goes on with the new head, since the delivered retry already dropped this one.
                continue;
            }
            Logger::info(QStringLiteral("Acknowledgment received for message."));
            // The store is marked before the head is dropped, so a record leaves the list only
            // after the table holds it as acknowledged.
            co_await QueuedMessageStore::instance().updateQueuedMessage(record);
            if (!self)
                co_return;
            _markedDelivered(record);
            _dropHead(record);
            Logger::info(QStringLiteral("Message removed from the queue."));
            setMessageAckRcvd(false);
            isSending = false;
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (!error.isNull())
        Logger::error(QStringLiteral("Error sending message: ") + error);
    isSending = false;
}

QCoro::Task<bool> QueueDataController::_retrySendMessage(MessagesQueuedModel record)
{
    // A retry already in progress makes this call report failure, which ends the caller's loop
    // with the record still at the head.
    if (isRetrying)
        co_return false;
    QPointer<QueueDataController> self(this);
    isRetrying = true;
    bool delivered = false;
    QString error;
    try {
        int attempt = 0;
        for (;;) {
            // An ACK already set when the loop is entered skips the write and goes straight to
            // marking the record delivered.
            if (!messageAckRcvd.value()) {
                // A missing socket ends the retries with delivered false, and the record stays
                // first in the list.
                if (!SocketManager::instance().socket()) {
                    Logger::error(QStringLiteral("Socket disconnected. Retry will resume when socket reconnects."));
                    break;
                }
                ++attempt;
                Logger::info(QStringLiteral("Message retry attempt: %1").arg(attempt));
                spawn(SocketManager::instance().stopTimer());
                _write(record);
                isSending = true;
                const bool acknowledged = co_await _pollAck();
                if (!self)
                    co_return false;
                if (!acknowledged) {
                    Logger::info(QStringLiteral("Acknowledgment not received, retrying..."));
                    // Each failed attempt takes about six seconds of polling plus four seconds
                    // here, so roughly ten seconds per retry.
                    co_await TimerService::instance().sleep(4s);
                    if (!self)
                        co_return false;
                    continue;
                }
            }
            Logger::info(QStringLiteral("Acknowledgment received for message."));
            co_await QueuedMessageStore::instance().updateQueuedMessage(record);
            if (!self)
                co_return false;
            _markedDelivered(record);
            setMessageAckRcvd(false);
            isRetrying = false;
            isSending = false;
            _dropHead(record);
            Logger::info(QStringLiteral("Message removed from the queue."));
            delivered = true;
            break;
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return false;
    if (!error.isNull())
        Logger::error(QStringLiteral("Error during retry: ") + error);
    // isRetrying is cleared on every path that reaches here, the delivered one, the socket one and
    // the exception one.
    isRetrying = false;
    co_return delivered;
}
