/*
 * Runs a local Firestore emulator for tests that need a real backend. start() checks for the jar
 * and java, picks a free port and launches java on the jar directly. It then polls the emulator's
 * root address for a 200 answer for up to a minute. clear() deletes the test project's documents
 * through the emulator's own endpoint and retries while it is slow. stop() signals the process by
 * its id, first with SIGTERM and then with SIGKILL. Each HTTP step runs a nested event loop, so
 * these calls block the caller.
 */
#include "support/firestore_emulator.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

namespace {
QString jarPath()
{
    // An environment variable can point to another install folder; defaultDir applies when it is
    // unset.
    const QString dir = qEnvironmentVariable("CORVANE_FIRESTORE_EMULATOR_DIR", QLatin1String(FirestoreEmulator::defaultDir));
    return dir + QStringLiteral("/cloud-firestore-emulator.jar");
}

// One blocking HTTP exchange (test set-up only).
int httpStatus(const QByteArray &method, const QUrl &url, int timeoutMs)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.sendCustomRequest(request, method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Gives 0 when no HTTP answer came, as on refusal or after the transfer timeout, so callers
    // treat it like any other non-200 and retry.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}
} // namespace

quint16 freeLocalPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose; the probe closes when it leaves scope, which frees the port
    // for the emulator.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

FirestoreEmulator::FirestoreEmulator() = default;

FirestoreEmulator::~FirestoreEmulator()
{
    stop();
}

QString FirestoreEmulator::unavailableReason()
{
    if (!QFile::exists(jarPath()))
        return QStringLiteral("Firestore emulator not installed (%1 missing)").arg(jarPath());
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty())
        return QStringLiteral("Firestore emulator needs java, which is not on PATH");
    return {};
}

bool FirestoreEmulator::start()
{
    if (!unavailableReason().isEmpty()) {
        m_error = unavailableReason();
        return false;
    }
    m_port = freeLocalPort();
    // java directly (not the wrapper script) so the process id we stop is the emulator's own.
    m_process.setProgram(QStandardPaths::findExecutable(QStringLiteral("java")));
    m_process.setArguments({QStringLiteral("-Duser.language=en"), QStringLiteral("-cp"), jarPath(),
                            QStringLiteral("com.google.cloud.datastore.emulator.firestore.CloudFirestore"),
                            QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                            QString::number(m_port)});
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test program die without stopping it, the emulator goes with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("Firestore emulator did not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        // An emulator that exits early fails the start at once, reporting its merged output,
        // instead of waiting the full minute.
        if (m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("Firestore emulator exited: ") + QString::fromUtf8(m_process.readAll());
            return false;
        }
        if (httpStatus("GET", QUrl(QStringLiteral("http://%1/").arg(host())), 1000) == 200)
            return true;
        QThread::msleep(100);
    }
    m_error = QStringLiteral("Firestore emulator did not answer within 60 s");
    // A process that runs but never answers is stopped, so no emulator outlives the failed start.
    stop();
    return false;
}

bool FirestoreEmulator::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

bool FirestoreEmulator::clear()
{
    const QUrl url(QStringLiteral("http://%1/emulator/v1/projects/%2/databases/(default)/documents").arg(host(), projectId()));
    // A freshly started emulator on a busy machine can be slow to answer its first requests.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        // Each attempt may wait up to 30 s, so one call can run past the 60 s loop by about that
        // much.
        if (httpStatus("DELETE", url, 30000) == 200)
            return true;
        // An emulator that has stopped will never answer, so the loop gives up at once.
        if (!isRunning())
            return false;
        QThread::msleep(200);
    }
    return false;
}

void FirestoreEmulator::stop()
{
    const qint64 pid = m_process.processId();
    // Returns when nothing was started or the process has ended, so a stop() after a failed start,
    // or a second stop(), does nothing.
    if (pid <= 0 || m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(pid), SIGTERM);
    // SIGTERM lets the process shut down by itself; SIGKILL follows only if it is still running
    // after 5 s.
    if (!m_process.waitForFinished(5000)) {
        ::kill(pid_t(pid), SIGKILL);
        m_process.waitForFinished(5000);
    }
}
