#pragma once

#include <QString>

class LogSink;

// The static log facade: every log line of the module goes through here to the one sink
// registered in the ServiceLocator.
class Logger {
public:
    Logger() = delete;

    static void debug(const QString &text);
    static void info(const QString &text);
    static void warn(const QString &text);
    static void error(const QString &text);

private:
    template<typename Action>
    static void _log(Action action);
};
