/*
 * Runs a TCP server that reads records framed between STX and ETX bytes, answers them with ACK,
 * and can be told to misbehave in set ways. Each accepted socket keeps a byte buffer in a dynamic
 * property and may get per-socket timers for status records and garbage. Its readyRead feeds
 * onData, which cuts out complete frames and passes each to handleRecord. handleRecord counts data
 * records and picks one outcome for each: close, drop, ACK then close, a chaos roll, or an ACK
 * after a status burst. Delayed writes hold a QPointer and recheck the connection state, and every
 * event is printed as one flushed stdout line.
 */
#include "call_server.h"

#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

namespace {
constexpr char ENQ = 0x05;
constexpr char ACK = 0x06;
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
const char *kBuffer = "frameBuffer";
} // namespace

CallServer::CallServer(SimOptions options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    // A zero seed leaves m_chaos null, and handleRecord and sendStatus test it before rolling.
    if (m_options.chaosSeed != 0)
        m_chaos = std::make_unique<QRandomGenerator>(m_options.chaosSeed);
    connect(&m_server, &QTcpServer::newConnection, this, &CallServer::accept);
}

bool CallServer::listen()
{
    if (!m_server.listen(m_options.address, m_options.port)) {
        std::fprintf(stderr, "cannot listen on %s:%u: %s\n", qPrintable(m_options.address.toString()),
                     unsigned(m_options.port), qPrintable(m_server.errorString()));
        return false;
    }
    // The bound port is printed rather than the option, so port 0 reports the port actually
    // chosen.
    print("LISTENING", (m_server.serverAddress().toString() + QLatin1Char(' ') + QString::number(m_server.serverPort())).toUtf8());
    return true;
}

void CallServer::print(const char *event, const QByteArray &payload)
{
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8();
    // The default payload is a null QByteArray, so events without a payload print only the time
    // and the event name.
    if (payload.isNull())
        std::fprintf(stdout, "%s %s\n", time.constData(), event);
    else
        std::fprintf(stdout, "%s %s %s\n", time.constData(), event, payload.constData());
    // Flushing each line keeps the output visible at once when stdout is a pipe.
    std::fflush(stdout);
}

void CallServer::accept()
{
    // This loops because one newConnection signal can cover several pending sockets.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The partial-frame buffer lives on the socket itself, so it goes away with the socket and
        // needs no map keyed by socket.
        socket->setProperty(kBuffer, QByteArray());
        print("CONNECTED", (socket->peerAddress().toString() + QLatin1Char(':') + QString::number(socket->peerPort())).toUtf8());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            print("DISCONNECTED");
            // The socket is still inside its own signal here, so it is not deleted at once; its
            // timers are its children and go with it.
            socket->deleteLater();
        });
        if (m_options.stsEveryMs > 0) {
            // Parenting the timer to the socket stops it when the socket is deleted, so the lambda
            // never fires on a freed socket.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, this, [this, socket] { sendStatus(socket); });
            timer->start(m_options.stsEveryMs);
        }
        if (m_options.garbageEveryMs > 0) {
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, this, [this, socket] { sendGarbage(socket); });
            timer->start(m_options.garbageEveryMs);
        }
    }
}

void CallServer::onData(QTcpSocket *socket)
{
    // The stream is re-framed here: control bytes outside a frame, records between STX and ETX.
    QByteArray buffer = socket->property(kBuffer).toByteArray() + socket->readAll();
    qsizetype i = 0;
    while (i < buffer.size()) {
        const char byte = buffer.at(i);
        if (byte == STX) {
            const qsizetype end = buffer.indexOf(ETX, i + 1);
            if (end < 0)
                break; // wait for the rest of the frame
            const QByteArray body = buffer.mid(i + 1, end - i - 1);
            i = end + 1;
            handleRecord(socket, body);
            // handleRecord may have closed the socket; returning here drops the rest of the buffer
            // instead of answering on a closed connection.
            if (socket->state() != QAbstractSocket::ConnectedState)
                return;
            continue;
        }
        ++i;
        // Any byte other than STX, ENQ or ACK outside a frame, such as garbage, is skipped one at
        // a time.
        if (byte == ENQ) {
            print("ENQ");
            if (!m_options.silent)
                ack(socket, 0);
        } else if (byte == ACK) {
            print("ACK-FROM-DESK");
        }
    }
    // The unread tail, starting at an unclosed STX, is kept for the next readyRead; for example,
    // STX A B ETX STX C handles record AB and keeps STX C.
    socket->setProperty(kBuffer, buffer.mid(i));
}

