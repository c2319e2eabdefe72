/*
 * Implements the static AppUtils helpers: room-range expansion, name and number formatting, and
 * date-time parsing. parseIsoDateTime is the shared parser behind formatDateTime and
 * convertToYYYYMMDD. Both parseTime and the parser's no-zone branch build wall-clock results
 * through localDateTimeAt. extractCodes reads every range bound through rangeBound, which rejects
 * an over-long number before parseInteger sees it.
 */
#include "utils/utils.h"

#include "platform/snack_bar.h"
#include "runtime/app_error.h"
#include "runtime/timer_service.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <charconv>
#include <cmath>

QCoro::Task<QString> AppUtils::getIpAddress()
{
    // A missing preference gives an empty string, and the coroutine finishes without suspending.
    co_return PreferenceStore::instance().getString(PreferenceKeys::ipAddress).value_or(QString());
}

namespace {
std::optional<qint64> parseInteger(const QString &text)
{
    // Only an optional sign followed by digits matches, so "12a", " 12" and "" give nothing. The
    // ok flag still catches values beyond the qint64 range.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Wall-clock time `msOfDay` after the start of `day` (carrying whole days either way), so a
// daylight-saving change on the way does not shift the hour.
QDateTime localDateTimeAt(const QDate &day, qint64 msOfDay)
{
    constexpr qint64 msPerDay = 24LL * 3600 * 1000;
    // Division truncates toward zero, so a negative remainder is moved up by borrowing a day. For
    // -1 h, days becomes -1 and rest becomes 23 h, which is 23:00 on the previous day.
    qint64 days = msOfDay / msPerDay;
    qint64 rest = msOfDay % msPerDay;
    if (rest < 0) {
        rest += msPerDay;
        --days;
    }
    return QDateTime(day.addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest)));
}
} // namespace

QStringList AppUtils::extractCodes(const QStringList &ranges)
{
    QStringList result;
    QSet<QString> seen;
    // seen drops repeats while result keeps the order in which codes first appear.
    auto append = [&](const QString &code) {
        if (!seen.contains(code)) {
            seen.insert(code);
            result << code;
        }
    };
    for (const QString &range : ranges) {
        for (const QString &piece : range.split(QLatin1Char(','))) {
            // A piece without '-' is kept as trimmed text even when it is empty or not a number,
            // so "101,,abc" yields "101", "" and "abc".
            if (!piece.contains(QLatin1Char('-'))) {
                append(piece.trimmed());
                continue;
            }
            // "101-103" splits into two bounds. "-5" splits into "" and "5" and is dropped because
            // "" does not parse. "1-2-3" has three parts and is skipped.
            const QStringList bounds = piece.split(QLatin1Char('-'));
            if (bounds.size() != 2)
                continue;
            const auto from = rangeBound(bounds[0].trimmed());
            const auto to = rangeBound(bounds[1].trimmed());
            if (!from || !to)
                continue;
            // "101-103" appends 101, 102 and 103, while a reversed piece such as "103-101" appends
            // nothing. Numbers are written back without leading zeros, so "007-008" gives "7" and
            // "8".
            for (qint64 n = *from; n <= *to; ++n)
                append(QString::number(n));
        }
    }
    return result;
}

std::optional<qint64> AppUtils::rangeBound(const QString &text)
{
    if (isTooLongRoomNumber(text))
        return std::nullopt;
    return parseInteger(text);
}

bool AppUtils::isTooLongRoomNumber(const QString &text)
{
    // Matches 10 or more digits (maxRoomNumberDigits + 1). The pattern is built once, as a static.
    static const QRegularExpression longNumber(QStringLiteral("^[+-]?[0-9]{%1,}$").arg(maxRoomNumberDigits + 1));
    return longNumber.match(text).hasMatch();
}

QString AppUtils::breakNameIntoLastNameFirst(const QString &name)
{
    // Every single blank splits, so a double blank leaves an empty part that stays in the reversed
    // result.
    QStringList parts = name.split(QLatin1Char(' '));
    std::reverse(parts.begin(), parts.end());
    return parts.join(QLatin1Char(' '));
}

