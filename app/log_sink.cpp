/*
 * Writes log entries to a bounded in-memory history and to an optional output stream. Each write
 * reads the local time once and uses it for both. The history drops its oldest entry when full and
 * shortens long texts, while the stream gets the whole text and is flushed at once.
 */
#include "log_sink.h"

LogSink::LogSink(int historyCapacity, FILE *out, qsizetype entryLimit)
    : m_capacity(historyCapacity), m_out(out), m_entryLimit(entryLimit)
{
}

QString LogSink::levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Verbose: return QStringLiteral("VERBOSE");
    case LogLevel::Debug: return QStringLiteral("DEBUG");
    case LogLevel::Info: return QStringLiteral("INFO");
    case LogLevel::Warning: return QStringLiteral("WARNING");
    case LogLevel::Error: return QStringLiteral("ERROR");
    case LogLevel::Fatal: return QStringLiteral("FATAL");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

void LogSink::write(LogLevel level, const QString &text)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A capacity of 0 or less keeps no history at all.
    if (m_capacity > 0) {
        // The oldest entry goes first when full, so the history never grows past its capacity.
        if (m_history.size() >= m_capacity)
            m_history.removeFirst();
        // With the default limit of 2048, a 5000-character text keeps its first 2048 characters
        // followed by "... (2952 more characters)".
        if (text.size() > m_entryLimit) {
            // A copy of the head only: the cut entry does not share the long text's buffer.
            const QString tail = QStringLiteral("... (%1 more characters)").arg(text.size() - m_entryLimit);
            QString head;
            head.reserve(m_entryLimit + tail.size());
            head.append(text.constData(), m_entryLimit);
            head.append(tail);
            m_history.append({level, now, head});
        } else {
            m_history.append({level, now, text});
        }
    }
    // A null stream turns console output off; the history still records.
    if (m_out) {
        const QByteArray line = QStringLiteral("%1 [%2] %3\n")
                                    .arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), levelName(level), text)
                                    .toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), m_out);
        // Each line is flushed at once, so it is already written out if the process ends right
        // after.
        std::fflush(m_out);
    }
}

void LogSink::uncaught(const QString &error, const QString &stackTrace)
{
    // An uncaught error is an error entry like any other, only with its trace.
    write(LogLevel::Error, stackTrace.isEmpty() ? error : error + QLatin1Char('\n') + stackTrace);
}
