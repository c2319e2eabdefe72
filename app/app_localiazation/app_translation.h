#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

// A UI locale as the translation service sees it: a language and an optional country.
// getLocalLang activates the code itself ("cs_CZ" as the language, no country); the root starts
// with the split form ("cs" + "CZ"). Both select the same table.
struct UiLocale {
    QString language;
    QString country;

    // "en_US" -> {"en", "US"}; "nl" -> {"nl", ""}.
    static UiLocale fromCode(const QString &code);
    bool operator==(const UiLocale &) const = default;
};

// The nine built-in translation tables, keyed by locale code, compiled from the Linguist files
// under languages/ and embedded in the library.
class AppTranslation {
public:
    struct Table {
        QString code;  // "en_US", "nl", ...
        std::shared_ptr<QTranslator> translator;
        bool holds(const QString &key) const;
        QString text(const QString &key) const;
    };

    // The tables in their fixed order (en_US, nl, fr, cs_CZ, de_DE, hu_HU, it_IT, pl_PL, es_ES),
    // loaded on first use. A table that cannot be loaded logs a warning and stays empty, so its
    // keys fall back.
    static const QList<Table> &translationsKeys();
    static const Table *table(const QString &code);

    // The look-up rule: the table of language_country, then the table whose code's part before
    // "_" equals the language's, then the fallback table, then the key itself. Without an
    // active locale the key.
    static QString lookup(const std::optional<UiLocale> &active, const QString &key,
                          const UiLocale &fallback = UiLocale{QStringLiteral("en"), QStringLiteral("US")});

    static constexpr const char *context = "AppTranslation";
};

// The UI's translation service: holds the active locale and tells the screens when it changes,
// so they rebuild every visible text.
class Translations : public QObject {
    Q_OBJECT
public:
    static Translations &instance();

    std::optional<UiLocale> locale() const { return m_locale; }
    void setLocale(std::optional<UiLocale> locale);
    UiLocale fallbackLocale() const { return m_fallback; }
    void setFallbackLocale(const UiLocale &fallback) { m_fallback = fallback; }

    QString translate(const QString &key) const { return AppTranslation::lookup(m_locale, key, m_fallback); }

Q_SIGNALS:
    void localeChanged();

private:
    std::optional<UiLocale> m_locale;
    UiLocale m_fallback{QStringLiteral("en"), QStringLiteral("US")};
};

// The display text of a translation key in the active language.
QString trKey(const QString &key);
