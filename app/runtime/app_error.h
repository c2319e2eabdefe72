#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// The system's own failure: a message plus the stack at the point it was raised, so the
// last-resort handler can log where an uncaught error came from.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
    const QString &stackTrace() const { return m_stack; }

private:
    QString m_stack;
};

// A map or document value of the wrong kind, or a missing required key.
class TypeError : public AppError {
public:
    using AppError::AppError;
};

// A text that does not parse as what it should be (a date, a number, JSON).
class FormatError : public AppError {
public:
    using AppError::AppError;
};

// The current call stack, one frame a line.
QString captureStackTrace(int skipFrames = 1);
// The stack recorded by an AppError, or "" for other errors.
QString stackTraceOf(std::exception_ptr error);
