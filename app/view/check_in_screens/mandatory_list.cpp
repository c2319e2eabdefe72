#include "view/check_in_screens/mandatory_list.h"

#include "logger.h"
#include "service/database_helper.h"
#include "utils/utils.h"
#include "view/check_in_screens/guest_form_rules.h"

QCoro::Task<QStringList> loadMandatoryList()
{
    const QString ip = co_await AppUtils::getIpAddress();
    const auto row = co_await DatabaseHelper().getMandatoryFields(ip);
    std::optional<QStringList> keys;
    // A stored value that is not a list counts as nothing stored: every field stays mandatory.
    if (row && row->value(QStringLiteral("keys")).typeId() == QMetaType::QVariantList)
        keys = row->value(QStringLiteral("keys")).toStringList();
    const QStringList list = GuestFormRules::mandatoryListFrom(keys);
    Logger::info(QStringLiteral("Mandatory fields: ") + list.join(QStringLiteral(", ")));
    co_return list;
}
