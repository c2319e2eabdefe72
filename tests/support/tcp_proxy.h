#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// Forwards 127.0.0.1:<port()> to a target port; setOnline(false) drops every connection and
// stops listening, so a client behind it sees the network gone, and setOnline(true) brings it
// back on the same port.
class TcpProxy : public QObject {
    Q_OBJECT
public:
    explicit TcpProxy(quint16 targetPort, QObject *parent = nullptr);
    quint16 port() const { return m_port; }
    void setOnline(bool online);
    bool isOnline() const { return m_server.isListening(); }

private:
    void accept();

    quint16 m_target;
    quint16 m_port = 0;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
};
