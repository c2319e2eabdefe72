/*
 * Wraps libphonenumber's PhoneNumberUtil to list countries with their dialling codes, to check
 * national numbers and to split international ones. fromTyped reads what a user typed: input
 * starting with + or 00 is parsed without a default region and may change the country, while other
 * input is parsed and checked against the given country.
 */
#include "widgets/phone_numbers.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <set>
#include <string>

namespace PhoneNumbers {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const QList<Country> &countries()
{
    // Built once on first call and cached: every region the library supports, named by QLocale
    // (the ISO code when it has no name) and sorted by name with an English collator.
    static const QList<Country> list = [] {
        const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
        std::set<std::string> regions;
        util->GetSupportedRegions(&regions);
        QList<Country> out;
        for (const std::string &region : regions) {
            const QString iso = QString::fromStdString(region);
            QString name = QLocale::territoryToString(QLocale::codeToTerritory(iso));
            if (name.isEmpty() || QLocale::codeToTerritory(iso) == QLocale::AnyTerritory)
                name = iso;
            out.append({iso, name, QStringLiteral("+%1").arg(util->GetCountryCodeForRegion(region))});
        }
        QCollator collator(QLocale(QLocale::English));
        std::sort(out.begin(), out.end(), [&](const Country &a, const Country &b) { return collator.compare(a.name, b.name) < 0; });
        return out;
    }();
    return list;
}

QString dialCodeFor(const QString &isoCode)
{
    const int code = PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(isoCode.toUpper().toStdString());
    // An unknown region yields 0, returned as an empty string rather than "+0".
    return code > 0 ? QStringLiteral("+%1").arg(code) : QString();
}

bool isValid(const QString &isoCode, const QString &nationalNumber)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // A parse failure counts as invalid; otherwise the number must belong to the given region, not
    // merely be valid somewhere.
    if (util->Parse(nationalNumber.toStdString(), isoCode.toUpper().toStdString(), &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return false;
    return util->IsValidNumberForRegion(number, isoCode.toUpper().toStdString());
}

Parsed parse(const QString &international)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // "ZZ" is the unknown region, so only input with a leading + parses; anything else falls back
    // to US with its digits, e.g. "(555) 123" gives US and "555123".
    if (util->Parse(international.toStdString(), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
        QString digits;
        for (const QChar c : international)
            if (c.isDigit())
                digits += c;
        return {QStringLiteral("US"), digits};
    }
    std::string region;
    util->GetRegionCodeForNumber(number, &region);
    // A number can parse yet map to no single region; the country code's main region is used
    // instead.
    if (region.empty() || region == "ZZ")
        util->GetRegionCodeForCountryCode(number.country_code(), &region);
    std::string national;
    util->GetNationalSignificantNumber(number, &national);
    return {QString::fromStdString(region), QString::fromStdString(national)};
}

Typed fromTyped(const QString &isoCode, const QString &text)
{
    const QString trimmed = text.trimmed();
    Typed out{isoCode.toUpper(), trimmed, false};
    // Empty input returns invalid with the country unchanged, as does a later parse failure, which
    // keeps the trimmed text as the number.
    if (trimmed.isEmpty())
        return out;
    // "00" is the international prefix nearly everywhere, but not in the parser's metadata of
    // every country (the United States dial 011): read it as "+".
    QString readable = trimmed;
    // Leading blanks and opening brackets are skipped, so "(00 44 ..." is still seen as starting
    // with 00.
    const qsizetype start = readable.indexOf(QRegularExpression(QStringLiteral("[^\\s(\\[]")));
    const bool doubleZero = start >= 0 && readable.mid(start, 2) == QStringLiteral("00");
    if (doubleZero)
        readable.replace(start, 2, QStringLiteral("+"));
    const QString lead = start >= 0 ? readable.mid(start, 1) : QString();
    // The full-width plus U+FF0B also marks international input.
    const bool international = lead == QStringLiteral("+") || lead == QString(QChar(0xFF0B));

    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    const std::string region = international ? std::string("ZZ") : out.isoCode.toStdString();
    if (util->Parse(readable.toStdString(), region, &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return out;
    std::string national;
    util->GetNationalSignificantNumber(number, &national);
    out.nationalNumber = QString::fromStdString(national);
    if (international) {
        std::string found;
        util->GetRegionCodeForNumber(number, &found);
        if (found.empty() || found == "ZZ")
            util->GetRegionCodeForCountryCode(number.country_code(), &found);
        if (!found.empty() && found != "ZZ")
            out.isoCode = QString::fromStdString(found);
        // International input only has to be valid somewhere; other input must be valid for the
        // given region.
        out.valid = util->IsValidNumber(number);
    } else {
        out.valid = util->IsValidNumberForRegion(number, region);
    }
    return out;
}

} // namespace PhoneNumbers
