/*
 * Drives the single link to the call server as coroutines on one thread. start() runs at most one
 * connection flow: it connects a Transport from transportFactory(), subscribes to its signals,
 * then runs the ENQ and AREYUTHERE handshakes, with doubling back-off waits and, once those run
 * out, a 60 s heal timer. Received chunks are split by ChunkReader into ACK and frame events, and
 * the awaiting flags route each ACK to the ENQ handshake, the AREYUTHERE handshake or the
 * QueueDataController in the ControllerRegistry. close() cancels by epoch: every flow step
 * compares m_cancelEpoch with the epoch its flow began under, while m_socketGeneration keeps late
 * error and close handlers off a newer socket.
 */
#include "socket_managers.h"

#include "controllers/connectivity_controller.h"
#include "controllers/queue_data_controller.h"
#include "link/current_server_address.h"
#include "logger.h"
#include "runtime/app_error.h"
#include "runtime/controller_registry.h"
#include "runtime/spawn.h"
#include "server_manager.h"

#include <QPointer>
#include <QStringList>
#include <qcoro/qcorosignal.h>

#include <coroutine>

using namespace std::chrono_literals;

namespace {
// The exception's what() read as UTF-8, for the log lines.
QString describe(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Clears a re-entry flag when a step ends, however it ends.
struct FlagGuard {
    bool &flag;
    // The guard lives in the coroutine frame, so the flag is cleared on co_return, on a thrown
    // exception and when a suspended coroutine's frame is destroyed.
    ~FlagGuard() { flag = false; }
};
} // namespace

SocketManager::SocketManager() = default;
// The keep-alive, heal and back-off timers hold callbacks that reach this object or one of its
// coroutines; cancelling them stops those callbacks from firing after destruction.
SocketManager::~SocketManager()
{
    if (m_areYouThereTimer)
        m_areYouThereTimer->cancel();
    m_healTimer.cancel();
    m_backOffTimer.cancel();
}

namespace {
// A function-local static pointer, so instance() and resetInstance() share one slot, which starts
// as null.
SocketManager *&instanceSlot()
{
    static SocketManager *_instance = nullptr;
    return _instance;
}
} // namespace

SocketManager &SocketManager::instance()
{
    // Created on first use and kept until resetInstance() deletes it.
    if (!instanceSlot())
        instanceSlot() = new SocketManager();
    return *instanceSlot();
}

void SocketManager::resetInstance()
{
    // Deleting null has no effect, so a reset before any instance() or a second reset does
    // nothing; clearing the slot makes the next instance() build a fresh object.
    delete instanceSlot();
    instanceSlot() = nullptr;
}

QByteArray SocketManager::frame(const QString &text)
{
    // A control character in a field (a name stored with one) would end the frame early or read
    // as an ACK at the call server: each goes out as a blank, so every field keeps its width.
    QString printable = text;
    // Only ASCII control characters are replaced, before UTF-8 encoding, so other characters keep
    // all their bytes. Example: "A\tB" goes out as 0x02, 'A', ' ', 'B', 0x03.
    for (QChar &c : printable)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    QByteArray bytes;
    bytes.append(STX);
    bytes.append(printable.toUtf8());
    bytes.append(ETX);
    return bytes;
}

QString SocketManager::printableText(const QByteArray &chunk)
{
    QString text;
    text.reserve(chunk.size());
    // Drops every byte outside 32..126, which includes each byte of a multi-byte UTF-8 character,
    // so the result is for logs only. Example: the bytes 2, 83, 84, 83, 3 give "STS".
    for (char byte : chunk) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 32 && value <= 126)
            text.append(QChar(value));
    }
    return text;
}

