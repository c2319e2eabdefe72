#pragma once

#include "platform/transport.h"

#include <QTcpSocket>

// The production transport: a QTcpSocket. Connecting has no time-out of its own beyond the
// platform's, as the link expects.
class TcpTransport final : public Transport {
    Q_OBJECT
public:
    explicit TcpTransport(QObject *parent = nullptr);
    ~TcpTransport() override;

    QCoro::Task<> connectTo(const QString &host, quint16 port) override;
    void write(const QByteArray &bytes) override;
    QCoro::Task<> close() override;
    void destroy() override;
    bool isOpen() const override;

Q_SIGNALS:
    void connectFinished(const QString &error);

private:
    QTcpSocket *m_socket;
    bool m_connecting = false;
    bool m_closing = false;
};
