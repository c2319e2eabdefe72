#include "platform/tcp_transport.h"

#include "runtime/app_error.h"
#include "runtime/timer_service.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

TransportFactory &transportFactory()
{
    static TransportFactory factory = [] { return std::unique_ptr<Transport>(new TcpTransport()); };
    return factory;
}

TcpTransport::TcpTransport(QObject *parent) : Transport(parent), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        if (m_connecting) {
            m_connecting = false;
            Q_EMIT connectFinished(QString());
        }
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        // Each read is handed on as its own chunk, like the stream's data events.
        const QByteArray chunk = m_socket->readAll();
        if (!chunk.isEmpty())
            Q_EMIT dataReceived(chunk);
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (m_connecting) {
            m_connecting = false;
            Q_EMIT connectFinished(m_socket->errorString().isEmpty() ? QStringLiteral("connection failed")
                                                                     : m_socket->errorString());
            return;
        }
        if (m_closing)
            return;
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // reported by disconnected() as the peer's close
        Q_EMIT failed(m_socket->errorString());
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_closing)
            Q_EMIT peerClosed();
    });
}

TcpTransport::~TcpTransport()
{
    m_closing = true;
    m_socket->abort();
}

QCoro::Task<> TcpTransport::connectTo(const QString &host, quint16 port)
{
    m_connecting = true;
    QString error;
    bool finished = false;
    // The socket may report a failure before connectToHost() returns; catch that too.
    auto early = connect(this, &TcpTransport::connectFinished, this, [&](const QString &e) {
        finished = true;
        error = e;
    });
    m_socket->connectToHost(host, port);
    disconnect(early);
    if (!finished)
        error = co_await qCoro(this, &TcpTransport::connectFinished);
    if (!error.isEmpty())
        throw AppError(error);
}

void TcpTransport::write(const QByteArray &bytes)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        throw AppError(QStringLiteral("Socket is not connected"));
    if (m_socket->write(bytes) != bytes.size())
        throw AppError(m_socket->errorString());
}

QCoro::Task<> TcpTransport::close()
{
    m_closing = true;
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        co_return;
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        co_return;
    // A peer that stops reading could hold the flush forever; give up on the data after 5 s.
    QPointer<QTcpSocket> socket(m_socket);
    TimerHandle giveUp = TimerService::instance().singleShot(std::chrono::seconds(5), [socket] {
        if (socket)
            socket->abort();
    });
    co_await qCoro(m_socket, &QTcpSocket::disconnected);
    giveUp.cancel();
}

void TcpTransport::destroy()
{
    m_closing = true;
    m_socket->abort();
    if (m_connecting) {
        // A connect in progress ends now, as a failure, on the next turn of the loop.
        m_connecting = false;
        QMetaObject::invokeMethod(this, [this] { Q_EMIT connectFinished(QStringLiteral("Connection attempt cancelled")); },
                                  Qt::QueuedConnection);
    }
}

bool TcpTransport::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}
