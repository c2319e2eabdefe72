#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// One byte-stream connection to the call server. Production uses TCP; unit tests use an
// in-memory peer. Signals are emitted on the module's event loop.
class Transport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Transport() override = default;

    // Opens the connection; fails with an AppError carrying the platform's reason.
    virtual QCoro::Task<> connectTo(const QString &host, quint16 port) = 0;
    // Queues bytes for sending; fails when the connection is not open.
    virtual void write(const QByteArray &bytes) = 0;
    // Orderly shutdown: pending bytes are flushed, then the connection closes.
    virtual QCoro::Task<> close() = 0;
    // Drops the connection at once, without flushing.
    virtual void destroy() = 0;
    virtual bool isOpen() const = 0;

Q_SIGNALS:
    // One chunk as it came off the wire; chunk boundaries are not record boundaries.
    void dataReceived(const QByteArray &chunk);
    // The connection failed while open.
    void failed(const QString &error);
    // The peer closed the connection.
    void peerClosed();
};

using TransportFactory = std::function<std::unique_ptr<Transport>()>;

// The factory the link uses for every connection attempt; TCP unless a test installs another.
TransportFactory &transportFactory();
