/*
 * Implements the scripted HTTP server. Each accepted socket gets its own buffer, which collects
 * bytes until a whole request is there: the headers plus Content-Length bytes of body. The request
 * is then parsed, recorded and passed to the handler. The handler's answer is written at once or,
 * when held, the socket is parked until release().
 */
#include "support/fake_http_server.h"

#include <QTcpSocket>

FakeHttpServer::FakeHttpServer(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                // Returns while the header end has not arrived; the next readyRead appends the
                // rest and parses again.
                if (headerEnd < 0)
                    return;
                const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
                Request request;
                // From a request line such as GET /x HTTP/1.1, method becomes GET and path becomes
                // /x.
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.path = first.value(1);
                qsizetype length = 0;
                for (const QByteArray &line : lines) {
                    const qsizetype colon = line.indexOf(':');
                    const QByteArray name = line.left(colon).trimmed().toLower();
                    const QByteArray value = line.mid(colon + 1).trimmed();
                    if (name == "content-length")
                        length = value.toLongLong();
                    else if (name == "authorization")
                        request.authorization = value;
                }
                // Returns while the body is shorter than Content-Length (0 when the header is
                // absent).
                if (buffer->size() < headerEnd + 4 + length)
                    return;
                request.body = buffer->mid(headerEnd + 4, length);
                buffer->clear();
                m_requests.append(request);
                const Answer answer = m_handler(request);
                if (answer.hold)
                    m_held.append(socket);
                else
                    reply(socket, answer);
            });
        }
    });
}

void FakeHttpServer::reply(QTcpSocket *socket, const Answer &answer)
{
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: application/json\r\n"
                  "Connection: close\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    // The Connection: close header plus the disconnect end the exchange, so each socket carries a
    // single answered request.
    socket->disconnectFromHost();
}

void FakeHttpServer::release(const Answer &answer)
{
    while (!m_held.isEmpty()) {
        // Held sockets that the client closed have been deleted, so their null entries are skipped
        // and only the oldest live one is answered.
        QPointer<QTcpSocket> socket = m_held.takeFirst();
        if (socket) {
            reply(socket, answer);
            return;
        }
    }
}
