/*
 * Obtains a bearer token for REST requests and keeps it until shortly before it expires. token()
 * returns the held ID token while it is unexpired. Otherwise it tries the refresh-token exchange
 * and, if that is refused, a password sign-in. take() stores each answer and sets the early
 * expiry. invalidate() drops only the ID token, so the next token() call goes through the refresh
 * exchange whenever a refresh token is held.
 */
#include "cloud/firebase_auth.h"

#include "runtime/timer_service.h"

#include <QJsonObject>
#include <QUrlQuery>

FirebaseAuth::FirebaseAuth(const CloudOptions &options, HttpJsonClient &http) : m_options(options), m_http(http) {}

QUrl FirebaseAuth::endpoint(const QString &hostAndPath) const
{
    QUrl url(m_options.authEmulatorHost.isEmpty()
                 ? QStringLiteral("https://") + hostAndPath
                 : QStringLiteral("http://%1/%2").arg(m_options.authEmulatorHost, hostAndPath));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), m_options.apiKey);
    url.setQuery(query);
    return url;
}

void FirebaseAuth::take(const QString &idToken, const QString &refreshToken, const QString &expiresIn)
{
    // It throws before anything is stored, so the previous token and expiry stay as they were.
    if (idToken.isEmpty())
        throw CloudError(CloudError::Code::PermissionDenied, QStringLiteral("Sign-in answered without a token"));
    m_idToken = idToken.toUtf8();
    // An answer without a refresh token keeps the one already held.
    if (!refreshToken.isEmpty())
        m_refreshToken = refreshToken;
    // A missing or non-numeric expiresIn reads as 0 and falls back to 3600. Traced: "3600" expires
    // after 3300 s; "200" gives max(60, -100), so 60 s.
    const int seconds = expiresIn.toInt() > 0 ? expiresIn.toInt() : 3600;
    // Refresh five minutes early so a token never expires on the way.
    m_expires = TimerService::instance().now().addSecs(std::max(60, seconds - 300));
}

void FirebaseAuth::invalidate()
{
    m_idToken.clear();
}

QCoro::Task<QByteArray> FirebaseAuth::token()
{
    // Without credentials no request is made: the token is empty, or the literal "owner" when a
    // Firestore emulator host is set.
    if (!m_options.hasCredentials())
        co_return m_options.emulatorHost.isEmpty() ? QByteArray() : QByteArray("owner");
    if (!m_idToken.isEmpty() && TimerService::instance().now() < m_expires)
        co_return QByteArray(m_idToken); // a copy: QCoro moves from a returned lvalue

    if (!m_refreshToken.isEmpty()) {
        HttpJsonClient::Request refresh;
        refresh.url = endpoint(QStringLiteral("securetoken.googleapis.com/v1/token"));
        refresh.contentType = "application/x-www-form-urlencoded";
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
        form.addQueryItem(QStringLiteral("refresh_token"), m_refreshToken);
        refresh.body = form.toString(QUrl::FullyEncoded).toUtf8();
        try {
            const QJsonObject answer = (co_await m_http.send(refresh)).object();
            take(answer.value(QLatin1String("id_token")).toString(), answer.value(QLatin1String("refresh_token")).toString(),
                 answer.value(QLatin1String("expires_in")).toString());
            co_return QByteArray(m_idToken); // a copy: QCoro moves from a returned lvalue
        } catch (const CloudError &e) {
            // Unreachable is passed on and the refresh token is kept for the next call. Any other
            // failure, including take() finding no token, drops the refresh token and falls
            // through to the password sign-in.
            if (e.code() == CloudError::Code::Unavailable)
                throw;
            m_refreshToken.clear(); // refused: sign in afresh below
        }
    }

    HttpJsonClient::Request signIn;
    signIn.url = endpoint(QStringLiteral("identitytoolkit.googleapis.com/v1/accounts:signInWithPassword"));
    signIn.body = QJsonDocument(QJsonObject{{QStringLiteral("email"), m_options.email},
                                            {QStringLiteral("password"), m_options.password},
                                            {QStringLiteral("returnSecureToken"), true}})
                      .toJson(QJsonDocument::Compact);
    // Failures of the sign-in itself reach the caller unhandled.
    const QJsonObject answer = (co_await m_http.send(signIn)).object();
    take(answer.value(QLatin1String("idToken")).toString(), answer.value(QLatin1String("refreshToken")).toString(),
         answer.value(QLatin1String("expiresIn")).toString());
    co_return QByteArray(m_idToken); // a copy: QCoro moves from a returned lvalue
}
