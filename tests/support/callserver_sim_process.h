#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

// tools/callserver-sim as a child process on 127.0.0.1, read line by line. Stopped by its
// process id.
class CallServerSimProcess {
public:
    // Text up to the first space is the time, the next word is the event and the rest is the
    // payload; a line with one space gets an empty payload.
    struct Line {
        QString time;
        QString event;
        QString payload;
    };

    ~CallServerSimProcess() { kill(); }

    // Starts the simulator (port 0 = a free one) and waits for its LISTENING line.
    bool start(const QStringList &options = {}, quint16 port = 0)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/callserver-sim"));
        m_process.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                           QString::number(port)}
                               + options);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // Output is read as it arrives, so lines keep collecting after start returns.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        // Polls in 100 ms steps for up to 5 s; start returns false if no LISTENING line gave a
        // port.
        while (m_port == 0 && waited.elapsed() < 5000) {
            m_process.waitForReadyRead(100);
            read();
        }
        return m_port != 0;
    }

    void kill()
    {
        // Does nothing when the process never ran or has already ended.
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(5000);
        // Reads once more after the end, so the last lines are not lost.
        read();
    }

    quint16 port() const { return m_port; }
    const QList<Line> &lines() const { return m_lines; }

    // The texts of the records received, keep-alives left out.
    QStringList records() const
    {
        QStringList out;
        for (const auto &line : m_lines)
            if (line.event == QLatin1String("RECORD") && line.payload != QLatin1String("AREYUTHERE"))
                out << line.payload;
        return out;
    }
    // The payloads of one event, in order (ACKED: the data records acknowledged).
    QStringList payloads(const QString &event) const
    {
        QStringList out;
        for (const auto &line : m_lines)
            if (line.event == event)
                out << line.payload;
        return out;
    }
    int count(const QString &event) const
    {
        int n = 0;
        for (const auto &line : m_lines)
            n += line.event == event ? 1 : 0;
        return n;
    }

private:
    void read()
    {
        m_partial += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            const QString text = QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
            // A line with no space gets its whole text as both time and event, because left and
            // mid treat index -1 as "whole string".
            const qsizetype first = text.indexOf(QLatin1Char(' '));
            const qsizetype second = text.indexOf(QLatin1Char(' '), first + 1);
            Line line;
            line.time = text.left(first);
            line.event = second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
            line.payload = second < 0 ? QString() : text.mid(second + 1);
            if (line.event == QLatin1String("LISTENING"))
                m_port = quint16(line.payload.section(QLatin1Char(' '), 1, 1).toUInt());
            m_lines << line;
        }
    }

    QProcess m_process;
    // Bytes after the last newline, waiting for the rest of their line.
    QByteArray m_partial;
    QList<Line> m_lines;
    // Stays 0 until a LISTENING line has been read.
    quint16 m_port = 0;
};
