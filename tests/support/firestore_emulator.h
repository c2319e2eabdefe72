#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// The official Firestore emulator, started once per test program on 127.0.0.1 with a free
// port, cleared between tests, stopped by its process id.
class FirestoreEmulator {
public:
    static constexpr const char *defaultDir = "/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator";

    FirestoreEmulator();
    ~FirestoreEmulator();

    // Empty when the emulator can run here; otherwise why it cannot (for QSKIP).
    static QString unavailableReason();
    // Starts and waits until it answers; false (with error()) when it did not come up.
    bool start();
    void stop();
    bool isRunning() const;
    // Deletes every document of the project.
    bool clear();

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    quint16 port() const { return m_port; }
    QString projectId() const { return QStringLiteral("corvane-test"); }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

// Finds a free TCP port on 127.0.0.1.
quint16 freeLocalPort();
