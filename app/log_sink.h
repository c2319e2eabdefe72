#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdio>
#include <functional>

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Fatal };

struct LogEntry {
    LogLevel level;
    QDateTime time;
    QString text;
};

// The structured console logger: each entry is one line (more for a stack trace) on standard
// output with its time and level. A bounded in-memory history keeps the latest entries.
class LogSink {
public:
    // What one history entry keeps of a longer text: a peer that sends megabytes must not pin
    // them in the history (the console line stays whole).
    static constexpr qsizetype defaultEntryLimit = 2048;

    explicit LogSink(int historyCapacity = 500, FILE *out = stdout, qsizetype entryLimit = defaultEntryLimit);
    virtual ~LogSink() = default;

    void verbose(const QString &text) { write(LogLevel::Verbose, text); }
    void debug(const QString &text) { write(LogLevel::Debug, text); }
    void info(const QString &text) { write(LogLevel::Info, text); }
    void warning(const QString &text) { write(LogLevel::Warning, text); }
    void error(const QString &text) { write(LogLevel::Error, text); }
    // An error nobody caught, with the stack it was raised on.
    void uncaught(const QString &error, const QString &stackTrace);

    virtual void write(LogLevel level, const QString &text);

    const QList<LogEntry> &history() const { return m_history; }
    int historyCapacity() const { return m_capacity; }
    qsizetype entryLimit() const { return m_entryLimit; }
    void clearHistory() { m_history.clear(); }

    static QString levelName(LogLevel level);

private:
    int m_capacity;
    FILE *m_out;
    qsizetype m_entryLimit;
    QList<LogEntry> m_history;
};
