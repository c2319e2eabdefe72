#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The time rules of the wake-up form, apart from the widgets so they can be checked at any
// moment of a virtual clock.
namespace WakeUpTimeRules {

// What the form says when a time is picked.
enum class PickWarning {
    None,
    Midnight, // 00:00 for tomorrow
    Past,     // before the current minute today
    TooSoon,  // the current minute, or less than 300 s ahead
};
PickWarning pickWarning(const QDateTime &now, QTime picked, bool tomorrow);

// The day a chip names at `now`: today's date, or the next calendar date.
QDate chosenDay(const QDateTime &now, bool tomorrow);
// Whether a booking for `picked` on `day` must be refused as past: only a moment before the
// current minute.
bool isPastBooking(const QDateTime &now, const QDate &day, QTime picked);

// The Time field holds "HH:mm" (00-23, 00-59) and nothing else.
std::optional<QTime> parseTimeText(const QString &text);
QString timeText(QTime time);

// The set and cancel records of a call.
QString setRecord(const QString &time, const QString &room);
QString cancelRecord(const QString &room);

} // namespace WakeUpTimeRules
