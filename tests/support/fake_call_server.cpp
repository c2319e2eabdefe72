/*
 * Plays the call server for the desk's link over in-process connections: once install() swaps the
 * factory, every transport the link creates is a MemoryTransport bound to this server. Bytes the
 * desk writes pass through write() into received(), which logs them and decides whether to answer
 * with an ACK. Answers and server pushes reach the desk only through deliver(), which queues them
 * on the event loop. A connect can be held until releaseConnects() or destroy() emits
 * connectReleased. Transport and server refer to each other through QPointers, so either may be
 * gone when a queued step runs.
 */
#include "support/fake_call_server.h"

#include "runtime/app_error.h"

#include <QMetaObject>
#include <qcoro/qcorosignal.h>

MemoryTransport::MemoryTransport(FakeCallServer *server) : m_server(server) {}

MemoryTransport::~MemoryTransport() = default;

QCoro::Task<> MemoryTransport::connectTo(const QString &host, quint16 port)
{
    // A transport whose server is already destroyed fails every connect with this error and never
    // touches the server.
    if (!m_server)
        throw AppError(QStringLiteral("No call server"));
    // Counters and the target are recorded before any hold or refusal, so tests also see attempts
    // that were refused or cancelled.
    ++m_server->connectAttempts;
    m_server->lastHost = host;
    m_server->lastPort = port;
    if (m_server->holdConnects) {
        m_held = true;
        m_server->pending << QPointer<MemoryTransport>(this);
        // The coroutine suspends here: an empty text from releaseConnects() lets the connect go
        // on, and destroy()'s text makes it throw.
        const QString error = co_await qCoro(this, &MemoryTransport::connectReleased);
        m_held = false;
        if (!error.isEmpty())
            throw AppError(error);
        // The server may have been destroyed while the connect was held, so it is checked again.
        if (!m_server)
            throw AppError(QStringLiteral("No call server"));
    }
    // An empty host or port 0 is refused just like a closed server, with the server's refusal
    // text.
    if (!m_server->acceptConnections || host.isEmpty() || port == 0)
        throw AppError(m_server->refusal);
    m_open = true;
    ++m_server->connections;
    // The newest connection becomes current, so send() and the failure helpers reach only that
    // one; earlier connections stay in all.
    m_server->current = this;
    m_server->all << QPointer<MemoryTransport>(this);
    co_return;
}

void MemoryTransport::write(const QByteArray &bytes)
{
    // Writes after close(), destroy() or a peer close throw, as they would on a closed socket.
    if (!m_open)
        throw AppError(QStringLiteral("Socket is not connected"));
    if (m_server)
        m_server->received(this, bytes);
}

QCoro::Task<> MemoryTransport::close()
{
    m_open = false;
    closedByClient = true;
    co_return;
}

void MemoryTransport::destroy()
{
    m_open = false;
    destroyed = true;
    // A held connect is failed on a later loop turn, so the connect coroutine never resumes from
    // inside destroy() itself.
    if (m_held) {
        QPointer<MemoryTransport> self(this);
        QMetaObject::invokeMethod(
            this, [self] {
                if (self)
                    Q_EMIT self->connectReleased(QStringLiteral("Connection attempt cancelled"));
            },
            Qt::QueuedConnection);
    }
}

void MemoryTransport::deliver(const QByteArray &chunk)
{
    QPointer<MemoryTransport> self(this);
    QMetaObject::invokeMethod(
        this, [self, chunk] {
            // A chunk queued before a close or destroy is dropped when it runs, so nothing arrives
            // on a closed connection.
            if (self && self->m_open)
                Q_EMIT self->dataReceived(chunk);
        },
        Qt::QueuedConnection);
}

void MemoryTransport::reportFailure(const QString &error)
{
    Q_EMIT failed(error);
}

void MemoryTransport::reportPeerClosed()
{
    // The transport is marked closed before the signal, so peerClosed handlers already see
    // isOpen() return false.
    m_open = false;
    Q_EMIT peerClosed();
}

