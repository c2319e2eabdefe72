#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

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
        // Sends nothing and keeps the connection open: a hung server, or a request the test
        // answers later with release().
        bool hold = false;
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit FakeHttpServer(Handler handler, QObject *parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    const QList<Request> &requests() const { return m_requests; }
    // Requests held open and not yet released, oldest first.
    int held() const { return int(m_held.size()); }
    // Answers the oldest held request.
    void release(const Answer &answer);

private:
    static void reply(QTcpSocket *socket, const Answer &answer);
    QList<QPointer<QTcpSocket>> m_held;
    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
};
