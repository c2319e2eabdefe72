/*
 * Pure time rules for the wake-up form. Each function takes the current moment as an argument,
 * compares at minute precision, and ignores the seconds of the picked time.
 */
#include "view/wake_up_screens/wake_up_time_rules.h"

#include <QRegularExpression>

namespace WakeUpTimeRules {
namespace {
QDateTime currentMinute(const QDateTime &now)
{
    const QTime t = now.time();
    return QDateTime(now.date(), QTime(t.hour(), t.minute()));
}
} // namespace

// For tomorrow, only 00:00 is flagged. For today, with now at 10:00:30: 09:59 is Past, 10:00 is
// TooSoon (same minute), 10:05 is TooSoon (10:05:00 is before 10:05:30), and 10:06 is None.
PickWarning pickWarning(const QDateTime &now, QTime picked, bool tomorrow)
{
    if (tomorrow)
        return picked == QTime(0, 0) ? PickWarning::Midnight : PickWarning::None;
    const QDateTime candidate(now.date(), QTime(picked.hour(), picked.minute()));
    const QDateTime minute = currentMinute(now);
    if (candidate < minute)
        return PickWarning::Past;
    if (candidate == minute || candidate < now.addSecs(300))
        return PickWarning::TooSoon;
    return PickWarning::None;
}

QDate chosenDay(const QDateTime &now, bool tomorrow)
{
    // The next calendar day: adding 24 hours would land on the wrong day when the clocks change.
    return tomorrow ? now.date().addDays(1) : now.date();
}

bool isPastBooking(const QDateTime &now, const QDate &day, QTime picked)
{
    return QDateTime(day, QTime(picked.hour(), picked.minute())) < currentMinute(now);
}

std::optional<QTime> parseTimeText(const QString &text)
{
    // Requires exactly two digits for each part, so "7:30" and "24:00" both fail and give nullopt.
    static const QRegularExpression shape(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

QString timeText(QTime time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString setRecord(const QString &time, const QString &room)
{
    // Removes the colon from a copy of the time; for example, setRecord("07:30", "101") gives
    // "WKP0730101".
    return QStringLiteral("WKP") + QString(time).remove(QLatin1Char(':')) + room;
}

QString cancelRecord(const QString &room)
{
    // Four spaces stand where a set record holds the time digits; for example, cancelRecord("101")
    // gives "WKP    101".
    return QStringLiteral("WKP    ") + room;
}

} // namespace WakeUpTimeRules