QString AppUtils::formatPrice(double price)
{
    return QStringLiteral("$ ") + QString::number(price, 'f', 2);
}

QString AppUtils::formatDecimal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[400];
    // With no precision given, to_chars in fixed format writes the shortest text that reads back
    // to the same double. The buffer has room for the longest such text a double can produce.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // A whole number comes out without a point, so 3000 gives "3000" and ".0" is appended to make
    // "3000.0".
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString AppUtils::formatDate(const QDateTime &dateTime)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short format carries a two-digit year in several locales; the skeleton wants the full year.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(dateTime.date(), format);
}

QDateTime AppUtils::parseIsoDateTime(const QString &text)
{
    // Captures are 1 year, 2 month, 3 day, 4–7 hour, minute, second and fraction, 8 the whole
    // zone, 9 its sign, and 10–11 the zone's hours and minutes. The '-' and ':' separators are
    // optional, so "20250307T0930" also matches.
    static const QRegularExpression pattern(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"                    // date
        "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?" // optional time
        "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?$"));        // optional zone
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        throw FormatError(QStringLiteral("Invalid date format: %1").arg(text));
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    // Time parts that are absent capture as empty text, and toInt turns them into 0.
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    // The fraction is cut or padded to three digits, so ".5" gives 500 ms and ".123456" gives 123
    // ms.
    const int millis = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // Out-of-range parts carry over, as the date library does (2025-02-30 is 2 March).
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    // QDate has no year 0, so "0000-01-01" throws here.
    if (!date.isValid())
        throw FormatError(QStringLiteral("Invalid date format: %1").arg(text));
    // Hours past 23 carry over later, so "T25:00" becomes 01:00 on the following day.
    const qint64 offsetMs = ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + millis;
    if (m.captured(8).isEmpty())
        return localDateTimeAt(date, offsetMs);
    int zoneSeconds = 0;
    if (!m.captured(9).isEmpty()) {
        zoneSeconds = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60;
        if (m.captured(9) == QLatin1String("-"))
            zoneSeconds = -zoneSeconds;
    }
    // A zoned time is UTC midnight plus the time of day minus the offset, so "10:00+02:00" gives
    // 08:00 UTC. "Z" leaves zoneSeconds at 0.
    return QDateTime(date, QTime(0, 0), Qt::UTC).addMSecs(offsetMs - qint64(zoneSeconds) * 1000);
}

QString AppUtils::formatDateTime(const QString &text)
{
    return QLocale().toString(parseIsoDateTime(text).date(), QStringLiteral("dd MMMM yyyy"));
}

QCoro::Task<QDateTime> AppUtils::convertToYYYYMMDD(const QString &text)
{
    // Empty text gives the current moment from TimerService, not midnight.
    if (text.isEmpty())
        co_return TimerService::instance().now();
    const QDate day = parseIsoDateTime(text).date();
    co_return QDateTime(day, QTime(0, 0));
}

QCoro::Task<std::optional<QDateTime>> AppUtils::parseTime(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        co_return std::nullopt;
    const auto hours = parseInteger(parts[0]);
    const auto minutes = parseInteger(parts[1]);
    // The caps keep the millisecond total under about 9.6e12, well within qint64 and a small day
    // count. "25:90" gives 26:30, which is 02:30 tomorrow.
    if (!hours || !minutes || std::abs(*hours) > 1000000 || std::abs(*minutes) > 100000000)
        co_return std::nullopt;
    co_return localDateTimeAt(TimerService::instance().now().date(), (*hours * 60 + *minutes) * 60000);
}

void AppUtils::showSnackBar(QObject *context, const QString &message)
{
    // Without a current presenter the message is dropped silently.
    if (auto *presenter = SnackBarPresenter::current())
        presenter->showSnackBar(context, message);
}
