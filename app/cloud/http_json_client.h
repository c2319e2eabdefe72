#pragma once

#include "cloud/cloud_types.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>

// JSON over HTTP for the Firestore and identity REST APIs. A request that does not answer in
// time is aborted (the wait runs on the TimerService). Answers that may pass with time
// (throttling 429, 500/502/503/504, time-outs) are retried with doubling waits; a server that
// cannot be reached at all fails at once with CloudError Unavailable, so callers can go offline
// without delay.
class HttpJsonClient {
public:
    struct Request {
        QByteArray method = "POST";
        QUrl url;
        QByteArray body;
        QByteArray contentType = "application/json";
        QByteArray bearer; // ID token, or "" for none
        // false: a request that times out fails at once (CloudError Unavailable) instead of
        // being sent again, for callers that have a better place to wait than the clerk's.
        bool retryTimeouts = true;
    };

    HttpJsonClient(int timeoutMs, int retryBaseMs, int attempts = 4);

    // The answer's JSON, or a CloudError carrying the server's status and message.
    QCoro::Task<QJsonDocument> send(Request request);
    // The answer's body unparsed, for callers that parse large answers away from the event loop.
    QCoro::Task<QByteArray> sendRaw(Request request);

private:
    struct Answer {
        int status = 0;          // HTTP status, 0 when none arrived
        bool unreachable = false; // connection refused, host not found, network down
        bool timedOut = false;
        QByteArray body;
        QString networkError;
    };
    QCoro::Task<Answer> once(const Request &request);
    static bool isTransient(const Answer &answer);
    static CloudError errorFor(const Answer &answer);

    QNetworkAccessManager m_network;
    int m_timeoutMs;
    int m_retryBaseMs;
    int m_attempts;
};