QString SocketManager::bytesText(const QByteArray &chunk)
{
    QStringList values;
    values.reserve(chunk.size());
    // The cast to unsigned char makes bytes above 127 print as 128..255 rather than as negative
    // numbers; an empty chunk gives "[]".
    for (char byte : chunk)
        values << QString::number(static_cast<unsigned char>(byte));
    return QLatin1Char('[') + values.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void SocketManager::_setEstablished(bool value)
{
    auto &registry = ControllerRegistry::instance();
    // With no ConnectivityController registered, the state is not reported anywhere and the link
    // runs on.
    if (registry.isRegistered<ConnectivityController>())
        registry.find<ConnectivityController>()->setConnectionEstablished(value);
}

QCoro::Task<> SocketManager::start()
{
    // A pending 60 s retry is dropped, because this start either joins the running flow or runs
    // its own.
    m_healTimer.cancel();
    // The loop checks again after each wake-up, since another start() may have begun a new flow
    // before this one resumed.
    while (m_flowActive) {
        if (!_flowCancelled()) {
            // The running flow owns the socket: wait for its outcome. It tries once more if it
            // ends without a link, so this start is not lost.
            Logger::info(QStringLiteral("Connection attempt already in progress. Waiting for its outcome."));
            m_startRequested = true;
            co_await qCoro(this, &SocketManager::flowEnded);
            co_return;
        }
        // A closed flow is still unwinding; this start runs its own once it is gone.
        co_await qCoro(this, &SocketManager::flowEnded);
    }
    // A link is already up, so no flow is needed.
    if (m_isListening)
        co_return;
    co_await _runFlow(false);
}

QCoro::Task<> SocketManager::_runFlow(bool healing)
{
    // The epoch is captured here; from now on any close() makes _flowCancelled() true for the rest
    // of this flow.
    m_flowActive = true;
    m_flowCancelEpoch = m_cancelEpoch;
    do {
        m_startRequested = false;
        co_await _connectWithRetries(healing);
        healing = false; // a start that joined gets the full set of attempts
    } while (m_startRequested && !m_isListening && !_flowCancelled());
    m_startRequested = false;
    m_flowActive = false;
    // Only a flow that ended without a link, and was not closed from outside, arms the heal timer.
    // flowEnded is emitted last, so waiting start() calls already see m_flowActive as false.
    if (!m_isListening && !_flowCancelled())
        _scheduleHeal();
    Q_EMIT flowEnded();
}

bool SocketManager::_hasCallServer() const
{
    // Both a configured host and a current call-server address are required; otherwise no heal is
    // scheduled.
    return !ServerManager::instance().host.isEmpty() && !currentServerAddress().isEmpty();
}

void SocketManager::_scheduleHeal()
{
    // Records wait while the call server is away (a reboot can take longer than the five
    // attempts): keep trying while the desk has a call server, until close() says otherwise.
    if (!_hasCallServer())
        return;
    Logger::info(QStringLiteral("No link to the call server. Trying again in 60 s."));
    m_healTimer = TimerService::instance().singleShot(healInterval, [this] {
        // This is checked again when the timer fires, since a start() may have run or linked in
        // the meantime. The retry runs with healing=true, so each heal makes exactly one attempt.
        if (m_flowActive || m_isListening)
            return;
        spawn(_runFlow(true));
    });
}

QCoro::Task<> SocketManager::_backOff(Millis wait)
{
    // A sleep that close() can end early, so a closed flow unwinds at once.
    struct Awaiter {
        SocketManager *self;
        Millis wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            // Both the timer and close(), through m_wakeBackOff, may call wake. The shared flag
            // makes sure the handle is resumed only once, whichever call comes first.
            auto fired = std::make_shared<bool>(false);
            auto wake = [handle, fired] {
                if (!*fired) {
                    *fired = true;
                    handle.resume();
                }
            };
            self->m_wakeBackOff = wake;
            self->m_backOffTimer = TimerService::instance().singleShot(wait, wake);
        }
        void await_resume() const noexcept {}
    };
    co_await Awaiter{this, wait};
    // Cleared after resuming, so close() no longer tries to wake a wait that has already ended.
    m_wakeBackOff = nullptr;
    m_backOffTimer = TimerHandle();
}

