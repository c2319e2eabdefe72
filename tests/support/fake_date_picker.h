#pragma once

#include "platform/pickers.h"
#include "platform/plugin_registry.h"

#include <QList>

#include <memory>

// A date picker that answers from a script (no value = cancelled) and records what it was asked.
class FakeDatePicker final : public DatePicker {
public:
    QList<std::optional<QDate>> answers;
    int calls = 0;
    QDate initial, first, last;

    QCoro::Task<std::optional<QDate>> pickDate(QObject *, QDate initialDate, QDate firstDate, QDate lastDate) override
    {
        ++calls;
        initial = initialDate;
        first = firstDate;
        last = lastDate;
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    static std::shared_ptr<FakeDatePicker> install()
    {
        auto picker = std::make_shared<FakeDatePicker>();
        PluginRegistry::instance().add<DatePicker>(Pickers::datePluginName, picker);
        return picker;
    }
};