void CallServer::handleRecord(QTcpSocket *socket, const QByteArray &body)
{
    print("RECORD", body);
    // AREYUTHERE gets a bare ACK, is not counted as a data record and never reaches the close or
    // drop rules.
    if (body == "AREYUTHERE") {
        if (!m_options.silent)
            ack(socket, 0);
        return;
    }
    // The counter is shared by all connections, so the Nth record counts from server start, and
    // closeAfter and ackThenClose fire at most once per process.
    const int n = ++m_dataRecords;
    if (m_options.closeAfter > 0 && !m_closedOnce && n >= m_options.closeAfter) {
        m_closedOnce = true;
        closeNow(socket);
        return;
    }
    // Silent mode still counts records and still honours closeAfter, which is checked before it.
    if (m_options.silent)
        return;
    if (m_options.ackThenClose > 0 && !m_ackClosedOnce && n >= m_options.ackThenClose) {
        // The peer-close race: the ACK leaves, and the connection ends right behind it.
        m_ackClosedOnce = true;
        ackRecord(socket, body, 0, false);
        closeNow(socket);
        return;
    }
    if (m_chaos) {
        // The roll is 0 to 99: 0-11 drops the ACK, 12-15 closes without an ACK, 16-19 sends the
        // ACK then closes, 20-39 sends the ACK with a status record, and 40-99 sends a plain ACK;
        // the drop, delay and burst options are not used here.
        const int roll = int(m_chaos->bounded(100));
        if (roll < 12) {
            print("ACK-DROPPED", body);
            return;
        }
        if (roll < 16) {
            closeNow(socket);
            return;
        }
        if (roll < 20) {
            ackRecord(socket, body, 0, false);
            closeNow(socket);
            return;
        }
        ackRecord(socket, body, 0, roll < 40);
        return;
    }
    // For example, with dropFirst 2 and dropEvery 3, records 1, 2, 3, 6 and 9 lose their ACK.
    const bool drop = (m_options.dropFirst > 0 && n <= m_options.dropFirst)
                      || (m_options.dropEvery > 0 && n % m_options.dropEvery == 0);
    if (drop) {
        print("ACK-DROPPED", body);
        return;
    }
    QPointer<QTcpSocket> target(socket);
    int delay = m_options.ackDelayMs;
    // A burst of status records first, spaced so each arrives as its own chunk; the ACK after it.
    for (int k = 0; k < m_options.stsBurst; ++k) {
        // Status k goes out at k*20 ms; with a burst of 3 they go at 0, 20 and 40 ms, and the ACK
        // waits ackDelay plus 60 ms so it arrives after them.
        QTimer::singleShot(k * 20, this, [this, target] {
            if (target)
                sendStatus(target);
        });
    }
    if (m_options.stsBurst > 0)
        delay += m_options.stsBurst * 20;
    ackRecord(socket, body, delay, m_options.ackWithStatus);
}

void CallServer::ackRecord(QTcpSocket *socket, const QByteArray &body, int delayMs, bool withStatus)
{
    QPointer<QTcpSocket> target(socket);
    auto send = [this, target, body, withStatus] {
        if (!target || target->state() != QAbstractSocket::ConnectedState)
            return;
        // One write: the ACK and, when asked, a status record right behind it.
        target->write(withStatus ? QByteArray(1, ACK) + statusRecord() : QByteArray(1, ACK));
        target->flush();
        print("ACKED", body);
        if (withStatus)
            print("STS-SENT");
    };
    // A zero delay writes before handleRecord returns, which is what puts the ACK ahead of the
    // close in the ack-then-close cases.
    if (delayMs <= 0)
        send();
    else
        QTimer::singleShot(delayMs, this, send);
}

void CallServer::closeNow(QTcpSocket *socket)
{
    print("CLOSING");
    // disconnectFromHost closes only after pending data is written, so an ACK written just before
    // still leaves ahead of the close.
    socket->flush();
    socket->disconnectFromHost();
}

QByteArray CallServer::statusRecord()
{
    // bounded(10, 99) gives 10 to 98, so every status frame is STX, STS, two digits and ETX: 7
    // bytes.
    return QByteArray(1, STX) + "STS" + QByteArray::number(QRandomGenerator::global()->bounded(10, 99)) + QByteArray(1, ETX);
}

void CallServer::ack(QTcpSocket *socket, int delayMs)
{
    QPointer<QTcpSocket> target(socket);
    // This answers ENQ and AREYUTHERE, and unlike ackRecord it prints nothing.
    auto send = [target] {
        if (target && target->state() == QAbstractSocket::ConnectedState) {
            target->write(QByteArray(1, ACK));
            target->flush();
        }
    };
    if (delayMs <= 0)
        send();
    else
        QTimer::singleShot(delayMs, this, send);
}

void CallServer::sendStatus(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray record = statusRecord();
    const bool split = m_options.splitStatus || (m_chaos && m_chaos->bounded(4) == 0);
    if (!split) {
        socket->write(record);
        socket->flush();
        print("STS-SENT");
        return;
    }
    // A frame split over two segments: the second half follows 20 ms later.
    const qsizetype half = record.size() / 2;
    socket->write(record.left(half));
    socket->flush();
    QPointer<QTcpSocket> target(socket);
    QTimer::singleShot(20, this, [this, target, rest = record.mid(half)] {
        if (!target || target->state() != QAbstractSocket::ConnectedState)
            return;
        target->write(rest);
        target->flush();
        print("STS-SENT");
    });
}

void CallServer::sendGarbage(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Never led by ACK and never a status record: garbage must not pass for either.
    QByteArray junk;
    // Each chunk is 1 to 23 bytes; ENQ, ETX and every other value can still appear.
    const int size = QRandomGenerator::global()->bounded(1, 24);
    for (int k = 0; k < size; ++k) {
        char byte;
        do
            byte = char(QRandomGenerator::global()->bounded(256));
        while (byte == ACK || byte == STX);
        junk.append(byte);
    }
    socket->write(junk);
    socket->flush();
    print("GARBAGE-SENT", QByteArray::number(junk.size()));
}