QCoro::Task<> SocketManager::_connectWithRetries(bool healing)
{
    bool again = true;
    while (again) {
        again = false;
        auto wait = 2s;
        // The waits double from 2 s: attempts fail with waits of 2, 4, 8, 16 and 32 s after them,
        // then wait becomes 64 s and the loop ends. That gives five attempts per round.
        while (!m_isListening && wait <= 60s) {
            if (_flowCancelled())
                co_return;
            // Host and port are read on every attempt, so a changed server setting applies to the
            // next attempt.
            const QString host = ServerManager::instance().host;
            const int port = ServerManager::instance().port;
            QString error;
            try {
                Logger::info(QStringLiteral("Attempting to connect to %1..%2.").arg(host).arg(port));
                // An out-of-range port is thrown into the same catch as a connect failure, so it
                // is logged and backed off like one.
                if (port <= 0 || port > 65535)
                    throw AppError(QStringLiteral("Invalid port %1").arg(port));
                // A socket left by a failed connection is released first, so the new
                // connection starts with a fresh handshake and a queue loaded from the table.
                if (m_socket)
                    co_await _close();
                std::unique_ptr<Transport> transport = transportFactory()();
                // Recorded so that close() can destroy a transport that is still connecting.
                m_connecting = transport.get();
                co_await transport->connectTo(host, quint16(port));
                m_connecting = nullptr;
                // close() may have run while connectTo was suspended; the epoch check catches
                // that.
                if (_flowCancelled()) {
                    // The link was closed while this attempt connected: do not reopen it.
                    transport->destroy();
                    Logger::info(QStringLiteral("Link closed during the connection attempt; dropping it."));
                    co_return;
                }
                m_socket = std::move(transport);
                // Handlers bound to an earlier socket compare against this counter and ignore the
                // new connection.
                ++m_socketGeneration;
                // Bytes of a partial frame left from an old socket must not join the new stream.
                m_reader.reset();
                // The link belongs to the call server that is current now; its queue sends
                // only that server's records.
                m_linkAddress = currentServerAddress();
                Logger::info(QStringLiteral("Connected..."));
                // Listening starts before the ENQ goes out, so the ENQ's ACK reaches _onAck.
                co_await _startListening();
                co_await _sendEnq();
                if (_flowCancelled())
                    co_return;
                // Set by _retryEnq or _retryAreYouThere(true) after they have already closed the
                // socket.
                if (m_reconnectRequested) {
                    // A handshake gave up and closed the link: start over from the first wait.
                    m_reconnectRequested = false;
                    again = true;
                    break;
                }
                // Up only when this connection's ENQ and AREYUTHERE were both acknowledged.
                if (m_socket && m_enqAckReceived && m_areYouThereAckReceived)
                    _setEstablished(true);
                co_return;
            } catch (const std::exception &e) {
                error = describe(e);
            }
            // The transport of a failed connect may already be gone, so close() must not reach it.
            m_connecting = nullptr;
            if (_flowCancelled())
                co_return;
            _setEstablished(false);
            Logger::error(QStringLiteral("Connection failed to %1:%2. Error: %3").arg(host).arg(port).arg(error));
            Logger::error(QStringLiteral("Connection attempt failed: ") + error);
            // Releases any socket this attempt left, and with it the queue, before the next
            // attempt.
            co_await _close();
            if (healing)
                co_return; // one attempt; the next comes 60 s later
            co_await _backOff(wait);
            wait *= 2;
        }
    }
}

void SocketManager::_detach(Transport *transport)
{
    // Cuts every signal of the transport to this object, so a closed or failed socket can no
    // longer reach the handlers.
    disconnect(transport, nullptr, this, nullptr);
}

QCoro::Task<> SocketManager::_startListening()
{
    if (!m_isListening && m_socket) {
        m_isListening = true;
        Transport *transport = m_socket.get();
        const quint64 generation = m_socketGeneration;
        // Data handlers carry no generation; _close() detaches an old socket before it goes, which
        // keeps its chunks away.
        connect(transport, &Transport::dataReceived, this, [this](const QByteArray &chunk) { spawn(handleChunk(chunk)); });
        connect(transport, &Transport::failed, this, [this, transport, generation](const QString &error) {
            _detach(transport); // the subscription ends with its first error
            spawn(_onError(error, generation));
        });
        connect(transport, &Transport::peerClosed, this, [this, transport, generation] {
            _detach(transport);
            spawn(_onDone(generation));
        });
        co_return;
    }
    // When already listening this only logs. With no socket it schedules a start() in 30 s.
    Logger::info(QStringLiteral("Already listening or socket is null"));
    if (!m_socket) {
        Logger::info(QStringLiteral("Socket is null. Attempting reconnection..."));
        TimerService::instance().singleShot(30s, [this] { spawn(start()); });
    }
}

// The chunk is taken by value, so it lives in the coroutine frame for the whole spawned call.
QCoro::Task<> SocketManager::handleChunk(QByteArray chunk)
{
    Logger::info(QStringLiteral("Filtered message: ") + printableText(chunk));
    Logger::info(QStringLiteral("Message: ") + bytesText(chunk));
    // Every ACK byte and every whole frame counts, in order, wherever the chunks split them.
    for (const auto &event : m_reader.feed(chunk)) {
        // An ACK event passes the whole chunk, which _onAck uses only for its log line.
        if (event.kind == ChunkReader::Event::Ack)
            _onAck(chunk);
        else
            _onFrame(event.body);
    }
    co_return;
}

