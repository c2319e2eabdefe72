/*
 * Sends each HTTP request through one QNetworkAccessManager and turns every reply into an Answer:
 * its status, its body, and whether it timed out or never reached a server. sendRaw calls once in
 * a loop. It returns the body of any 2xx answer and sleeps a doubling wait between transient
 * failures. It throws the CloudError built by errorFor when an answer is not transient, the
 * attempts run out, or the request does not allow a time-out to be retried. send only parses what
 * sendRaw returns.
 */
#include "cloud/http_json_client.h"

#include "runtime/timer_service.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <qcoro/qcoronetworkreply.h>

// Fewer than one attempt is raised to one, so sendRaw always sends at least once; attempts 0 gives
// a single try.
HttpJsonClient::HttpJsonClient(int timeoutMs, int retryBaseMs, int attempts)
    : m_timeoutMs(timeoutMs), m_retryBaseMs(retryBaseMs), m_attempts(std::max(1, attempts))
{
    // Replies are deleted by once itself through its deleter, not by the manager when they finish.
    m_network.setAutoDeleteReplies(false);
}

QCoro::Task<HttpJsonClient::Answer> HttpJsonClient::once(const Request &request)
{
    QNetworkRequest req(request.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (!request.bearer.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + request.bearer);
    // Deleted later, never at once: a time-out aborts the reply, and abort() resumes this
    // coroutine from inside itself, so the frame ends while the reply is still on the stack.
    struct DeleteLater {
        void operator()(QNetworkReply *r) const { r->deleteLater(); }
    };
    // The method is sent as given, so one path serves GET, POST, PATCH and any other verb.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network.sendCustomRequest(req, request.method, request.body));
    auto timedOut = std::make_shared<bool>(false);
    // The timer callback holds a QPointer and its own share of the flag, so if it fires after the
    // reply is gone it finds a null pointer and does nothing.
    QPointer<QNetworkReply> guard(reply.get());
    TimerHandle timer = TimerService::instance().singleShot(Millis(m_timeoutMs), [guard, timedOut] {
        // Only a reply still running is aborted and marked as timed out; one that finished just as
        // the timer fired keeps its real status.
        if (guard && guard->isRunning()) {
            *timedOut = true;
            guard->abort();
        }
    });
    // Resumes when the reply finishes, whether by an answer, a network error or the abort above.
    co_await reply.get();
    timer.cancel();

    Answer answer;
    answer.timedOut = *timedOut;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply's body is incomplete, so it is not read.
    if (!answer.timedOut)
        answer.body = reply->readAll();
    // Status 0 without a time-out means no HTTP answer arrived at all, such as a refused
    // connection; isTransient is false for it, so sendRaw throws at once without waiting.
    if (answer.status == 0 && !answer.timedOut) {
        answer.unreachable = true;
        answer.networkError = reply->errorString();
    }
    co_return answer;
}

bool HttpJsonClient::isTransient(const Answer &a)
{
    return a.timedOut || a.status == 429 || a.status == 500 || a.status == 502 || a.status == 503 || a.status == 504;
}

CloudError HttpJsonClient::errorFor(const Answer &a)
{
    using Code = CloudError::Code;
    if (a.unreachable)
        return CloudError(Code::Unavailable, QStringLiteral("Cloud store unreachable: %1").arg(a.networkError));
    if (a.timedOut)
        return CloudError(Code::Unavailable, QStringLiteral("Cloud store request timed out"));
    // A body that is not JSON gives an empty error object, so the message falls back to the
    // status, for example "HTTP status 502".
    const QJsonObject error = QJsonDocument::fromJson(a.body).object().value(QLatin1String("error")).toObject();
    QString message = error.value(QLatin1String("message")).toString();
    if (message.isEmpty())
        message = QStringLiteral("HTTP status %1").arg(a.status);
    const QString status = error.value(QLatin1String("status")).toString();
    Code code = Code::Internal;
    // The checks run in this order, so a 404 or a NOT_FOUND status in the body wins over every
    // other mapping, and a status matched by none becomes Internal.
    if (a.status == 404 || status == QLatin1String("NOT_FOUND"))
        code = Code::NotFound;
    else if (a.status == 401 || a.status == 403)
        code = Code::PermissionDenied;
    else if (a.status == 409)
        code = Code::Aborted;
    else if (a.status == 400)
        code = Code::InvalidArgument;
    else if (isTransient(a))
        code = Code::Unavailable;
    return CloudError(code, message);
}

QCoro::Task<QJsonDocument> HttpJsonClient::send(Request request)
{
    const QByteArray body = co_await sendRaw(std::move(request));
    co_return QJsonDocument::fromJson(body);
}

QCoro::Task<QByteArray> HttpJsonClient::sendRaw(Request request)
{
    Millis wait(m_retryBaseMs);
    for (int attempt = 1;; ++attempt) {
        Answer answer = co_await once(request);
        if (answer.status >= 200 && answer.status < 300)
            co_return std::move(answer.body);
        // With 4 attempts and a 200 ms base, a run of 503 answers waits 200, 400 and 800 ms and
        // throws after the fourth answer.
        if (!isTransient(answer) || attempt >= m_attempts || (answer.timedOut && !request.retryTimeouts))
            throw errorFor(answer);
        // The co_await suspends only this coroutine while it waits.
        co_await TimerService::instance().sleep(wait);
        wait *= 2;
    }
}
