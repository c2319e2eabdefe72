#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>

// Holds the call server's host (dotted IPv4 text) and port that the link connects to, and
// turns what the clerk entered into that host.
class ServerManager {
public:
    static ServerManager &instance();

    QString host;
    int port = 0;

    // Stores the port and the formatted host. Fails, changing nothing, when the port text is
    // not a whole number or the host cannot be turned into a dotted IPv4 address.
    QCoro::Task<> setServerAddress(QString hostText, QString portText);
    // The dotted IPv4 text for the input, or "".
    QCoro::Task<QString> formatServerURL(QString text);
    // The first address the name service gives for the name; fails when the look-up fails.
    QCoro::Task<QString> hostnameToIpv4(QString name);

    // The name service (tests replace it); gives the addresses' texts, first one first.
    using Resolver = std::function<QCoro::Task<QStringList>(QString)>;
    void setResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    static QCoro::Task<QStringList> systemResolver(QString name);

    static bool isDottedIpv4(const QString &text);
    static bool passesUrlCheck(const QString &text);

private:
    Resolver m_resolver = &ServerManager::systemResolver;
};