void SocketManager::_onAck(const QByteArray &chunk)
{
    // The order matters: while a handshake waits, an ACK is taken as its answer and never reaches
    // the queue.
    if (m_awaitingEnqAck) {
        Logger::info(QStringLiteral("ACK received: ") + bytesText(chunk));
        m_enqAckReceived = true;
        m_awaitingEnqAck = false;
        return;
    }
    if (m_awaitingAreYouThereAck) {
        m_awaitingAreYouThereAck = false;
        m_areYouThereAckReceived = true;
        // The queue is registered once per link, on the first AREYUTHERE ACK; disposeResources()
        // sets the count back to 0.
        if (m_queueRegistrationCount == 0) {
            _registerQueueDataController();
            ++m_queueRegistrationCount;
        }
        return;
    }
    auto &registry = ControllerRegistry::instance();
    if (!registry.isRegistered<QueueDataController>())
        return;
    QueueDataController *queue = registry.find<QueueDataController>();
    // An ACK that arrives while no record is being sent is ignored.
    if (!queue->isSending.value())
        return;
    // A record ACK also cancels the periodic keep-alive.
    if (m_areYouThereTimer)
        m_areYouThereTimer->cancel();
    queue->noteAck();
    // The write sequence is captured now, so the delayed apply can tell whether the same record is
    // still pending.
    spawn(_applyRecordAck(queue->writeSequence()));
}

QCoro::Task<> SocketManager::_applyRecordAck(quint64 written)
{
    // The QPointer becomes null if disposeResources() removes the queue during the one-second
    // sleep.
    QPointer<QueueDataController> queue = ControllerRegistry::instance().find<QueueDataController>();
    co_await TimerService::instance().sleep(1s);
    // A second ACK inside the same second, or one for a record already replaced, must not
    // acknowledge the record written after it.
    if (!queue || !queue->isSending.value() || queue->writeSequence() != written)
        co_return;
    queue->isSending = false;
    queue->setMessageAckRcvd(true);
}

void SocketManager::_onFrame(const QByteArray &body)
{
    // Only frames whose printable text starts with "STS" are acknowledged.
    if (!printableText(body).startsWith(QStringLiteral("STS")))
        return; // no other record comes from the call server
    if (m_socket) {
        try {
            m_socket->write(QByteArray(1, ACK));
        } catch (const std::exception &e) {
            // A write failure is logged rather than thrown, so the remaining events of the chunk
            // are still handled.
            Logger::error(QStringLiteral("Socket error: ") + describe(e));
        }
    }
    // The frame is logged with STX and ETX around its body, as in "[2, 83, 84, 83, 3]".
    Logger::info(QStringLiteral("STS received: ") + bytesText(STX + body + ETX));
}

QCoro::Task<> SocketManager::_onError(QString error, quint64 generation)
{
    Logger::error(QStringLiteral("Socket error: ") + error);
    // The link is marked down at once, before the teardown that follows the 5 s wait.
    _setEstablished(false);
    m_isListening = false;
    co_await TimerService::instance().sleep(5s);
    // Only the failed connection is torn down; a newer one belongs to another flow.
    if (m_socket && m_socketGeneration == generation) {
        m_socket->destroy();
        co_await _close();
    }
    co_await TimerService::instance().sleep(6s);
    co_await start();
}

QCoro::Task<> SocketManager::_onDone(quint64 generation)
{
    Logger::info(QStringLiteral("Server closed connection"));
    // The generation is checked before any flag is touched, so a late close of an old socket
    // cannot mark the newer link down.
    if (m_socketGeneration != generation)
        co_return;
    m_isListening = false;
    _setEstablished(false);
    // Release as on an error: the old socket is closed and the queue dropped (an ACK that came
    // before the close is applied first), so the next link's queue reloads every record that
    // still waits from the table.
    co_await _close();
    co_await TimerService::instance().sleep(5s);
    co_await start();
}

