#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRandomGenerator>

#include <memory>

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
    int ackThenClose = 0;   // at the Nth data record, write its ACK and close at once (once)
    bool ackWithStatus = false; // each data record's ACK and a status record in one write
    bool splitStatus = false;   // every status record written in two halves, 20 ms apart
    quint32 chaosSeed = 0;  // random ACK drops, closes (with or without the ACK), ACK+status
                            // writes and split status records, from this seed (0: off)
};

// Answers ENQ and every STX..ETX record with ACK and prints one time-stamped line per event:
//   <UTC time> <EVENT> [payload]
// EVENT is LISTENING (address and port), CONNECTED, DISCONNECTED, ENQ, RECORD (the record's
// text), ACKED (the data record's text, when its ACK is written), ACK-DROPPED (the record's
// text), ACK-FROM-DESK, STS-SENT, GARBAGE-SENT or CLOSING.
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
    // Writes the ACK of a data record (and a status record with it in the same write).
    void ackRecord(QTcpSocket *socket, const QByteArray &body, int delayMs, bool withStatus);
    void closeNow(QTcpSocket *socket);
    static QByteArray statusRecord();
    void sendGarbage(QTcpSocket *socket);
    void print(const char *event, const QByteArray &payload = QByteArray());

    SimOptions m_options;
    QTcpServer m_server;
    int m_dataRecords = 0;
    bool m_closedOnce = false;
    bool m_ackClosedOnce = false;
    std::unique_ptr<QRandomGenerator> m_chaos;
};
