/*
 * Tests the helpers in AppUtils: expanding room code lists and ranges, room number length limits,
 * name reordering, price and date formatting, date and time parsing against a VirtualClock, the IP
 * address preference and snack bar delivery. The asynchronous helpers return QCoro tasks, which
 * runTask drives to completion so their results can be compared directly. Most checks are table
 * driven, with each input paired with its expected result in a _data function.
 */
#include "platform/snack_bar.h"
#include "runtime/app_error.h"
#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"
#include "utils/utils.h"

#include <QtTest>
#include <qcoro/qcorotask.h>

namespace {
// Records calls instead of showing anything, so a test can read which context and which messages
// reached the presenter.
class RecordingPresenter : public SnackBarPresenter {
public:
    void showSnackBar(QObject *context, const QString &message) override
    {
        lastContext = context;
        messages << message;
    }
    QObject *lastContext = nullptr;
    QStringList messages;
};
} // namespace

class TestUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void extractCodes_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("range and single") << QStringList{"101-103,110"} << QStringList{"101", "102", "103", "110"};
        // Repeats across all input texts are dropped, keeping the first appearance: "1,5" then
        // "3-5" gives 1, 5, 3, 4, with no second 5.
        QTest::newRow("two texts, repeats dropped") << QStringList{"1,5", "3-5"} << QStringList{"1", "5", "3", "4"};
        // Blanks around pieces and bounds are ignored. Range members are written as plain numbers,
        // so the bound "08" yields "8".
        QTest::newRow("blanks around pieces") << QStringList{" 7 , 08 - 10 "} << QStringList{"7", "8", "9", "10"};
        QTest::newRow("single keeps its text") << QStringList{"007"} << QStringList{"007"};
        // An empty piece between commas stays as an empty code instead of being removed.
        QTest::newRow("empty piece kept") << QStringList{"101,,102"} << QStringList{"101", "", "102"};
        // A range that runs downward, has more than two parts, or has a non-numeric or empty bound
        // gives no codes at all.
        QTest::newRow("descending range") << QStringList{"10-8"} << QStringList{};
        QTest::newRow("three parts") << QStringList{"1-2-3"} << QStringList{};
        QTest::newRow("not a number") << QStringList{"A-3"} << QStringList{};
        QTest::newRow("empty first part") << QStringList{"-5"} << QStringList{};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
        QTest::newRow("one-room range") << QStringList{"5-5"} << QStringList{"5"};
        // Only the bad piece is dropped; the other pieces of the same text still produce codes.
        QTest::newRow("bad piece skipped, rest kept") << QStringList{"1-x,2"} << QStringList{"2"};
        // Bounds of up to nine digits are accepted, and ten digits are skipped. Leading zeros
        // count toward that length, so "0000000001" is already too long.
        QTest::newRow("nine-digit bounds") << QStringList{"999999998-999999999"} << QStringList{"999999998", "999999999"};
        QTest::newRow("ten-digit bounds skipped") << QStringList{"1234567890-1234567891,5"} << QStringList{"5"};
        QTest::newRow("leading zeros count as digits") << QStringList{"0000000001-0000000002"} << QStringList{};
        // Bounds this large have more than nine digits, so the length rule rejects them before any
        // span is built.
        QTest::newRow("up to the 64-bit limit") << QStringList{"9223372036854775806-9223372036854775807"} << QStringList{};
        QTest::newRow("whole 64-bit span") << QStringList{"0-9223372036854775807"} << QStringList{};
    }
    void extractCodes()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QCOMPARE(AppUtils::extractCodes(input), expected);
    }

    void tooLongRoomNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLong");
        // Length counts digits: a minus sign does not make a ten-digit number short enough, zeros
        // in front count, and non-numeric or empty text is not "too long".
        QTest::newRow("nine digits") << "999999999" << false;
        QTest::newRow("ten digits") << "1000000000" << true;
        QTest::newRow("signed ten digits") << "-1000000000" << true;
        QTest::newRow("zeros in front") << "0000000101" << true;
        QTest::newRow("not a number") << "A1234567890" << false;
        QTest::newRow("empty") << "" << false;
    }
    void tooLongRoomNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooLong);
        QCOMPARE(AppUtils::isTooLongRoomNumber(text), tooLong);
        // rangeBound has a value only for numeric text within the length limit. For example,
        // "999999999" gives one, while "1000000000", "A1234567890" and "" give none.
        QCOMPARE(AppUtils::rangeBound(text).has_value(), !tooLong && !text.isEmpty() && text.front() != u'A');
    }

    void lastNameFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Word order is fully reversed, not just the last word moved first. A double blank
        // survives as an empty word, so the spacing is kept.
        QTest::newRow("three words") << "Anna Maria Lee" << "Lee Maria Anna";
        QTest::newRow("one word") << "Anna" << "Anna";
        QTest::newRow("two blanks kept") << "Anna  Lee" << "Lee  Anna";
        QTest::newRow("empty") << "" << "";
    }
    void lastNameFirst()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AppUtils::breakNameIntoLastNameFirst(name), expected);
    }

    void formatPrice_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("expected");
        // The result is a dollar sign, one blank and two decimals; 3.14159 rounds to 3.14.
        QTest::newRow("zero") << 0.0 << "$ 0.00";
        QTest::newRow("one decimal") << 12.5 << "$ 12.50";
        QTest::newRow("rounded") << 3.14159 << "$ 3.14";
    }
    void formatPrice()
    {
        QFETCH(double, price);
        QFETCH(QString, expected);
        QCOMPARE(AppUtils::formatPrice(price), expected);
    }

    void formatDates()
    {
        // The default locale is fixed to US English, so the short date is month/day/year: 3/7/2025
        // for the seventh of March.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(AppUtils::formatDate(QDateTime(QDate(2025, 3, 7), QTime(18, 45))), QStringLiteral("3/7/2025"));
        // formatDateTime accepts a date with or without a time and drops the time, writing day,
        // English month name and year.
        QCOMPARE(AppUtils::formatDateTime("2025-03-07 18:45:00"), QStringLiteral("07 March 2025"));
        QCOMPARE(AppUtils::formatDateTime("2025-03-07"), QStringLiteral("07 March 2025"));
        // Text in day/month/year form is refused with FormatError.
        QVERIFY_THROWS_EXCEPTION(FormatError, AppUtils::formatDateTime("07/03/2025"));
    }

    void convertToYYYYMMDD()
    {
        // The clock is fixed so the empty-input case has a known "now".
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 15)));
        QCOMPARE(runTask(AppUtils::convertToYYYYMMDD("2025-03-07T18:45:00")), QDateTime(QDate(2025, 3, 7), QTime(0, 0)));
        QCOMPARE(runTask(AppUtils::convertToYYYYMMDD("2025-03-07")), QDateTime(QDate(2025, 3, 7), QTime(0, 0)));
        // Empty text yields the clock's current time itself, time of day included, not midnight.
        QCOMPARE(runTask(AppUtils::convertToYYYYMMDD("")), clock.now());
        QVERIFY_THROWS_EXCEPTION(FormatError, runTask(AppUtils::convertToYYYYMMDD("tomorrow")));
    }

    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid = no value
        const QDate today(2026, 3, 7);
        QTest::newRow("short parts") << "7:5" << QDateTime(today, QTime(7, 5));
        QTest::newRow("usual") << "23:59" << QDateTime(today, QTime(23, 59));
        // Hours and minutes roll over: "24:30" gives 00:30 on the next day, "7:75" gives 8:15, and
        // "-1:00" gives 23:00 on the day before.
        QTest::newRow("hour carries into next day") << "24:30" << QDateTime(today.addDays(1), QTime(0, 30));
        QTest::newRow("minutes carry") << "7:75" << QDateTime(today, QTime(8, 15));
        QTest::newRow("negative carries back") << "-1:00" << QDateTime(today.addDays(-1), QTime(23, 0));
        // Exactly two numeric parts around one colon are needed; a missing colon, a seconds part,
        // letters or an empty part give no value.
        QTest::newRow("no colon") << "0730" << QDateTime();
        QTest::newRow("seconds") << "7:30:00" << QDateTime();
        QTest::newRow("letters") << "ab:cd" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("empty part") << "7:" << QDateTime();
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // The clock has 42 seconds while the expected values have none, so the result takes
        // today's date from the clock but not its seconds.
        VirtualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 15, 42)));
        const auto result = runTask(AppUtils::parseTime(text));
        if (!expected.isValid()) {
            QVERIFY(!result);
            return;
        }
        QVERIFY(result);
        QCOMPARE(*result, expected);
    }

    void ipAddressFollowsThePreference()
    {
        TempDataDir dir;
        LogCapture log;
        auto &prefs = PreferenceStore::instance();
        // With nothing stored, the result is an empty string.
        QCOMPARE(runTask(AppUtils::getIpAddress()), QString());
        prefs.setString(PreferenceKeys::ipAddress, "10.0.0.5 ");
        // The stored value comes back as is, trailing blank included; it is not trimmed.
        QCOMPARE(runTask(AppUtils::getIpAddress()), QStringLiteral("10.0.0.5 "));
        prefs.remove(PreferenceKeys::ipAddress);
        QCOMPARE(runTask(AppUtils::getIpAddress()), QString());
    }

    void snackBarGoesToThePresenter()
    {
        AppUtils::showSnackBar(this, "nobody listens"); // no presenter: nothing happens
        auto presenter = std::make_shared<RecordingPresenter>();
        // setCurrent installs the shared presenter; it is cleared at the end so later tests start
        // without one.
        SnackBarPresenter::setCurrent(presenter);
        AppUtils::showSnackBar(this, "Price updated for Suite!");
        QCOMPARE(presenter->messages, QStringList{"Price updated for Suite!"});
        QCOMPARE(presenter->lastContext, this);
        SnackBarPresenter::setCurrent(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