QCoro::Task<> SocketManager::_sendEnq()
{
    // A second call during the 3 s wait returns at once; FlagGuard clears the flag on every exit.
    if (m_isSendingEnq) {
        Logger::warn(QStringLiteral("ENQ is already being sent. Skipping duplicate call."));
        co_return;
    }
    m_isSendingEnq = true;
    FlagGuard guard{m_isSendingEnq};
    QString error;
    try {
        if (!m_socket) {
            Logger::error(QStringLiteral("Socket is not initialized. Cannot send ENQ."));
            co_return;
        }
        m_enqAckReceived = false; // only this ENQ's ACK counts
        m_socket->write(QByteArray(1, ENQ));
        Logger::info(QStringLiteral("Sending ENQ to the server..."));
        m_awaitingEnqAck = true;
        co_await TimerService::instance().sleep(3s);
        if (m_enqAckReceived) {
            Logger::info(QStringLiteral("ACK received for ENQ. Proceeding with AREYUTHERE..."));
            // withinFlow=true means a failed AREYUTHERE asks the running flow to reconnect instead
            // of starting a nested flow.
            co_await _sendAreYouThereMessage(true);
        } else {
            _setEstablished(false);
            Logger::warn(QStringLiteral("No ACK received for ENQ. Retrying..."));
            co_await _retryEnq();
        }
    } catch (const std::exception &e) {
        error = describe(e);
    }
    if (!error.isNull())
        Logger::error(QStringLiteral("Error while sending ENQ: ") + error);
}

QCoro::Task<> SocketManager::_retryEnq()
{
    if (m_isRetryingEnq) {
        Logger::warn(QStringLiteral("ENQ retry already in progress. Skipping duplicate call."));
        co_return;
    }
    m_isRetryingEnq = true;
    FlagGuard guard{m_isRetryingEnq};
    int attempt = 0;
    // Up to five more ENQs with 3 s each. The loop also stops when m_awaitingEnqAck is cleared,
    // either by the ACK in _onAck or by _close().
    while (m_awaitingEnqAck && attempt < 5) {
        ++attempt;
        Logger::info(QStringLiteral("Retrying ENQ attempt %1...").arg(attempt));
        if (!m_socket) {
            Logger::error(QStringLiteral("Socket is not initialized. Cannot retry ENQ."));
            break;
        }
        QString error;
        try {
            m_enqAckReceived = false;
            m_socket->write(QByteArray(1, ENQ));
        } catch (const std::exception &e) {
            error = describe(e);
        }
        if (!error.isNull()) {
            Logger::error(QStringLiteral("Error during ENQ retry attempt %1: %2").arg(attempt).arg(error));
            // A failed write moves straight to the next attempt without the 3 s wait.
            continue;
        }
        co_await TimerService::instance().sleep(3s);
        if (m_enqAckReceived) {
            Logger::info(QStringLiteral("ACK received for ENQ after %1 attempts.").arg(attempt));
            co_await _sendAreYouThereMessage(true);
            co_return;
        }
    }
    // Still waiting means every retry went unanswered, or the socket was gone. Its caller
    // _connectWithRetries sees the flag after these 3 s and starts a new round.
    if (m_awaitingEnqAck) {
        _setEstablished(false);
        Logger::error(QStringLiteral("Max ENQ retries reached. Closing connection and attempting to reconnect..."));
        co_await _close();
        co_await TimerService::instance().sleep(3s);
        m_reconnectRequested = true; // the connection flow starts over
    }
}

QCoro::Task<> SocketManager::_sendAreYouThereMessage(bool withinFlow)
{
    if (!m_socket) {
        Logger::warn(QStringLiteral("Socket is null, cannot send AREYUTHERE"));
        co_return;
    }
    QString error;
    try {
        m_areYouThereAckReceived = false; // only this keep-alive's ACK counts
        m_socket->write(frame(QStringLiteral("AREYUTHERE")));
        m_awaitingAreYouThereAck = true;
        Logger::info(QStringLiteral("Sent 'AREYUTHERE'"));
        co_await TimerService::instance().sleep(3s);
        if (!m_areYouThereAckReceived) {
            Logger::info(QStringLiteral("No ACK received for AREYUTHERE, retrying..."));
            co_await _retryAreYouThere(withinFlow);
        }
    } catch (const std::exception &e) {
        error = describe(e);
    }
    if (!error.isNull())
        Logger::error(QStringLiteral("Error sending \"AREYUTHERE\": ") + error);
}

