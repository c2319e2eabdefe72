#pragma once

#include "link/chunk_reader.h"
#include "platform/transport.h"
#include "runtime/timer_service.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// The one link to the Orvel call server: connects with bounded attempts, does the ENQ and
// AREYUTHERE handshakes, keeps the link alive, answers status records, hands record ACKs to
// the outgoing queue and reconnects after errors, a peer close or an unanswered handshake.
//
// Only one connection flow owns the socket at a time: a start() while another flow runs waits
// for that flow's outcome (and makes it try once more if it ends without a link) instead of
// replacing its socket. close() cancels a flow's pending connect and its back-off wait.
// After the five attempts of a flow the link keeps trying every 60 s while the desk has a
// call server, until a link comes up or close() is called.
//
// A link belongs to the call-server address that was current when it was opened: its queue
// takes only that address's records.
class SocketManager : public QObject {
    Q_OBJECT
public:
    static constexpr char ENQ = 0x05;
    static constexpr char ACK = 0x06;
    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;

    SocketManager();
    ~SocketManager() override;

    // The instance the whole program shares, created at first use.
    static SocketManager &instance();
    // Tests start each case from a fresh link (pending timers must be gone by then).
    static void resetInstance();

    QCoro::Task<> start();
    QCoro::Task<> close();
    // Closes the link but goes on trying every 60 s while the desk has a call server: after a
    // failed check of a saved profile the records wait for that server, which may come later.
    QCoro::Task<> closeKeepingRetries();
    // Lets the records already queued go out (up to `bound`), then closes: a desk that is
    // hidden still delivers what the clerk did just before.
    QCoro::Task<> closeAfterDelivery(Millis bound = Millis(30000));
    QCoro::Task<> disposeResources();
    // Cancels the keep-alive, then waits 3 s.
    QCoro::Task<> stopTimer();
    void startAreYouThereTimer();

    // The open connection or nullptr.
    Transport *socket() const { return m_socket.get(); }

    // STX + text (UTF-8) + ETX, every control character of the text (0x00-0x1F, 0x7F) sent as
    // a blank.
    static QByteArray frame(const QString &text);
    // The bytes 32..126 of a chunk, in order, as text.
    static QString printableText(const QByteArray &chunk);
    // "[6, 2, 83]": the chunk's bytes as decimal values.
    static QString bytesText(const QByteArray &chunk);

    // The data handler, one call per received chunk (public for the fuzzer and tests). The
    // chunks are read as one stream: ACK bytes and STX..ETX frames, in order.
    QCoro::Task<> handleChunk(QByteArray chunk);

    // The call-server address the current link was opened for.
    QString linkAddress() const { return m_linkAddress; }
    // Waiting to try again (the 60 s retries after a flow's five attempts).
    bool healPending() const { return m_healTimer.isActive(); }
    static constexpr Millis healInterval{60000};

    bool isListening() const { return m_isListening; }
    bool awaitingEnqAck() const { return m_awaitingEnqAck; }
    bool enqAckReceived() const { return m_enqAckReceived; }
    bool awaitingAreYouThereAck() const { return m_awaitingAreYouThereAck; }
    bool areYouThereAckReceived() const { return m_areYouThereAckReceived; }
    int queueRegistrationCount() const { return m_queueRegistrationCount; }
    bool isSendingEnq() const { return m_isSendingEnq; }
    bool isRetryingEnq() const { return m_isRetryingEnq; }
    bool isRetryingAreYouThere() const { return m_isRetryingAreYouThere; }
    bool keepAliveActive() const { return m_areYouThereTimer && m_areYouThereTimer->isActive(); }
    bool connectionFlowRunning() const { return m_flowActive; }

Q_SIGNALS:
    // A connection flow ended (with or without a link).
    void flowEnded();

private:
    QCoro::Task<> _runFlow(bool healing);
    QCoro::Task<> _connectWithRetries(bool healing);
    QCoro::Task<> _backOff(Millis wait);
    bool _flowCancelled() const { return m_flowCancelEpoch != m_cancelEpoch; }
    void _scheduleHeal();
    bool _hasCallServer() const;
    // Releases the socket without cancelling the running connection flow (the flow's own
    // closes and the error and done handlers use it).
    QCoro::Task<> _close();
    void _onAck(const QByteArray &chunk);
    void _onFrame(const QByteArray &body);
    QCoro::Task<> _applyRecordAck(quint64 written);
    QCoro::Task<> _startListening();
    QCoro::Task<> _sendEnq();
    QCoro::Task<> _retryEnq();
    QCoro::Task<> _sendAreYouThereMessage(bool withinFlow);
    QCoro::Task<> _retryAreYouThere(bool withinFlow);
    void _registerQueueDataController();
    QCoro::Task<> _onError(QString error, quint64 generation);
    QCoro::Task<> _onDone(quint64 generation);
    void _setEstablished(bool value);
    void _detach(Transport *transport);

    std::unique_ptr<Transport> m_socket;
    quint64 m_socketGeneration = 0; // which connection the current socket is
    quint64 m_cancelEpoch = 0;      // bumped by every close() from outside the link
    quint64 m_flowCancelEpoch = 0;  // m_cancelEpoch when the running flow began
    Transport *m_connecting = nullptr;  // the transport of a connect in progress
    std::function<void()> m_wakeBackOff; // ends the running back-off wait early
    TimerHandle m_backOffTimer;
    TimerHandle m_healTimer;
    QString m_linkAddress;
    ChunkReader m_reader;
    std::unique_ptr<TimerHandle> m_areYouThereTimer;
    bool m_isListening = false;
    bool m_awaitingEnqAck = false;
    bool m_enqAckReceived = false;
    bool m_awaitingAreYouThereAck = false;
    bool m_areYouThereAckReceived = false;
    int m_queueRegistrationCount = 0;
    bool m_isSendingEnq = false;
    bool m_isRetryingEnq = false;
    bool m_isRetryingAreYouThere = false;

    bool m_flowActive = false;
    bool m_startRequested = false;
    bool m_reconnectRequested = false;
};
