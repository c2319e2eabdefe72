/*
 * Tests AppTranslation's lookup rules, its per-language tables and the Translations service. Table
 * rows pair a language and country with a key and the expected text, including fallbacks to the
 * key itself and to en_US. The table tests read the Linguist .ts sources, use french.ts as the
 * full set of keys, and check that each compiled table holds exactly the keys of its own file. A
 * last test drives the shared Translations instance through locale changes and restores it to no
 * locale.
 */
#include "app_localiazation/app_translation.h"

#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Wraps the locale in an optional so rows go through the same lookup that also takes std::nullopt.
std::optional<UiLocale> loc(const QString &language, const QString &country = {})
{
    return UiLocale{language, country};
}

// The keys of one Linguist file, read from the sources.
QStringList keysOf(const QString &file)
{
    // QFINDTESTDATA locates the languages folder relative to the test sources. An unreadable file
    // yields an empty list, which then fails the size checks below.
    QFile f(QFINDTESTDATA(QStringLiteral("../../app/app_localiazation/languages/") + file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
            keys << xml.readElementText();
    return keys;
}

} // namespace

class TestAppTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookUpRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Some en_US entries differ from their keys, like "Help & Support" giving "Help". Keys not
        // in the en_US table, which holds 63 of the 256, come back unchanged.
        QTest::newRow("en_US: differing text") << "en" << "US" << "Help & Support" << "Help";
        QTest::newRow("en_US: IP Configuration") << "en" << "US" << "IP Configuration" << "Ip Configuration";
        // The locale can come as a single "en_US" language with no country, and it must find the
        // same table as "en" with "US".
        QTest::newRow("en_US: Print Invoice") << "en_US" << "" << "Print Invoice" << "Invoice PDF";
        QTest::newRow("en_US: key outside the table") << "en" << "US" << "Guest Email" << "Guest Email";
        QTest::newRow("en_US: identifier key") << "en" << "US" << "serverTitle1" << "serverTitle1";
        QTest::newRow("en_US: port") << "en" << "US" << "port" << "port";
        QTest::newRow("de_DE: identifier key") << "de" << "DE" << "serverTitle1" << "Server Titel 1";
        // A key's translation can differ from another key's text: in nl, "Language" gives
        // "languages", while the key "languages" falls back to itself.
        QTest::newRow("nl: Language") << "nl" << "" << "Language" << "languages";
        QTest::newRow("nl: languages falls back to the key") << "nl" << "" << "languages" << "languages";
        QTest::newRow("cs_CZ: languages falls back to the key") << "cs_CZ" << "" << "languages" << "languages";
        QTest::newRow("fr: languages") << "fr" << "" << "languages" << "Langues";
        // For fr, a country is not needed; "fr" with "FR" reaches the same table as "fr" alone.
        QTest::newRow("fr via language only, country ignored") << "fr" << "FR" << "languages" << "Langues";
        QTest::newRow("cs split form") << "cs" << "CZ" << "Language" << QString::fromUtf8("jazyky");
        QTest::newRow("cs_CZ as language") << "cs_CZ" << "" << "Language" << QString::fromUtf8("jazyky");
        QTest::newRow("cs_CZ: First Name stays English") << "cs_CZ" << "" << "First Name" << "First Name";
        QTest::newRow("pl_PL: on") << "pl_PL" << "" << "on" << QString::fromUtf8("włączony");
        // Keys are matched exactly. A leading blank belongs to the key, and the same text without
        // it is found in no table.
        QTest::newRow("leading blank is part of the key") << "de_DE" << "" << " No profiles stored." << " Keine Profile gespeichert.";
        QTest::newRow("key without the blank is in no table") << "de_DE" << "" << "No profiles stored." << "No profiles stored.";
        QTest::newRow("case counts") << "de_DE" << "" << "Number of guests cannot be empty"
                                     << QString::fromUtf8("Anzahl der Gäste darf nicht leer sein");
        // A language with no table, such as sv_SE, is expected to use en_US, so "Help & Support"
        // still gives "Help".
        QTest::newRow("unknown language falls back to en_US") << "sv" << "SE" << "Help & Support" << "Help";
        QTest::newRow("language names are in no table") << "de_DE" << "" << "German" << "German";
        QTest::newRow("es_ES: Orvel text") << "es" << "ES" << "Reset Orvel Data" << "Restablecer datos Orvel";
    }
    void lookUpRule()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(AppTranslation::lookup(loc(language, country), key), expected);
    }

    void noActiveLocaleYieldsTheKey()
    {
        // With no active locale, lookup gives the key unchanged.
        QCOMPARE(AppTranslation::lookup(std::nullopt, QStringLiteral("Help & Support")), QStringLiteral("Help & Support"));
    }

    void bothFormsOfCzechAgreeOnEveryKey()
    {
        // Each key of the full set must translate the same for "cs_CZ" as one language code and
        // for "cs" with country "CZ".
        for (const QString &key : keysOf(QStringLiteral("french.ts")))
            QCOMPARE(AppTranslation::lookup(loc(QStringLiteral("cs_CZ")), key), AppTranslation::lookup(loc(QStringLiteral("cs"), QStringLiteral("CZ")), key));
    }

    void tablesHoldTheirKeys_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("entries");
        // The entry counts per file: en_US holds 63 keys, nl and cs_CZ 255, the others all 256.
        QTest::newRow("en_US") << "en_US" << "english.ts" << 63;
        QTest::newRow("nl") << "nl" << "dutch.ts" << 255;
        QTest::newRow("fr") << "fr" << "french.ts" << 256;
        QTest::newRow("cs_CZ") << "cs_CZ" << "czech.ts" << 255;
        QTest::newRow("de_DE") << "de_DE" << "german.ts" << 256;
        QTest::newRow("hu_HU") << "hu_HU" << "hungarian.ts" << 256;
        QTest::newRow("it_IT") << "it_IT" << "italian.ts" << 256;
        QTest::newRow("pl_PL") << "pl_PL" << "polish.ts" << 256;
        QTest::newRow("es_ES") << "es_ES" << "spainish.ts" << 256;
    }
    void tablesHoldTheirKeys()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(int, entries);
        const QStringList all = keysOf(QStringLiteral("french.ts"));
        // french.ts is the full set, so the test requires 256 keys there before comparing any
        // table against it.
        QCOMPARE(all.size(), 256);
        const QStringList own = keysOf(file);
        QCOMPARE(own.size(), entries);
        // A set as large as the list proves the file has no duplicate keys.
        QCOMPARE(QSet<QString>(own.begin(), own.end()).size(), entries);
        const AppTranslation::Table *table = AppTranslation::table(code);
        QVERIFY(table);
        // The compiled table holds exactly its file's keys, out of the full set.
        for (const QString &key : all)
            QCOMPARE(table->holds(key), own.contains(key));
        if (entries == 232)
            QVERIFY(!own.contains(QStringLiteral("languages")));
    }

    void tablesComeInTheirOrder()
    {
        QStringList codes;
        for (const auto &t : AppTranslation::translationsKeys())
            codes << t.code;
        // The expected order of translationsKeys(); pl_PL comes before it_IT here, unlike the
        // order of the data rows above.
        QCOMPARE(codes, QStringList({"en_US", "nl", "fr", "cs_CZ", "de_DE", "hu_HU", "pl_PL", "it_IT", "es_ES"}));
    }

    void serviceTellsTheScreensWhenTheLocaleChanges()
    {
        Translations &service = Translations::instance();
        QSignalSpy spy(&service, &Translations::localeChanged);
        // Starting from no locale makes "Save" come back as the key itself.
        service.setLocale(std::nullopt);
        QCOMPARE(trKey(QStringLiteral("Save")), QStringLiteral("Save"));
        service.setLocale(UiLocale::fromCode(QStringLiteral("de_DE")));
        QCOMPARE(trKey(QStringLiteral("Save")), QStringLiteral("Speichern"));
        // Expects one localeChanged signal for each of the two setLocale calls made so far.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(UiLocale::fromCode(QStringLiteral("nl")), (UiLocale{QStringLiteral("nl"), QString()}));
        // Translations is a shared instance, so the locale is reset to none for the tests that run
        // after this one.
        service.setLocale(std::nullopt);
    }
};

QTEST_MAIN(TestAppTranslation)
#include "tst_app_translation.moc"