QCoro::Task<> SocketManager::_retryAreYouThere(bool withinFlow)
{
    if (!m_socket) {
        _setEstablished(false);
        Logger::error(QStringLiteral("Socket is not initialized. Unable to retry AREYUTHERE."));
        co_return;
    }
    if (m_isRetryingAreYouThere) {
        Logger::warn(QStringLiteral("Already retrying AREYUTHERE. Skipping new retry process."));
        co_return;
    }
    m_isRetryingAreYouThere = true;
    FlagGuard guard{m_isRetryingAreYouThere};
    const QString failurePrefix = QStringLiteral("Error during AREYUTHERE retry process: ");
    int attempt = 0;
    // Five more AREYUTHEREs, 3 s apart; the loop stops early once _onAck or _close() clears the
    // awaiting flag.
    while (m_awaitingAreYouThereAck && attempt < 5) {
        ++attempt;
        Logger::info(QStringLiteral("Retrying AREYUTHERE attempt %1...").arg(attempt));
        QString error;
        try {
            if (m_socket) {
                m_areYouThereAckReceived = false;
                m_socket->write(frame(QStringLiteral("AREYUTHERE")));
            }
        } catch (const std::exception &e) {
            error = describe(e);
        }
        // Unlike the ENQ retries, a failed write here ends the retries at once.
        if (!error.isNull()) {
            _setEstablished(false);
            Logger::error(failurePrefix + error);
            co_return;
        }
        co_await TimerService::instance().sleep(3s);
        if (m_areYouThereAckReceived) {
            // The link counts as up only when the ENQ of this connection was acknowledged as well.
            if (m_socket && m_enqAckReceived)
                _setEstablished(true);
            Logger::info(QStringLiteral("ACK received for AREYUTHERE after %1 attempts.").arg(attempt));
            co_return;
        }
    }
    if (!m_awaitingAreYouThereAck)
        co_return;
    _setEstablished(false);
    Logger::error(QStringLiteral("Max AREYUTHERE retries reached. Closing connection and reconnecting..."));
    QString error;
    try {
        co_await _close();
        co_await TimerService::instance().sleep(3s);
        // Inside a flow, setting the flag hands the reconnect to _connectWithRetries. From the
        // keep-alive timer no flow is running, so a new one starts.
        if (withinFlow)
            m_reconnectRequested = true;
        else
            co_await start();
    } catch (const std::exception &e) {
        error = describe(e);
    }
    if (!error.isNull())
        Logger::error(failurePrefix + error);
}

void SocketManager::startAreYouThereTimer()
{
    // Only one keep-alive timer runs at a time; each tick spawns an AREYUTHERE with
    // withinFlow=false.
    if (keepAliveActive()) {
        Logger::warn(QStringLiteral("Are You There timer is already running. Skipping new start."));
        return;
    }
    m_areYouThereTimer = std::make_unique<TimerHandle>(
        TimerService::instance().periodic(60s, [this] { spawn(_sendAreYouThereMessage(false)); }));
    Logger::info(QStringLiteral("Are You There timer started..."));
}

QCoro::Task<> SocketManager::stopTimer()
{
    // The handle is dropped as well as cancelled, so keepAliveActive() is false and a later start
    // creates a new timer.
    if (m_areYouThereTimer) {
        m_areYouThereTimer->cancel();
        m_areYouThereTimer.reset();
    }
    Logger::info(QStringLiteral("Timer stopped successfully."));
    co_await TimerService::instance().sleep(3s);
}

QCoro::Task<> SocketManager::close()
{
    // From outside the link: the running connection flow stops, its pending connect and its
    // back-off wait are cut short, and no retry follows.
    ++m_cancelEpoch;
    m_healTimer.cancel();
    if (m_connecting)
        m_connecting->destroy();
    if (m_wakeBackOff) {
        m_backOffTimer.cancel();
        // The wake is queued for the event loop instead of being run inside close(). std::exchange
        // clears the member, so it is called once at most.
        QMetaObject::invokeMethod(this, std::exchange(m_wakeBackOff, nullptr), Qt::QueuedConnection);
    }
    co_await _close();
}

QCoro::Task<> SocketManager::closeKeepingRetries()
{
    co_await close();
    // close() has just cancelled the heal timer; this arms a new one, but only if a call server is
    // set.
    _scheduleHeal();
}

