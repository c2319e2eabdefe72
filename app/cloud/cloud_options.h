#pragma once

#include <QString>

#include <optional>

// The cloud project's connection options, read from a settings file and never built in.
// File: $CORVANE_CLOUD_SETTINGS, else cloud_settings.json in the data folder. JSON keys:
//   apiKey, appId, projectId, messagingSenderId, authDomain, storageBucket, measurementId,
//   emulatorHost ("127.0.0.1:8080", plain HTTP, no sign-in needed),
//   authEmulatorHost (identity emulator, "host:port"),
//   email, password (the desk's account; with them the client signs in and sends its ID token),
//   pollIntervalMs (live queries), requestTimeoutMs, retryBaseMs.
struct CloudOptions {
    QString apiKey;
    QString appId;
    QString projectId;
    QString messagingSenderId;
    QString authDomain;
    QString storageBucket;
    QString measurementId;
    QString emulatorHost;
    QString authEmulatorHost;
    QString email;
    QString password;
    int pollIntervalMs = 5000;
    int requestTimeoutMs = 15000;
    int retryBaseMs = 1000;

    // A cloud project is configured when the project id is set.
    bool isConfigured() const { return !projectId.isEmpty(); }
    bool hasCredentials() const { return !email.isEmpty() && !password.isEmpty(); }

    // Options from `path`; nullopt when the file is absent. A file that is not a JSON object
    // is an error (a desk must not silently fall back to the embedded store).
    static std::optional<CloudOptions> loadFile(const QString &path);
    static QString settingsPath();
    // The data folder: $CORVANE_DATA_DIR, else the per-user application data folder.
    static QString dataFolder();
};
