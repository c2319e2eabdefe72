#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Date and time pickers are dialogs, so the screens implement them and register them in the
// PluginRegistry under the names below; controllers reach them only through these interfaces.
// `context` is the widget the dialog belongs to (opaque to the core).

class DatePicker {
public:
    virtual ~DatePicker() = default;
    // The picked day, or no value when the clerk cancelled.
    virtual QCoro::Task<std::optional<QDate>> pickDate(QObject *context, QDate initial, QDate first, QDate last) = 0;
};

class TimePicker {
public:
    virtual ~TimePicker() = default;
    // The picked time (24-hour), or no value when the clerk cancelled.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QObject *context, QTime initial) = 0;
};

namespace Pickers {

inline const QString datePluginName = QStringLiteral("datePicker");
inline const QString timePluginName = QStringLiteral("timePicker");

// The registered pickers; a missing one is an error naming it.
std::shared_ptr<DatePicker> datePicker();
std::shared_ptr<TimePicker> timePicker();

} // namespace Pickers
