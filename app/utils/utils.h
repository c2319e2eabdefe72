#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

// Static helpers shared across the module.
class AppUtils {
public:
    AppUtils() = delete;

    // The current call-server address: the preference "ipAddress", "" when unset.
    static QCoro::Task<QString> getIpAddress();

    // Expands room-range texts ("101-103,110") into room numbers, first occurrence order,
    // repeats removed; unusable pieces (a bound of more than maxRoomNumberDigits digits among
    // them) are skipped.
    static QStringList extractCodes(const QStringList &ranges);

    // Room numbers have at most this many digits.
    static constexpr int maxRoomNumberDigits = 9;
    // Whether `text` is an integer written with more than maxRoomNumberDigits digits.
    static bool isTooLongRoomNumber(const QString &text);
    // One bound of a from-to piece as extractCodes reads it: an integer of at most
    // maxRoomNumberDigits digits, so counting between two bounds cannot overflow.
    static std::optional<qint64> rangeBound(const QString &text);

    // "Anna Maria Lee" -> "Lee Maria Anna" (split at every single blank).
    static QString breakNameIntoLastNameFirst(const QString &name);

    // "$ " and the amount with two decimals.
    static QString formatPrice(double price);
    // The shortest plain decimal text that reads back as the same number, with ".0" for a whole
    // number (3000.0, 30.99, 12000000.0): never an exponent.
    static QString formatDecimal(double value);
    // Numeric short date with the full year in the default locale (3/7/2025 in en_US).
    static QString formatDate(const QDateTime &dateTime);
    // An ISO date(-time) text as "dd MMMM yyyy"; throws FormatError when it is not one.
    static QString formatDateTime(const QString &text);

    // "" gives now; otherwise midnight local time of the ISO date the text starts with.
    // Throws FormatError when the text is not a date-time.
    static QCoro::Task<QDateTime> convertToYYYYMMDD(const QString &text);
    // "H:M" as today's local date-time (out-of-range values carry over); nothing for any other text.
    static QCoro::Task<std::optional<QDateTime>> parseTime(const QString &text);

    // Shows `message` through the registered snack-bar presenter (nothing without one).
    static void showSnackBar(QObject *context, const QString &message);

    // Registers the controllers every screen finds, after the first start-up registrations
    // (see controller_registrations.h). Nothing in it waits.
    static void putAllControllers();

    // The parse behind convertToYYYYMMDD and formatDateTime (synchronous; throws FormatError).
    static QDateTime parseIsoDateTime(const QString &text);
};
