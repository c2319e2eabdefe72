/*
 * Tests how ServerManager turns user-typed addresses into a dotted IPv4 host, with name lookups
 * answered by a fake resolver that init() installs before every test. The helpers run() and
 * runFails() drive the coroutines to completion in place and pass on their result or exception.
 * Cases cover stripping schemes and ports, resolving names, rejected inputs, updating host and
 * port together or not at all, and one lookup through the real system resolver.
 */
#include "server_manager.h"
#include "support/log_capture.h"

#include <QtTest>

namespace {
// Answers without ever suspending: two IPv4 addresses for one name, only an IPv6 address for
// another, and an AppError for any other name.
QCoro::Task<QStringList> fakeResolver(QString name)
{
    if (name == QLatin1String("desk.hotel.test"))
        co_return QStringList{QStringLiteral("192.168.10.20"), QStringLiteral("192.168.10.21")};
    if (name == QLatin1String("v6.hotel.test"))
        co_return QStringList{QStringLiteral("fd00::20")};
    throw AppError(QStringLiteral("Address lookup for %1 failed: Host not found").arg(name));
}

// Runs a task that completes without waiting (the resolver above never waits).
template<typename T>
T run(QCoro::Task<T> task)
{
    // Valid only for tasks that finish without suspending. wrap() then completes before it
    // returns, so out is set or error holds the exception; a task that suspended would leave out
    // empty.
    std::optional<T> out;
    std::exception_ptr error;
    auto wrap = [&]() -> QCoro::Task<> {
        try {
            out = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
    };
    wrap();
    if (error)
        std::rethrow_exception(error);
    return *out;
}

bool runFails(QCoro::Task<> task)
{
    // Only exceptions derived from std::exception count as failure. The same no-suspension rule as
    // run() applies.
    bool failed = false;
    auto wrap = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception &) {
            failed = true;
        }
    };
    wrap();
    return failed;
}
} // namespace

class TstServerManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void formatServerURL_data();
    void formatServerURL();
    void setServerAddressStoresHostAndPort_data();
    void setServerAddressStoresHostAndPort();
    void setServerAddressFailsAndChangesNothing_data();
    void setServerAddressFailsAndChangesNothing();
    void lookupLogsFirstAddress();
    void systemResolverUsesNameService();

private:
    ServerManager manager;
};

void TstServerManager::init()
{
    manager = ServerManager();
    manager.setResolver(fakeResolver);
    manager.host = QStringLiteral("10.0.0.1");
    manager.port = 4000;
}

void TstServerManager::formatServerURL_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dotted") << "192.168.1.10" << "192.168.1.10";
    QTest::newRow("http scheme with port and path") << "http://192.168.1.10:7000/orvel" << "192.168.1.10";
    QTest::newRow("https scheme") << "https://10.1.2.3" << "10.1.2.3";
    QTest::newRow("host name") << "desk.hotel.test" << "192.168.10.20";
    QTest::newRow("host name behind http") << "http://desk.hotel.test:8080" << "192.168.10.20";
    QTest::newRow("ftp host name") << "ftp://desk.hotel.test" << "192.168.10.20";
    // An empty expectation means the input is rejected: a name with no dot, an octet above 255,
    // and a name whose only address is IPv6.
    QTest::newRow("name without dot") << "abc" << "";
    QTest::newRow("octet out of range") << "192.168.1.256" << "";
    QTest::newRow("name resolving to IPv6") << "v6.hotel.test" << "";
}

void TstServerManager::formatServerURL()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    LogCapture log;
    QCOMPARE(run(manager.formatServerURL(input)), expected);
    // An empty result must come with an error log carrying the formatting-problem prefix; a
    // non-empty one must come with a log naming the formatted host.
    if (expected.isEmpty())
        QVERIFY(!log.texts(LogLevel::Error).filter(QStringLiteral("Problem formatting server URL: ")).isEmpty());
    else
        QVERIFY(log.contains(QStringLiteral("Formatted Server URL: ") + expected));
}

void TstServerManager::setServerAddressStoresHostAndPort_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("expectedHost");
    QTest::addColumn<int>("expectedPort");
    QTest::newRow("blanks around address") << "  192.168.1.10 " << "5010" << "192.168.1.10" << 5010;
    // The separate port argument wins over the 7000 embedded in the address.
    QTest::newRow("port inside the address ignored") << "http://192.168.1.10:7000/x" << "5010" << "192.168.1.10" << 5010;
    QTest::newRow("host name") << "desk.hotel.test" << "6000" << "192.168.10.20" << 6000;
}

void TstServerManager::setServerAddressStoresHostAndPort()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, expectedHost);
    QFETCH(int, expectedPort);
    LogCapture log;
    QVERIFY(!runFails(manager.setServerAddress(host, port)));
    QCOMPARE(manager.host, expectedHost);
    QCOMPARE(manager.port, expectedPort);
}

void TstServerManager::setServerAddressFailsAndChangesNothing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::newRow("empty port") << "192.168.1.10" << "";
    QTest::newRow("port not a number") << "192.168.1.10" << "50a";
    // An unusable host must not leave the old host in place under the new port.
    QTest::newRow("name without dot") << "abc" << "5010";
    QTest::newRow("empty host") << "" << "5010";
    QTest::newRow("unresolvable name") << "nowhere.hotel.test" << "5010";
    QTest::newRow("IPv6 only") << "v6.hotel.test" << "5010";
}

void TstServerManager::setServerAddressFailsAndChangesNothing()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    LogCapture log;
    QVERIFY(runFails(manager.setServerAddress(host, port)));
    // Host and port both keep their init() values, so neither is written unless both inputs are
    // usable.
    QCOMPARE(manager.host, QStringLiteral("10.0.0.1"));
    QCOMPARE(manager.port, 4000);
}

void TstServerManager::lookupLogsFirstAddress()
{
    LogCapture log;
    QCOMPARE(run(manager.hostnameToIpv4(QStringLiteral("desk.hotel.test"))), QStringLiteral("192.168.10.20"));
    QVERIFY(log.contains(QStringLiteral("Address lookup for desk.hotel.test => 192.168.10.20")));
}

void TstServerManager::systemResolverUsesNameService()
{
    // "localhost" comes from the hosts file: no network needed.
    auto task = ServerManager::systemResolver(QStringLiteral("localhost"));
    // waitFor runs an event loop until the task ends, because a real lookup may suspend and run()
    // cannot wait. Either loopback form is accepted.
    const QStringList addresses = QCoro::waitFor(task);
    QVERIFY(addresses.contains(QStringLiteral("127.0.0.1")) || addresses.contains(QStringLiteral("::1")));
}

QTEST_GUILESS_MAIN(TstServerManager)
#include "tst_server_manager.moc"
