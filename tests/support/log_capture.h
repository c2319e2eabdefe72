/*
 * Registers a fresh log sink through the service locator for one test, then on destruction either
 * puts back the sink registered before it or unregisters the type. texts() and all() copy the
 * sink's history, filtered by level or not, in the order the sink holds it.
 */
#pragma once

#include "log_sink.h"
#include "runtime/service_locator.h"

#include <QStringList>

#include <limits>
#include <memory>

// Registers a quiet log sink for one test and reads back what was logged.
class LogCapture {
public:
    LogCapture()
    {
        // Remembered so the destructor can put back whatever sink was registered before this one.
        m_previous = ServiceLocator::instance().isRegistered<LogSink>() ? ServiceLocator::instance().get<LogSink>() : nullptr;
        // Tests read back whole texts.
        m_sink = std::make_shared<LogSink>(100000, nullptr, std::numeric_limits<qsizetype>::max());
        ServiceLocator::instance().registerSingleton<LogSink>(m_sink);
    }
    ~LogCapture()
    {
        if (m_previous)
            ServiceLocator::instance().registerSingleton<LogSink>(m_previous);
        else
            ServiceLocator::instance().unregister<LogSink>();
    }

    QStringList texts(LogLevel level) const
    {
        QStringList out;
        for (const auto &entry : m_sink->history())
            if (entry.level == level)
                out << entry.text;
        return out;
    }
    QStringList all() const
    {
        QStringList out;
        for (const auto &entry : m_sink->history())
            out << entry.text;
        return out;
    }
    // Matches a whole entry text exactly, not a substring of one.
    bool contains(const QString &text) const { return all().contains(text); }
    void clear() { m_sink->clearHistory(); }
    LogSink &sink() { return *m_sink; }

private:
    std::shared_ptr<LogSink> m_sink;
    std::shared_ptr<LogSink> m_previous;
};
