/*
 * Tests searching guests and rooms by free text, limited to the call server address in the
 * preference store. init gives each test a fresh store of five stays and three rooms, and cleanup
 * drops it. fetchSuggestions fills suggestions with distinct names, phones and e-mails of
 * checked-in stays, plus a "vacant" entry when a room is free. performSearch fills results with
 * stays or free rooms matching queryController's text. In the text, "%" and "_" act as wildcards
 * and ASCII letters match in any case, while "_" and "%" in the address are taken as themselves.
 */
#include "controllers/search_by_data_controller.h"

#include "service/preference_keys.h"
#include "service/preference_store.h"
#include "support/database_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a guest whose room number equals its id, with fixed dates and sync 0. active 1 marks a
// checked-in stay, and 0 a checked-out one.
GuestInfoModel stay(const QString &id, const QString &name, const QString &ip, qint64 active,
                    const QString &phone = "5550100", const QString &email = "guest@example.org")
{
    GuestInfoModel guest;
    guest.id = id;
    guest.guestName = name;
    guest.roomNumber = id;
    guest.ipAddress = ip;
    guest.isActive = active;
    guest.phoneNumber = phone;
    guest.email = email;
    guest.checkInDate = "2026-03-05";
    guest.checkOutDate = "2026-03-09";
    guest.sync = 0;
    return guest;
}

RoomModel room(const QString &id, const QString &guestName, const QString &ip)
{
    RoomModel model;
    model.id = id;
    model.roomNumber = id;
    model.guestName = guestName;
    model.ipAddress = ip;
    model.sync = 0;
    return model;
}

// keys keeps the controller's order, whereas ids sorts, so the search checks ignore order.
QStringList keys(const SearchByDataController &controller)
{
    QStringList out;
    for (const auto &item : controller.suggestions)
        out << item.key;
    return out;
}

QStringList ids(const SearchByDataController &controller)
{
    QStringList out;
    for (const auto &row : controller.results)
        out << row.id;
    out.sort();
    return out;
}
} // namespace

class TestSearchByDataController : public QObject {
    Q_OBJECT
    std::unique_ptr<DatabaseFixture> f;

    void useAddress(const QString &address) { PreferenceStore::instance().setString(PreferenceKeys::ipAddress, address); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<DatabaseFixture>();
        useAddress("srv_1");
        // g3 is checked out, and g4 sits under "srvX1", which would match "srv_1" if "_" were a
        // wildcard. g5 is under "SRV_1" and is still expected in the results, so case in the
        // address does not exclude it. Only g1 and g5 carry their own phone and e-mail.
        runTask(f->db.insertGuestsBatch({
            stay("g1", "Anna Lee", "srv_1", 1, "+44 20 7946", "anna@example.org"),
            stay("g2", "Anna Lee", "srv_1", 1),
            stay("g3", "Hanna Berg", "srv_1", 0),
            stay("g4", "Anna Other", "srvX1", 1),
            stay("g5", "Bo O'Brien", "SRV_1", 1, "555-0199", "bo@example.net"),
        }));
        // r1 is free at the current address, r3 is free under srvX1, and r2 is taken.
        runTask(f->db.insertRoomsBatch({room("r1", "vacant", "srv_1"), room("r2", "Anna Lee", "srv_1"),
                                        room("r3", "Vacant", "srvX1")}));
    }
    void cleanup() { f.reset(); }

