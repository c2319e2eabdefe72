#pragma once

#include "cloud/cloud_options.h"
#include "cloud/http_json_client.h"

#include <QDateTime>

// Signs the desk in over the identity REST API with the configured account and keeps its
// ID token fresh (refreshed a few minutes before it expires). Without credentials there is
// no token; against the emulator without credentials the emulator's owner token is used.
class FirebaseAuth {
public:
    FirebaseAuth(const CloudOptions &options, HttpJsonClient &http);

    // The bearer token for the next request ("" when none is needed).
    QCoro::Task<QByteArray> token();
    // Forgets the token (the server refused it); the next call signs in again.
    void invalidate();

private:
    QUrl endpoint(const QString &hostAndPath) const;
    void take(const QString &idToken, const QString &refreshToken, const QString &expiresIn);

    CloudOptions m_options;
    HttpJsonClient &m_http;
    QByteArray m_idToken;
    QString m_refreshToken;
    QDateTime m_expires;
};