FakeCallServer::FakeCallServer() = default;

FakeCallServer::~FakeCallServer()
{
    // Puts back the factory that install() replaced; without install() nothing is touched.
    if (m_previous)
        transportFactory() = m_previous;
}

void FakeCallServer::install()
{
    m_previous = transportFactory();
    QPointer<FakeCallServer> self(this);
    // The factory captures a QPointer, so transports made after the server is gone get a null
    // server and fail their connects.
    transportFactory() = [self] { return std::unique_ptr<Transport>(new MemoryTransport(self.data())); };
}

void FakeCallServer::received(MemoryTransport *connection, const QByteArray &bytes)
{
    // Every write is logged first; a write that is neither a lone 0x05, a lone 0x06 nor a framed
    // record is only logged.
    writes << bytes;
    if (bytes == QByteArray(1, 0x05)) {
        ++enqCount;
        if (ackEnq)
            replyAck(connection);
        return;
    }
    if (bytes == QByteArray(1, 0x06)) {
        ++singleAcks;
        return;
    }
    // A write of 0x02, ABC, 0x03 yields the text ABC, and its time comes from clock, or 0 when no
    // clock is set.
    if (bytes.size() >= 2 && bytes.front() == 0x02 && bytes.back() == 0x03) {
        const QString text = QString::fromUtf8(bytes.mid(1, bytes.size() - 2));
        records << text;
        recordTimes << Millis(clock ? clock() : 0);
        const bool keepAlive = text == QLatin1String("AREYUTHERE");
        // Keep-alives depend on ackKeepAlive alone; any other record needs ackRecords and, when
        // ackRecord is set, its yes for that text.
        if (keepAlive ? ackKeepAlive : (ackRecords && (!ackRecord || ackRecord(text))))
            replyAck(connection);
    }
}

void FakeCallServer::replyAck(MemoryTransport *connection)
{
    QPointer<MemoryTransport> target(connection);
    // Even with no delay the ACK is queued by deliver(); with a delay it is queued only once the
    // timer fires, and it is dropped if the connection is gone by then.
    if (ackDelay.count() == 0) {
        target->deliver(QByteArray(1, 0x06));
        return;
    }
    TimerService::instance().singleShot(ackDelay, [target] {
        if (target)
            target->deliver(QByteArray(1, 0x06));
    });
}

void FakeCallServer::send(const QByteArray &chunk)
{
    if (current)
        current->deliver(chunk);
}

void FakeCallServer::closeConnection()
{
    if (current)
        current->reportPeerClosed();
}

void FakeCallServer::releaseConnects()
{
    // Cleared first so that connects started after the release are not held.
    holdConnects = false;
    for (const auto &connection : std::as_const(pending))
        if (connection && connection->m_held)
            Q_EMIT connection->connectReleased(QString());
    pending.clear();
}

int FakeCallServer::heldConnects() const
{
    int n = 0;
    // Only live transports still waiting count; entries that are destroyed or already resumed are
    // left out.
    for (const auto &connection : pending)
        n += connection && connection->m_held ? 1 : 0;
    return n;
}

void FakeCallServer::sendThenClose(const QByteArray &chunk)
{
    // Both steps are queued on the same transport, one after the other, so the desk receives the
    // chunk before the close.
    QPointer<MemoryTransport> target(current);
    if (!target)
        return;
    target->deliver(chunk);
    QMetaObject::invokeMethod(
        target, [target] {
            if (target)
                target->reportPeerClosed();
        },
        Qt::QueuedConnection);
}

void FakeCallServer::failConnection(const QString &error)
{
    if (current)
        current->reportFailure(error);
}

QStringList FakeCallServer::dataRecords() const
{
    QStringList out;
    // Keep-alive texts are filtered out so tests can compare data records alone.
    for (const auto &record : records)
        if (record != QLatin1String("AREYUTHERE"))
            out << record;
    return out;
}

int FakeCallServer::keepAliveCount() const
{
    return int(records.count(QStringLiteral("AREYUTHERE")));
}
