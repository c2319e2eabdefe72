/*
 * Turns server text typed by a user into a dotted IPv4 host and a port. setServerAddress parses
 * the port; formatServerURL then recursively strips http(s) schemes and resolves names through
 * m_resolver until the text is a dotted quad. An empty result or any thrown error leaves host and
 * port as they were. systemResolver wraps the asynchronous Qt host lookup as an awaitable.
 */
#include "server_manager.h"

#include "logger.h"
#include "runtime/app_error.h"

#include <QHostInfo>
#include <QRegularExpression>
#include <QUrl>

#include <coroutine>
#include <memory>

namespace {
// Awaits QHostInfo::lookupHost; the answer resumes the waiting coroutine.
struct LookupAwaiter {
    QString name;
    QHostInfo result;
    // The lookup reports to this object, so the answer is delivered only while the awaiter exists.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();

    explicit LookupAwaiter(QString host) : name(std::move(host)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // The awaiter stays in the suspended coroutine's frame, so result is written before
        // await_resume reads it.
        QHostInfo::lookupHost(name, context.get(), [this, handle](const QHostInfo &info) {
            result = info;
            handle.resume();
        });
    }
    QHostInfo await_resume() { return result; }
};
} // namespace

ServerManager &ServerManager::instance()
{
    static ServerManager _instance;
    return _instance;
}

bool ServerManager::isDottedIpv4(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){3}(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)$)"));
    return pattern.match(text).hasMatch();
}

bool ServerManager::passesUrlCheck(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^((?i:https?|ftp)://)?([A-Za-z0-9-]+\.)+[A-Za-z]{2,6}(:\d{1,5})?(/.*)?$)"));
    return pattern.match(text).hasMatch();
}

QCoro::Task<> ServerManager::setServerAddress(QString hostText, QString portText)
{
    bool ok = false;
    // Base 10 only; empty text or text such as "80x" fails before any lookup starts.
    const int parsed = portText.toInt(&ok, 10);
    if (!ok)
        throw AppError(QStringLiteral("Invalid port: \"%1\"").arg(portText));
    const QString formatted = (co_await formatServerURL(hostText.trimmed())).trimmed();
    // A host that gives no IPv4 address changes nothing: keeping the old host with the new
    // port would report success while talking to the previous call server.
    if (formatted.isEmpty())
        throw AppError(QStringLiteral("Cannot turn \"%1\" into an IPv4 address").arg(hostText));
    // Both fields are assigned only after the port has parsed and the host has resolved, so any
    // throw leaves the previous pair in place.
    host = formatted;
    port = parsed;
}

QCoro::Task<QString> ServerManager::formatServerURL(QString text)
{
    // StrictMode makes QUrl reject malformed text rather than silently correcting it.
    const QUrl uri(text, QUrl::StrictMode);
    if (!uri.isValid())
        throw AppError(QStringLiteral("Not a URI: \"%1\"").arg(text));
    const QString scheme = uri.scheme();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        co_return co_await formatServerURL(uri.host());
    // The resolved address goes round again, so only a dotted quad can come out at the end.
    if (passesUrlCheck(text) && !uri.host().isEmpty())
        co_return co_await formatServerURL(co_await hostnameToIpv4(uri.host()));
    // Scheme-less text such as "example.com" parses with an empty host and the name in the path,
    // so this branch resolves it.
    if (passesUrlCheck(text) && !uri.path().isEmpty())
        co_return co_await formatServerURL(co_await hostnameToIpv4(uri.path()));
    if (isDottedIpv4(text)) {
        Logger::info(QStringLiteral("Formatted Server URL: ") + text);
        co_return text;
    }
    Logger::error(QStringLiteral("Problem formatting server URL: ") + text);
    // Failure is reported with an empty string rather than a throw; setServerAddress turns it into
    // an error.
    co_return QString();
}

QCoro::Task<QString> ServerManager::hostnameToIpv4(QString name)
{
    const QStringList addresses = co_await m_resolver(name);
    if (addresses.isEmpty())
        throw AppError(QStringLiteral("Address lookup for %1 gave no address").arg(name));
    // Only the first listed address is used; the recursive formatServerURL call on it decides
    // whether it is accepted.
    const QString address = addresses.first();
    Logger::info(QStringLiteral("Address lookup for %1 => %2").arg(name, address));
    co_return address;
}

QCoro::Task<QStringList> ServerManager::systemResolver(QString name)
{
    const QHostInfo info = co_await LookupAwaiter(name);
    // A lookup error throws with Qt's own message. A lookup with no error and no addresses returns
    // an empty list, which hostnameToIpv4 rejects.
    if (info.error() != QHostInfo::NoError)
        throw AppError(QStringLiteral("Address lookup for %1 failed: %2").arg(name, info.errorString()));
    QStringList texts;
    for (const auto &address : info.addresses())
        texts << address.toString();
    co_return texts;
}