QCoro::Task<> SocketManager::closeAfterDelivery(Millis bound)
{
    // Polls every 500 ms. With the default bound of 30000 ms there are at most 60 polls, and
    // polling stops sooner once the socket is gone or the queue is idle or unregistered.
    const Millis step{500};
    Millis waited{0};
    auto &registry = ControllerRegistry::instance();
    while (waited < bound && m_socket && registry.isRegistered<QueueDataController>()
           && !registry.find<QueueDataController>()->isIdle()) {
        if (waited.count() == 0)
            Logger::info(QStringLiteral("Delivering the queued records before the link closes."));
        co_await TimerService::instance().sleep(step);
        waited += step;
    }
    co_await close();
}

QCoro::Task<> SocketManager::_close()
{
    Logger::info(QStringLiteral("Shutting down the socket connection"));
    if (keepAliveActive()) {
        // Cancelled but still held; stopTimer() and disposeResources() are what drop the handle.
        m_areYouThereTimer->cancel();
        Logger::info(QStringLiteral("Are You There timer canceled."));
    }
    if (!m_socket) {
        Logger::info(QStringLiteral("Socket was already null"));
    } else {
        QString error;
        QString trace;
        try {
            // Taken out of the field first so no other flow writes to a closing socket.
            std::unique_ptr<Transport> closing = std::move(m_socket);
            _detach(closing.get());
            co_await closing->close();
            // Ownership is released to Qt, which deletes the transport from the event loop rather
            // than here.
            closing.release()->deleteLater();
            Logger::info(QStringLiteral("Socket successfully closed"));
            // Runs only after a socket was really closed; with no socket the queue and the other
            // flags stay as they are.
            co_await disposeResources();
        } catch (const AppError &e) {
            error = e.message();
            trace = e.stackTrace();
        } catch (const std::exception &e) {
            error = describe(e);
            trace = captureStackTrace();
        }
        if (!error.isNull())
            Logger::error(QStringLiteral("Error closing socket: ") + error + QStringLiteral("\n") + trace);
    }
    // These three are cleared on every path, with or without a socket.
    m_awaitingAreYouThereAck = false;
    m_awaitingEnqAck = false;
    m_isListening = false;
    Logger::info(QStringLiteral("Flags reset after socket closure."));
}

QCoro::Task<> SocketManager::disposeResources()
{
    if (m_areYouThereTimer) {
        m_areYouThereTimer->cancel();
        m_areYouThereTimer.reset();
    }
    m_awaitingAreYouThereAck = false;
    m_awaitingEnqAck = false;
    m_isListening = false;
    m_queueRegistrationCount = 0;
    m_areYouThereAckReceived = false;
    m_enqAckReceived = false;
    // The re-entry flags are cleared here too, so a new link's handshake is not turned away by a
    // coroutine of the old one.
    m_isRetryingAreYouThere = false;
    m_isSendingEnq = false;
    m_isRetryingEnq = false;
    m_reader.reset();
    auto &registry = ControllerRegistry::instance();
    if (!registry.isRegistered<QueueDataController>())
        co_return;
    // An ACK that arrived before the link ended still counts: its record is marked before the
    // queue goes, so the next link does not send it again.
    QPointer<QueueDataController> queue = registry.find<QueueDataController>();
    // The queue may be removed or replaced while this waits, hence the checks that follow.
    co_await queue->settleNotedAck();
    // Only the instance read before the wait is removed; a queue registered meanwhile for a newer
    // link stays.
    if (queue && registry.isRegistered<QueueDataController>() && registry.find<QueueDataController>() == queue.data()) {
        registry.remove<QueueDataController>(true);
        Logger::info(QStringLiteral("Previous QueueDataController instance deleted."));
    }
}

void SocketManager::_registerQueueDataController()
{
    Logger::info(QStringLiteral("Attempting to register QueueDataController..."));
    auto &registry = ControllerRegistry::instance();
    if (registry.isRegistered<QueueDataController>()) {
        Logger::info(QStringLiteral("QueueDataController already registered."));
        return;
    }
    auto queue = std::make_unique<QueueDataController>();
    // The queue is tied to the address the link was opened for and sends only that server's
    // records.
    queue->address = m_linkAddress;
    registry.put<QueueDataController>(std::move(queue), true);
    Logger::info(QStringLiteral("QueueDataController registered successfully."));
}
