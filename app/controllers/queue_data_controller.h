#pragma once

#include "model/messages_queued_model.h"
#include "runtime/controller.h"
#include "runtime/observable.h"

#include <QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

// The in-memory queue of outgoing call-server records while a link is up. The link registers
// it at the first acknowledged AREYUTHERE and deletes it when it releases its resources; the
// table queued_message keeps every record that was not acknowledged.
class QueueDataController : public Controller {
    Q_OBJECT
public:
    QueueDataController();
    ~QueueDataController() override;

    ObservableList<MessagesQueuedModel> messages;
    Observable<bool> isProcessing{false};
    Observable<qint64> currentMessageId{0};
    Observable<bool> messageAckRcvd{false};
    Observable<bool> isSending{false};
    Observable<QString> currentMessage{QString()};
    bool isRetrying = false;
    // The call-server address the link was opened for: only its records are loaded, taken
    // and written here. Set by the link before it registers the queue.
    QString address;

    void onInit() override;

    void setMessageAckRcvd(bool value);
    bool getMessageAckRcvd() const { return messageAckRcvd.value(); }

    // Appends a stored record unless the list already holds its row (a load and a send can
    // both see a record stored while the queue starts), or the record belongs to another call
    // server than the one this link talks to (it waits in the table for its own link).
    void appendRecord(const MessagesQueuedModel &record, const QString &recordAddress);

    // The link got an ACK for the record in flight. Noted at once, so a connection that ends
    // within the following second (before the ACK is applied) does not lose it.
    void noteAck();
    // Marks the record in flight acknowledged in the table when its ACK was noted but not yet
    // applied. The link awaits this before it drops the queue.
    QCoro::Task<> settleNotedAck();
    // Nothing waits and no record is in flight.
    bool isIdle() const { return messages.isEmpty() && !isSending.value(); }

    // Counts record writes, so a late ACK can tell whether the record it was meant for is
    // still the one in flight.
    quint64 writeSequence() const { return m_writeSequence; }

private:
    QCoro::Task<> _loadMessages();
    void _onMessagesChanged();
    QCoro::Task<> _sendQueuedMessages();
    QCoro::Task<> _attemptToSendMessage();
    // True when the record was acknowledged and dropped from the list.
    QCoro::Task<bool> _retrySendMessage(MessagesQueuedModel record);
    // Up to six polls 1 s apart; true when the ACK arrived.
    QCoro::Task<bool> _pollAck();
    bool _write(const MessagesQueuedModel &record);
    void _dropHead(const MessagesQueuedModel &record);
    void _markedDelivered(const MessagesQueuedModel &record);

    quint64 m_writeSequence = 0;
    std::optional<MessagesQueuedModel> m_inFlight; // the last record written, until marked
    quint64 m_ackedSequence = 0;                    // the write an ACK was noted for
};
