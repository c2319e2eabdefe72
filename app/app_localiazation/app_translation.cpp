/*
 * Resolves translation keys against nine translators loaded once from the Qt resource system, and
 * keeps the active UI locale in one process-wide Translations object that signals every change.
 * trKey goes through Translations::translate to AppTranslation::lookup. Lookup tries the exact
 * language_country table, then any table sharing the language part, then the fallback table, and
 * finally returns the key itself.
 */
#include "app_localiazation/app_translation.h"

#include "log_sink.h"
#include "logger.h"
#include "runtime/service_locator.h"

UiLocale UiLocale::fromCode(const QString &code)
{
    const QStringList parts = code.split(QLatin1Char('_'));
    // Only the first two parts are used: "en_US" gives {"en", "US"}, "nl" gives {"nl", ""}, and
    // any part after a second underscore is dropped.
    return {parts.value(0), parts.size() > 1 ? parts.at(1) : QString()};
}

bool AppTranslation::Table::holds(const QString &key) const
{
    // A null QString from translate means this table has no entry for the key, so the lookup moves
    // on to the next table.
    return translator && !translator->translate(context, key.toUtf8().constData()).isNull();
}

QString AppTranslation::Table::text(const QString &key) const
{
    return translator ? translator->translate(context, key.toUtf8().constData()) : QString();
}

const QList<AppTranslation::Table> &AppTranslation::translationsKeys()
{
    // Built once, on the first call, by the static initialiser. A table whose file fails to load
    // is still appended with its unloaded translator, so table() still finds its code and lookups
    // on it fall through to the next step.
    static const QList<Table> tables = [] {
        const QList<std::pair<QString, QString>> files = {
            {QStringLiteral("en_US"), QStringLiteral("english")}, {QStringLiteral("nl"), QStringLiteral("dutch")},
            {QStringLiteral("fr"), QStringLiteral("french")},     {QStringLiteral("cs_CZ"), QStringLiteral("czech")},
            {QStringLiteral("de_DE"), QStringLiteral("german")},  {QStringLiteral("hu_HU"), QStringLiteral("hungarian")},
            {QStringLiteral("pl_PL"), QStringLiteral("polish")},  {QStringLiteral("it_IT"), QStringLiteral("italian")},
            {QStringLiteral("es_ES"), QStringLiteral("spainish")},
        };
        QList<Table> out;
        for (const auto &[code, file] : files) {
            auto translator = std::make_shared<QTranslator>();
            const QString path = QStringLiteral(":/i18n/%1.qm").arg(file);
            if (!translator->load(path)) {
                const QString warning = QStringLiteral("Translation table %1 missing or unreadable (%2); its texts fall back").arg(code, path);
                // A first use before a LogSink is registered still reports the missing table
                // through qWarning instead of the app logger.
                if (ServiceLocator::instance().isRegistered<LogSink>())
                    Logger::warn(warning);
                else
                    qWarning("%s", qPrintable(warning));
            }
            out.append({code, translator});
        }
        return out;
    }();
    return tables;
}

const AppTranslation::Table *AppTranslation::table(const QString &code)
{
    for (const Table &t : translationsKeys())
        if (t.code == code)
            return &t;
    return nullptr;
}

QString AppTranslation::lookup(const std::optional<UiLocale> &active, const QString &key, const UiLocale &fallback)
{
    if (!active)
        return key;
    if (!active->country.isEmpty()) {
        // Example: active {"cs", "CZ"} tries table "cs_CZ" directly.
        if (const Table *t = table(active->language + QLatin1Char('_') + active->country); t && t->holds(key))
            return t->text(key);
    }
    // The language may hold the whole code. Active {"cs_CZ", ""} skips the exact step, reduces to
    // "cs" here and matches table "cs_CZ" by its part before the underscore. The first matching
    // table in list order wins.
    const QString language = active->language.section(QLatin1Char('_'), 0, 0);
    for (const Table &t : translationsKeys()) {
        if (t.code.section(QLatin1Char('_'), 0, 0) == language && t.holds(key))
            return t.text(key);
    }
    // Fallback {"en", "US"} becomes "en_US". A fallback without a country is looked up by its bare
    // language, which must equal a table code exactly.
    const QString fallbackCode = fallback.country.isEmpty() ? fallback.language : fallback.language + QLatin1Char('_') + fallback.country;
    if (const Table *t = table(fallbackCode); t && t->holds(key))
        return t->text(key);
    return key;
}

Translations &Translations::instance()
{
    // The locale starts unset, so translate returns keys unchanged until setLocale is called.
    static Translations service;
    return service;
}

void Translations::setLocale(std::optional<UiLocale> locale)
{
    m_locale = std::move(locale);
    // Emitted even when the new locale equals the old one, so listeners rebuild on every call.
    Q_EMIT localeChanged();
}

QString trKey(const QString &key)
{
    return Translations::instance().translate(key);
}
