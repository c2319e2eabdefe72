/*
 * Runs a local TCP relay. Each accepted client gets its own upstream socket to the target port,
 * and bytes are copied both ways. A disconnect on either side closes the other, and each socket
 * deletes itself once disconnected. Going offline closes the server and aborts the tracked
 * sockets.
 */
#include "support/tcp_proxy.h"

TcpProxy::TcpProxy(quint16 targetPort, QObject *parent) : QObject(parent), m_target(targetPort)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpProxy::accept);
    // Port 0 lets the system pick a free port; it is kept so setOnline(true) can listen on the
    // same one again.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
}

void TcpProxy::setOnline(bool online)
{
    if (online == isOnline())
        return;
    if (online) {
        m_server.listen(QHostAddress::LocalHost, m_port);
        return;
    }
    m_server.close();
    // Sockets already deleted show up as null QPointers and are skipped.
    for (const auto &socket : m_sockets)
        if (socket)
            socket->abort();
    m_sockets.clear();
}

void TcpProxy::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        auto *upstream = new QTcpSocket(this);
        client->setParent(this);
        m_sockets << client << upstream;
        connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] {
            if (upstream->state() == QAbstractSocket::ConnectedState)
                upstream->write(client->readAll());
        });
        // Bytes the client sent before the upstream connected stay buffered in the client and are
        // flushed here once the connection is made.
        connect(upstream, &QTcpSocket::connected, client, [client, upstream] { upstream->write(client->readAll()); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(client, &QTcpSocket::disconnected, upstream, [upstream] { upstream->disconnectFromHost(); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(upstream, &QTcpSocket::disconnected, upstream, &QObject::deleteLater);
        upstream->connectToHost(QHostAddress::LocalHost, m_target);
    }
}
