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
    if (row)
        keys = row->keys;
    const QStringList list = GuestFormRules::mandatoryListFrom(keys);
    Logger::info(QStringLiteral("Mandatory fields: ") + list.join(QStringLiteral(", ")));
    co_return list;
}
