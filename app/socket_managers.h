#pragma once

#include "platform/transport.h"
#include "runtime/timer_service.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

// The one link to the Orvel call server: connects with bounded attempts, does the ENQ and
// AREYUTHERE handshakes, keeps the link alive, answers status records, hands record ACKs to
// the outgoing queue and reconnects after errors, a peer close or an unanswered handshake.
//
// Only one connection flow owns the socket at a time: a start() while another flow runs is
// remembered and runs once that flow ends without a link, instead of replacing its socket.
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
    QCoro::Task<> disposeResources();
    // Cancels the keep-alive, then waits 3 s.
    QCoro::Task<> stopTimer();
    void startAreYouThereTimer();

    // The open connection or nullptr.
    Transport *socket() const { return m_socket.get(); }

    // STX + text (UTF-8) + ETX.
    static QByteArray frame(const QString &text);
    // The bytes 32..126 of a chunk, in order, as text.
    static QString printableText(const QByteArray &chunk);
    // "[6, 2, 83]": the chunk's bytes as decimal values.
    static QString bytesText(const QByteArray &chunk);

    // The data handler, one call per received chunk (public for the fuzzer and tests).
    QCoro::Task<> handleChunk(QByteArray chunk);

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

private:
    QCoro::Task<> _connectWithRetries();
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
    quint64 m_closeEpoch = 0;       // bumped by every close(); voids attempts begun before it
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
