#pragma once

#include "platform/pickers.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QSpinBox>

class QToolButton;

// The 24-hour time picker of the guest and wake-up forms: hour and minute, light theme with
// the primary colour, always 24-hour whatever the system says.
class TimePickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimePickerDialog(QTime initial, QWidget *parent = nullptr);
    QTime time() const;
    void setTime(QTime time);

    QSpinBox *hourBox() const { return m_hour; }
    QSpinBox *minuteBox() const { return m_minute; }
    // The arrows above and below each box (the style draws none a clerk could see).
    QToolButton *upButton(QSpinBox *box) const;
    QToolButton *downButton(QSpinBox *box) const;

private:
    QSpinBox *m_hour;
    QSpinBox *m_minute;
};

// The date picker: one month's calendar limited to [first, last]. Only the days that can be
// picked look active; Enter or a double-click on a day confirms it.
class DatePickerDialog : public QDialog {
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last, QWidget *parent = nullptr);
    QDate date() const { return m_calendar->selectedDate(); }
    QCalendarWidget *calendar() const { return m_calendar; }
    // A day of the shown month within the range.
    bool isActiveDay(QDate day) const;

private:
    QCalendarWidget *m_calendar;
};

// The dialogs behind the pickers the controllers and forms ask for.
class DialogTimePicker final : public TimePicker {
public:
    QCoro::Task<std::optional<QTime>> pickTime(QObject *context, QTime initial) override;
};

class DialogDatePicker final : public DatePicker {
public:
    QCoro::Task<std::optional<QDate>> pickDate(QObject *context, QDate initial, QDate first, QDate last) override;
};

namespace PickerDialogs {
// Registers both dialogs as the platform's pickers.
void registerAll();
} // namespace PickerDialogs
