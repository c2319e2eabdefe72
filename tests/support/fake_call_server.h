#pragma once

#include "platform/transport.h"
#include "runtime/timer_service.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class FakeCallServer;

// One in-memory connection to a FakeCallServer. Replies travel as queued events, never
// inside write(), as they would over a socket.
class MemoryTransport final : public Transport {
    Q_OBJECT
public:
    explicit MemoryTransport(FakeCallServer *server);
    ~MemoryTransport() override;

    QCoro::Task<> connectTo(const QString &host, quint16 port) override;
    void write(const QByteArray &bytes) override;
    QCoro::Task<> close() override;
    void destroy() override;
    bool isOpen() const override { return m_open; }

    // Server side.
    void deliver(const QByteArray &chunk);
    void reportFailure(const QString &error);
    void reportPeerClosed();

    bool closedByClient = false;
    bool destroyed = false;

Q_SIGNALS:
    // A held connect ends: with "" it succeeds, with a text it fails with that error.
    void connectReleased(const QString &error);

private:
    friend class FakeCallServer;
    QPointer<FakeCallServer> m_server;
    bool m_open = false;
    bool m_held = false;
};

// The call server as unit tests see it: records every byte the desk writes, answers ENQ and
// framed records with ACK when told to, and can push chunks, fail or close the connection.
class FakeCallServer : public QObject {
    Q_OBJECT
public:
    FakeCallServer();
    ~FakeCallServer() override;

    // Installs this server as the link's transport factory (restored on destruction).
    void install();

    bool acceptConnections = true;
    // Connects wait until releaseConnects() (or until the link destroys the transport), as a
    // TCP connect to a host that does not answer does.
    bool holdConnects = false;
    void releaseConnects();
    int heldConnects() const;
    QString refusal = QStringLiteral("Connection refused");
    bool ackEnq = true;
    bool ackKeepAlive = true;
    bool ackRecords = true;
    Millis ackDelay{0};
    // Returns false to drop the ACK of that record text (its write is still recorded).
    std::function<bool(const QString &record)> ackRecord;

    int connectAttempts = 0;
    int connections = 0;
    QString lastHost;
    quint16 lastPort = 0;
    QList<QByteArray> writes;   // every write of every connection, in order
    QStringList records;        // framed texts received (keep-alives included)
    QList<Millis> recordTimes;  // virtual time of each record, from the clock's start
    int enqCount = 0;
    int singleAcks = 0;         // lone ACK bytes the desk wrote (answers to status records)

    QPointer<MemoryTransport> current;
    QList<QPointer<MemoryTransport>> pending; // connects held by holdConnects
    QList<QPointer<MemoryTransport>> all;

    // Pushes a chunk to the desk over the current connection.
    void send(const QByteArray &chunk);
    void sendAck() { send(QByteArray(1, 0x06)); }
    void closeConnection();
    // The chunk, then the peer's close right behind it, in that order on the loop.
    void sendThenClose(const QByteArray &chunk);
    void failConnection(const QString &error = QStringLiteral("Connection reset by peer"));

    QStringList dataRecords() const;      // records without the keep-alives
    int keepAliveCount() const;

    std::function<qint64()> clock; // virtual ms, for recordTimes

private:
    friend class MemoryTransport;
    void received(MemoryTransport *connection, const QByteArray &bytes);
    void replyAck(MemoryTransport *connection);
    TransportFactory m_previous;
};
