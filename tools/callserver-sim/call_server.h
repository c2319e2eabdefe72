#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

// How the simulated call server behaves.
struct SimOptions {
    QHostAddress address = QHostAddress(QStringLiteral("127.0.0.1"));
    quint16 port = 5010;
    int ackDelayMs = 0;     // delay of each data record's ACK
    int dropEvery = 0;      // drop the ACK of every Nth data record (0: never)
    int dropFirst = 0;      // drop the ACKs of the first N data records
    bool silent = false;    // answer nothing at all
    int stsBurst = 0;       // status records sent before each data record's ACK
    int stsEveryMs = 0;     // a status record every N ms on each connection (0: never)
    int closeAfter = 0;     // close the connection, unanswered, at the Nth data record (once)
    int garbageEveryMs = 0; // a chunk of garbage every N ms on each connection (0: never)
};

// Answers ENQ and every STX..ETX record with ACK and prints one time-stamped line per event:
//   <UTC time> <EVENT> [payload]
// EVENT is LISTENING (address and port), CONNECTED, DISCONNECTED, ENQ, RECORD (the record's
// text), ACK-DROPPED (the record's text), ACK-FROM-DESK, STS-SENT, GARBAGE-SENT or CLOSING.
class CallServer : public QObject {
    Q_OBJECT
public:
    explicit CallServer(SimOptions options, QObject *parent = nullptr);
    bool listen();

private:
    void accept();
    void onData(QTcpSocket *socket);
    void handleRecord(QTcpSocket *socket, const QByteArray &body);
    void ack(QTcpSocket *socket, int delayMs);
    void sendStatus(QTcpSocket *socket);
    void sendGarbage(QTcpSocket *socket);
    void print(const char *event, const QByteArray &payload = QByteArray());

    SimOptions m_options;
    QTcpServer m_server;
    int m_dataRecords = 0;
    bool m_closedOnce = false;
};
