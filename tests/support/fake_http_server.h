#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>

// A scripted HTTP/1.1 server on 127.0.0.1 for client tests: every complete request is handed
// to the handler, whose answer (status and JSON body) is sent back and the connection closed.
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray authorization;
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body = "{}";
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit FakeHttpServer(Handler handler, QObject *parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    const QList<Request> &requests() const { return m_requests; }

private:
    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
};
