/*
 * Builds one LanguageModel per code in the fixed order, so an index means the same language in
 * languages and in languageCodes(). applyIndex clamps an index with validIndex, then sets
 * languageIndex and activeLocale. The constructor's connection turns each activeLocale change into
 * localeChanged. getLocalLang reads the index stored for the current address and applies it;
 * setLocalIndex only stores one.
 */
#include "controllers/language_controller.h"

#include "logger.h"
#include "repositories/settings_methods_repo.h"
#include "service/database_helper.h"
#include "utils/utils.h"

#include <QPointer>

LanguageController::LanguageController()
{
    for (const QString &code : languageCodes())
        languages.append(LanguageModel{code});
    // Re-emitted with the new code, so a listener gets the code without reading the observable.
    connect(&activeLocale, &ObservableBase::changed, this, [this] { Q_EMIT localeChanged(activeLocale.value()); });
}

const QStringList &LanguageController::languageCodes()
{
    static const QStringList codes{
        QStringLiteral("en_US"), QStringLiteral("nl"), QStringLiteral("fr"),
        QStringLiteral("cs_CZ"), QStringLiteral("de_DE"), QStringLiteral("hu_HU"),
        QStringLiteral("it_IT"), QStringLiteral("pl_PL"), QStringLiteral("es_ES"),
    };
    return codes;
}

int LanguageController::validIndex(qint64 index)
{
    // For example 9 or -1 both give 0 (en_US), while 8 gives es_ES.
    return index >= 0 && index < languageCodes().size() ? int(index) : 0;
}

QLocale LanguageController::toLocale(const QString &code)
{
    // "cs_CZ" splits into cs and CZ, giving Czech in Czechia; "nl" has one part and gets
    // AnyTerritory.
    const QStringList parts = code.split(QLatin1Char('_'));
    const auto language = QLocale::codeToLanguage(parts.value(0));
    if (language == QLocale::AnyLanguage)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    const auto territory = parts.size() > 1 ? QLocale::codeToTerritory(parts.at(1)) : QLocale::AnyTerritory;
    return QLocale(language, territory);
}

QLocale LanguageController::currentLocale() const
{
    // languageIndex is public and can be set directly, so it is clamped again here.
    return toLocale(languages.value(validIndex(languageIndex.value())).code);
}

void LanguageController::applyIndex(qint64 index)
{
    const int valid = validIndex(index);
    const QString code = languages.at(valid).code;
    languageIndex.set(valid);
    activeLocale.set(code);
    Logger::info(QStringLiteral("Language...: ") + code);
    update();
}

QCoro::Task<> LanguageController::getLocalLang()
{
    QPointer<LanguageController> self(this);
    const QString address = co_await AppUtils::getIpAddress();
    const std::optional<qint64> stored = co_await DatabaseHelper().getLanguageIndex(address);
    // If the controller was destroyed during either await, nothing is applied.
    if (!self)
        co_return;
    applyIndex(stored.value_or(0));
}

QCoro::Task<> LanguageController::setLocalIndex(int index)
{
    const QString address = co_await AppUtils::getIpAddress();
    // Stored locally before the cloud, so a cloud failure leaves the local index already written
    // and skips update().
    co_await DatabaseHelper().insertLanguageIndex(index, address);
    co_await SettingRepo().insertLanguageIndex(index, address);
    update();
}
