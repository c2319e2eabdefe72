#include "widgets/phone_numbers.h"

#include <QCollator>
#include <QLocale>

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
    return code > 0 ? QStringLiteral("+%1").arg(code) : QString();
}

bool isValid(const QString &isoCode, const QString &nationalNumber)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(nationalNumber.toStdString(), isoCode.toUpper().toStdString(), &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return false;
    return util->IsValidNumberForRegion(number, isoCode.toUpper().toStdString());
}

Parsed parse(const QString &international)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(international.toStdString(), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
        QString digits;
        for (const QChar c : international)
            if (c.isDigit())
                digits += c;
        return {QStringLiteral("US"), digits};
    }
    std::string region;
    util->GetRegionCodeForNumber(number, &region);
    if (region.empty() || region == "ZZ")
        util->GetRegionCodeForCountryCode(number.country_code(), &region);
    std::string national;
    util->GetNationalSignificantNumber(number, &national);
    return {QString::fromStdString(region), QString::fromStdString(national)};
}

} // namespace PhoneNumbers