    void suggestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Blanks around the text are trimmed and case is ignored, yet "vac" alone does not bring
        // up the vacancy entry.
        QTest::newRow("vacancy, any case") << " VaCa " << QStringList{"vacant"};
        QTest::newRow("vac is a name") << "vac" << QStringList{};
        QTest::newRow("names of checked-in stays, once") << "ann" << QStringList{"Anna Lee"};
        // Empty text lists each checked-in name at the address once, and no phones or e-mails.
        QTest::newRow("empty text") << "" << QStringList{"Anna Lee", "Bo O'Brien"};
        QTest::newRow("quote in the text") << "O'Bri" << QStringList{"Bo O'Brien"};
        // 5550100 is shared by several stays but appears once.
        QTest::newRow("phone") << "555" << QStringList{"5550100", "555-0199"};
        QTest::newRow("phone with plus and blanks") << "+44 20" << QStringList{"+44 20 7946"};
        QTest::newRow("e-mail") << "bo@example.net" << QStringList{"bo@example.net"};
        QTest::newRow("percent matches the whole class") << "%" << QStringList{"Anna Lee", "Bo O'Brien"};
        QTest::newRow("underscore stands for one character") << "a_n" << QStringList{"Anna Lee"};
        QTest::newRow("ASCII letters in any case") << "aNNA l" << QStringList{"Anna Lee"};
    }
    void suggestions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        SearchByDataController controller;
        runTask(controller.fetchSuggestions(text));
        QStringList found = keys(controller);
        QStringList shown;
        for (const auto &item : controller.suggestions)
            shown << item.shown;
        QCOMPARE(controller.suggestionTexts(), shown);
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    // Rewriting r1 and r3 with guest names leaves no free room, so "vaca" suggests nothing.
    void vacancySuggestionNeedsAFreeRoomSomewhere()
    {
        runTask(f->db.insertRoomsBatch({room("r1", "Kim", "srv_1"), room("r3", "Lee", "srvX1")}));
        SearchByDataController controller;
        runTask(controller.fetchSuggestions("vaca"));
        QVERIFY(controller.suggestions.isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Only r1 is found, since r3 is free but under srvX1. Search also returns checked-out g3,
        // which suggestions leave out.
        QTest::newRow("free rooms of this call server") << "Vacant" << QStringList{"r1"};
        QTest::newRow("every stay, checked out too") << "" << QStringList{"g1", "g2", "g3", "g5"};
        QTest::newRow("name") << "anna" << QStringList{"g1", "g2", "g3"};
        QTest::newRow("phone") << "555-01" << QStringList{"g5"};
        QTest::newRow("e-mail") << "anna@example.org" << QStringList{"g1"};
        // The "_" in "Anna_Lee" stands in for the blank in "Anna Lee".
        QTest::newRow("underscore is a wildcard in the clerk's text") << "Anna_Lee" << QStringList{"g1", "g2"};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        SearchByDataController controller;
        controller.queryController.setText(text);
        runTask(controller.performSearch());
        QCOMPARE(ids(controller), expected);
    }

    // Search rows are RoomModel values carrying the stay's room number, name, address, dates and
    // sync.
    void searchRowsCarryTheStay()
    {
        SearchByDataController controller;
        controller.queryController.setText("Hanna");
        runTask(controller.performSearch());
        QCOMPARE(controller.results.size(), 1);
        const RoomModel &row = controller.results.at(0);
        QCOMPARE(row.roomNumber, QString("g3"));
        QCOMPARE(row.guestName, QString("Hanna Berg"));
        QCOMPARE(row.ipAddress, QString("srv_1"));
        QCOMPARE(row.checkInDate, QString("2026-03-05"));
        QCOMPARE(row.sync, std::optional<qint64>(0));
    }

    // "_" in the current address is a character, not a wildcard: srvX1 stays out.
    void addressIsComparedNotMatched()
    {
        SearchByDataController controller;
        controller.queryController.setText("Anna");
        runTask(controller.performSearch());
        QVERIFY(!ids(controller).contains("g4"));
        runTask(controller.fetchSuggestions("Other"));
        QVERIFY(controller.suggestions.isEmpty());
        controller.queryController.setText("vacant");
        runTask(controller.performSearch());
        QCOMPARE(ids(controller), QStringList{"r1"});
    }

    // "%" as the address finds nothing, so it is not used as a pattern.
    void addressWithPercentFindsOnlyItself()
    {
        useAddress("%");
        SearchByDataController controller;
        controller.queryController.setText("");
        runTask(controller.performSearch());
        QVERIFY(controller.results.isEmpty());
    }

    // With no address preference, only rows with an empty address are found, both in suggestions
    // and in search.
    void noAddressFindsRowsWithoutOne()
    {
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
        runTask(f->db.insertGuest(stay("g9", "Nora Blank", "", 1)));
        SearchByDataController controller;
        runTask(controller.fetchSuggestions(""));
        QCOMPARE(keys(controller), QStringList{"Nora Blank"});
        runTask(controller.performSearch());
        QCOMPARE(ids(controller), QStringList{"g9"});
    }

    // The clerk sees rows in the store's own order: suggestions keep the first of each text.
    void resultsKeepTheStoreOrder()
    {
        // For "z", Zoë Brontë appears once despite z1 and z2, and checked-out Ada Zorn is missing
        // from suggestions. Search lists all five rows.
        runTask(f->db.insertGuestsBatch({stay("z1", "Zoë Brontë", "srv_1", 1), stay("m1", "Mia Zed", "srv_1", 1),
                                          stay("a1", "Ada Zorn", "srv_1", 0), stay("z2", "Zoë Brontë", "srv_1", 1),
                                          stay("b1", "Bea Lutz", "srv_1", 1)}));
        SearchByDataController controller;
        runTask(controller.fetchSuggestions("z"));
        QCOMPARE(keys(controller), QStringList({"Zoë Brontë", "Mia Zed", "Bea Lutz"}));
        // SQLite folds the case of ASCII letters only.
        runTask(controller.fetchSuggestions("ZOË"));
        QVERIFY(controller.suggestions.isEmpty());
        // The lowercase "zoë" matches because its "ë" is the same as in the stored name.
        runTask(controller.fetchSuggestions("zoë"));
        QCOMPARE(keys(controller), QStringList{"Zoë Brontë"});
        controller.queryController.setText("z");
        runTask(controller.performSearch());
        QStringList found;
        for (const auto &row : controller.results)
            found << row.id;
        QCOMPARE(found, QStringList({"z1", "m1", "a1", "z2", "b1"}));
    }

    // A long answer for an early letter may take longer than a short one for the next: the
    // list ends with the answer for the latest text.
    void suggestionsEndWithTheLatestText()
    {
        QList<GuestInfoModel> many;
        // 5000 more checked-in names give "a" a large answer. That fetch starts first and finishes
        // last, yet the list must show only the "Bo" answer.
        for (int i = 0; i < 5000; ++i)
            many << stay(QStringLiteral("m%1").arg(i), QStringLiteral("Mara %1").arg(i), "srv_1", 1);
        runTask(f->db.insertGuestsBatch(many));
        SearchByDataController controller;
        auto first = controller.fetchSuggestions("a");
        runTask(controller.fetchSuggestions("Bo"));
        runTask(std::move(first));
        QCOMPARE(keys(controller), QStringList{"Bo O'Brien"});
        QCOMPARE(controller.suggestionTexts(), QStringList{"Bo O'Brien"});
    }

    void typingRefreshesSuggestions()
    {
        SearchByDataController controller;
        // After onInit, setting the text alone must refresh suggestions, and QTRY_ polls the event
        // loop until the answer lands. Moving only the cursor must also change suggestions again.
        controller.onInit();
        QSignalSpy changed(&controller.suggestions, &ObservableBase::changed);
        controller.queryController.setText("Bo");
        QTRY_COMPARE(keys(controller), QStringList{"Bo O'Brien"});
        const int before = changed.count();
        controller.queryController.setCursorPosition(1);
        QTRY_VERIFY(changed.count() > before);
    }
};

QTEST_GUILESS_MAIN(TestSearchByDataController)
#include "tst_search_by_data_controller.moc"
