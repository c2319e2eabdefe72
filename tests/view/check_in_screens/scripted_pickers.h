/*
 * Test doubles for the time and date pickers. Each answers from a queue of scripted results and
 * records the arguments of every call. ScriptedPickers registers both doubles in the
 * PluginRegistry for its own lifetime. Tests fill `answers` before a tap and read `asked`
 * afterwards.
 */
#pragma once

#include "platform/pickers.h"
#include "platform/plugin_registry.h"

#include <QList>

#include <memory>
#include <optional>

// Pickers that answer from a script instead of showing a dialog, and remember what they were
// asked. An empty script answers "cancelled".
class ScriptedTimePicker final : public TimePicker {
public:
    QList<std::optional<QTime>> answers;
    QList<QTime> asked;
    QCoro::Task<std::optional<QTime>> pickTime(QObject *, QTime initial) override
    {
        asked << initial;
        // takeFirst uses up one answer per call, in order. A scripted nullopt means cancelled,
        // just like an empty queue. `asked` grows on every call, cancelled or not.
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

class ScriptedDatePicker final : public DatePicker {
public:
    struct Ask {
        QDate initial, first, last;
    };
    QList<std::optional<QDate>> answers;
    QList<Ask> asked;
    QCoro::Task<std::optional<QDate>> pickDate(QObject *, QDate initial, QDate first, QDate last) override
    {
        // The allowed first and last days are recorded along with the initial one, so tests can
        // check the range handed to the picker.
        asked << Ask{initial, first, last};
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

struct ScriptedPickers {
    std::shared_ptr<ScriptedTimePicker> time = std::make_shared<ScriptedTimePicker>();
    std::shared_ptr<ScriptedDatePicker> date = std::make_shared<ScriptedDatePicker>();
    ScriptedPickers()
    {
        // Registered under the picker plugin names; the destructor removes both, so the next
        // fixture starts with neither.
        PluginRegistry::instance().add<TimePicker>(Pickers::timePluginName, time);
        PluginRegistry::instance().add<DatePicker>(Pickers::datePluginName, date);
    }
    ~ScriptedPickers()
    {
        PluginRegistry::instance().remove(Pickers::timePluginName);
        PluginRegistry::instance().remove(Pickers::datePluginName);
    }
};
